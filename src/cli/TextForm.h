// The configuration as text and back: every field as key = "value" under its caption, then the
// cells that no field covers; and the import that checks every value as typing would.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/Workbench.h"

// Every cell erased: where an import without a base starts.
QByteArray erasedConfiguration();

// The text of the configuration the workbench holds, just decoded (its image still the file's).
QString configurationText(Workbench& bench, const QString& name);

struct ImportedText {
    QByteArray cells;   // the configuration, when there were no errors
    QStringList errors; // "line 7: key: why", in the order met
};

// Sets the fields the text names on the workbench (which holds the base's fields, or its start
// values) and encodes them over `base` with the text's uncovered cells.
ImportedText importConfigurationText(Workbench& bench, const QByteArray& text, QByteArray base);

// A value as the output shows it: the installer code masked.
QString shownValue(const CatalogueField& field, const QString& value);
// "  [inactive]" for a field its row does not store, "  [disabled]" for a greyed-out one.
QString stateMarks(const FieldState& state);
// "0x5A".
QString cellByteText(int value);
