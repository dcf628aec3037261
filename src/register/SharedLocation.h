// A shared register's postgresql:// URI, read in one place: how it is shown (never with its
// password), and what it hands to libpq (every parameter of its query, on top of our time-outs).
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace siteregister
{

// The location as messages, the status bar and the dialogs show it: a URI without its password
// (in the user information or as a password= or sslpassword= parameter), an SQLite path as it is.
QString shownLocation(const QString& location);

// The URI as a QUrl, with a password that holds '@', ':' or '/' as typed escaped first: people
// paste passwords as they are, and QUrl would refuse such a URI or read another host from it.
QUrl sharedLocationUrl(const QString& location);

// The libpq connection parameters of a URI's query (each key=value but host, which names the
// server), after the defaults that keep a lost or locked server from holding a statement for
// ever; a parameter the URI gives wins, and its `options` come after ours, so that its -c wins.
// As QPSQL's connect options take them: ';'-separated, each value quoted for libpq's conninfo.
QString libpqOptions(const QList<QPair<QString, QString>>& query);

} // namespace siteregister
