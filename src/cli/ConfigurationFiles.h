// A configuration file as the command line reads and writes it: a wrong size or an unreadable
// file is a usage failure with the file named.
#pragma once

#include <QByteArray>
#include <QString>

// A file longer than a configuration is read as its first 1024 bytes only when anySize is set.
QByteArray readConfiguration(const QString& path, bool anySize);
// Written atomically, and only onto a regular file or a new path (cli/OutputFiles.h).
void writeConfiguration(const QString& path, const QByteArray& cells);
