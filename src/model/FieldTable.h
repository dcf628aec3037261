// Every field of a configuration declared once, as data: its key, section, kind and cells, and
// when it is stored; and each section's steps, the fixed order in which its cells are read from
// and written to a terminal. Which cells a field covers and the order of accesses come from here.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "model/FieldKind.h"

namespace model
{

struct Field {
    QString key;     // as `qb7` and its text files name it: "nob", "line3.alarm_text"
    QString section; // "10", "20/30", "40", "50", "60"
    FieldKind kind;
    int cell;           // the first cell
    int count = 1;      // how many cells, from the first
    int bit = 0;        // a flag's bit in its cell
    int row = 0;        // 1..15 for a row's parameter: stored only while that row is active
    int terminator = 0; // a compact text's end byte
    // How the editor shows it: an edit mask in the classic notation ("!999.999.999.999;1;_"),
    // the items of a list or of a group of choices, the longest text of an unmasked edit.
    QString mask;
    QStringList items;
    int maxLength = 0; // 0: no limit
    // What a row's parameter shows before any configuration set it: an inactive row's parameters
    // are not read, so they keep it.
    QString startText;
    bool secret = false; // shown masked: the installer's access code
};

// How a step's cells are visited.
enum class Visit {
    Always,
    WhileActive,        // both ways only while its row is active
    WrittenWhileActive, // read always, written only while its row is active
    ReadMayFail,        // a failing read leaves the field and lets the section go on
};

// One exchange group of a section: one field, or the flags that share one cell.
struct Step {
    std::vector<int> fields; // indices into fields()
    Visit visit = Visit::Always;
    int row = 0; // the row whose activity decides, for WhileActive and WrittenWhileActive
};

struct Section {
    QString name;            // "10", "20/30", "40", "50", "60"
    std::vector<int> fields; // in the editor's order
    std::vector<Step> steps; // in the fixed order of cell accesses
};

// Every field, section after section, each section's in the editor's order.
const std::vector<Field>& fields();
// The five sections in the order the drivers run them.
const std::vector<Section>& sections();
// The index of the field with that key in fields(); -1 for none.
int fieldIndex(const QString& key);
// The field that holds the activity of row 1..15.
int activityField(int row);

} // namespace model
