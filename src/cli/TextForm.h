// The configuration as text and back: every field as key = "value" under its caption, then the
// cells that no field covers; and the import that checks every value as typing would.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/Workbench.h"

// Every cell erased: where an import without a base starts.
QByteArray erasedConfiguration();

// The text of the configuration the workbench holds, just decoded (its image still the file's).
QString configurationText(Workbench& bench, const QString& name);

// Per field, in the catalogue's order, the values it may keep although typing them would be
// refused (a number shorter than its mask, as a terminal's configuration can hold): those of the
// configuration an import starts from, as export writes them.
using KeptValues = std::vector<QStringList>;
// The workbench's present values: those of a base just decoded.
KeptValues keptValues(Workbench& bench);
// A new configuration's: the fields' start-up values and what its file shows once opened. Leaves
// the workbench at its start-up values.
KeptValues newConfigurationValues(Workbench& bench);

struct ImportedText {
    QByteArray cells;   // the configuration, when there were no errors
    QStringList errors; // "line 7: key: why", in the order met
    // An error was a value that typing would refuse as incomplete.
    bool incomplete = false;
    int values = 0; // the values the text and the options gave, fields and cells
};

// Sets the fields the text names on the workbench (which holds the base's fields, or its start
// values), then those of `sets` ("KEY=VALUE", each replacing the text's line of its key), and
// encodes them over `base` with the text's uncovered cells. A value other than the field's
// `kept` ones must be one that typing would give.
ImportedText importConfigurationText(Workbench& bench, const QByteArray& text, QByteArray base,
                                     const KeptValues& kept, const QStringList& sets = {});

// A value as the output shows it: the installer code masked.
QString shownValue(const CatalogueField& field, const QString& value);
// "  [inactive]" for a field its row does not store, "  [disabled]" for a greyed-out one.
QString stateMarks(const FieldState& state);
// "0x5A".
QString cellByteText(int value);
