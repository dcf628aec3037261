// Every field's caption and short label, by the field's key, composed from the message
// catalogue's caption texts: the names the command line, the report and the change list give a
// field, without the window.
#pragma once

#include <QString>
#include <QStringList>

namespace model
{

struct FieldCaption {
    QString
        caption;   // "Dane obiektu / Numer obiektu": the page's title, then the groups' and labels'
    QString label; // "Numer obiektu", "Linia 3 / Opóźnienie": as the field's own page names it
    // What a sighted installer reads beside the field, as a screen reader says it: its label, or
    // its row and column ("Linia 3, Opóźnienie", "Baza1, IP").
    QString name;
};

// The caption of the field with this key ("nob", "line3.alarm_text", "report2.gprs1"); nullptr
// for a key no field has.
const FieldCaption* fieldCaption(const QString& key);

// The keys of all fields in the editor's order, the order qb7 show lists them in.
const QStringList& fieldCaptionKeys();

} // namespace model
