// The configuration as text and back: every field as key = "value" under its caption, then the
// cells that no field covers; and the import that types every value as a person would.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "model/EditorTexts.h"
#include "model/FieldStates.h"
#include "model/FieldTable.h"

// Every cell erased: where an import without a base starts.
QByteArray erasedConfiguration();

// The text of a configuration file, named `name`, as it is.
QString configurationText(const model::Configuration& config, const QString& name);

// Per field, in the table's order, the values it may keep although typing them would be refused
// (a number shorter than its mask, as a terminal's configuration can hold): those of the
// configuration an import starts from, as export writes them.
using KeptValues = std::vector<QStringList>;
// The editor's present values: those of a configuration just opened.
KeptValues keptValues(const model::EditorTexts& editor);
// A new configuration's: the editor's start-up values and what its file shows once opened.
KeptValues newConfigurationValues(const model::EditorTexts& started);

// Raises CommandFailure, with the section's message, when the window would not open the
// configuration.
void refuseUnopenable(const model::Configuration& config, const QString& name);
// The editor holding the file's configuration under the modem type, the window's warnings on
// opening it shown through the prompts; raises CommandFailure, with the section's message, when
// the window would not open it.
model::EditorTexts openedForTyping(const QByteArray& cells, const QString& name, int modemType);

struct ImportedText {
    QByteArray cells;   // the configuration, when there were no errors
    QStringList errors; // "line 7: key: why", in the order met
    // An error was a value that typing would refuse as incomplete.
    bool incomplete = false;
    int values = 0; // the values the text and the options gave, fields and cells
};

// Types the fields the text names into the editor (which holds the base's fields, or its start
// values), then those of `sets` ("KEY=VALUE", each replacing the text's line of its key), and
// saves them over `base` with the text's uncovered cells. A value other than the field's `kept`
// ones must be one that typing would give. The window's warnings go through the prompts.
ImportedText importConfigurationText(model::EditorTexts editor, const QByteArray& text,
                                     QByteArray base, const KeptValues& kept,
                                     const QStringList& sets = {});

// A value as the output shows it: the installer code masked.
QString shownValue(const model::Field& field, const QString& value);
// "  [inactive]" for a field its row does not store, "  [disabled]" for a greyed-out one.
QString stateMarks(const model::FieldState& state);
// "Dane obiektu / Numer obiektu".
QString captionOf(const model::Field& field);
// "0x5A".
QString cellByteText(int value);
