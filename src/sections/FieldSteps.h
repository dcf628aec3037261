// The fields of a section as a table of steps, each knowing how its field is read from and
// written to its cells; a section routine runs its table in order and stops at the first failure.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "base/FieldText.h"
#include "image/CellMap.h"
#include "image/CellPort.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QWidget;
class RadioGroup;

// A field text that is no number, raised by the write side of the field's step: it knows the
// control, so the window can name the field and take the user there. The text is the
// conversion's own.
class EFieldConvertError : public EConvertError
{
public:
    EFieldConvertError(QWidget& field, const std::string& what)
        : EConvertError(what), field_(&field)
    {
    }
    QWidget& field() const { return *field_; }

private:
    QWidget* field_;
};

// Both sides reach the cells through the port they are given and return 0, or -1 at a failing
// cell access; a field text that is no number raises EFieldConvertError from the write side.
struct FieldStep {
    std::function<int(CellPort&)> read;
    std::function<int(CellPort&)> write;
    std::vector<QWidget*> fields; // the controls whose value it moves
};
using FieldSteps = std::vector<FieldStep>;

// Which fields wrote each cell, as a run of writes found it: for messages that name fields by
// their cells.
class CellOwners
{
public:
    // The fields of the step that last wrote the cell; empty when none did.
    const std::vector<QWidget*>& of(int address) const;
    void note(int address, const std::vector<QWidget*>& fields) { owners_[address] = fields; }

private:
    std::map<int, std::vector<QWidget*>> owners_;
};

int runReads(const FieldSteps& steps, CellPort& port);
// owners, when given, notes for every cell written the fields of the step that wrote it.
int runWrites(const FieldSteps& steps, CellPort& port, CellOwners* owners = nullptr);

// A list's cell may hold a byte that no item shows (an erased terminal, another program's
// value). The window shows no item for it, as it always has; a list that keeps unlisted bytes
// (the command line's editor) remembers that byte, shows it as its number and writes it back.
namespace unlisted
{
void keep(QComboBox& list);
bool kept(const QComboBox& list);
// The remembered byte, or -1 when the list shows an item or nothing was remembered.
int byte(const QComboBox& list);
// Remembers a byte (0..255) for a list with no item chosen; -1 forgets it.
void setByte(QComboBox& list, int value);
} // namespace unlisted

namespace steps
{

using cellmap::CellRange;

// Moves the progress bar on either side.
FieldStep progress(QProgressBar& bar, int position);

// One cell as the decimal text of its value; written from the text as a decimal integer.
FieldStep decimalByte(QLineEdit& field, int cell);
// One cell as two upper-case hexadecimal digits; written from the text read as hexadecimal.
FieldStep hexByte(QLineEdit& field, int cell);
// One cell of two BCD digits shown as a two-digit number; the typed digits become the nibbles.
FieldStep bcdByte(QLineEdit& field, int cell);
// One cell holding the number that a list item shows; no matching item leaves no selection.
FieldStep itemNumber(QComboBox& list, int cell);
// One cell holding the selected index; 255 (or any non-index) stands for no selection.
FieldStep itemIndex(QComboBox& list, int cell);
// One cell: any non-zero value ticks the box; written as 1 or 0.
FieldStep nonZeroFlag(QCheckBox& box, int cell);
// One cell: bit 0 ticks the box; written as 1 or 0.
FieldStep switchByte(QCheckBox& box, int cell);
// One cell: bits 0, 1, 2 tick the three boxes; written with the other bits 0.
FieldStep flagTriple(int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third);
// One cell: the three bits of bits tick the three boxes; written with the other bits 0.
FieldStep flagBits(int cell, std::array<int, 3> bits, QCheckBox& first, QCheckBox& second,
                   QCheckBox& third);
// One cell holding the chosen item; a value past the last item chooses the last, no choice is
// written as 0.
FieldStep radioIndex(RadioGroup& group, int cell);

// A space-padded text in a fixed run of cells (phones).
FieldStep fixedText(QLineEdit& field, CellRange cells);
// A number as ASCII digits, shown without its leading zeros, written right-aligned with '0' in
// front (the object number).
FieldStep asciiNumber(QLineEdit& field, CellRange cells);
// A number as one digit value 0..9 per cell (the installer code).
FieldStep digitNumber(QLineEdit& field, CellRange cells);
// Four ASCII digits, read as they stand and written right-aligned with '0' in front (the PIN).
FieldStep asciiDigits(QLineEdit& field, CellRange cells);
// Up to maxLength characters without their spaces, then the terminator byte (APN names).
FieldStep compactText(QLineEdit& field, int start, int maxLength, int terminator);
// A message text: its characters, the ones a message cannot hold as '.', padded with spaces to
// all its cells; read up to a zero cell.
FieldStep messageText(QLineEdit& field, CellRange cells);
// Four cells as a dotted address, from the fixed form of the address fields.
FieldStep ipAddress(QLineEdit& field, int start);

// The step only while the box is ticked (a row's activity decides both sides).
FieldStep whenChecked(const QCheckBox& box, FieldStep step);
// Read always, written only while the box is ticked.
FieldStep writtenWhenChecked(const QCheckBox& box, FieldStep step);
// Only the read side (the write side does nothing).
FieldStep readOnly(FieldStep step);
// A read that fails leaves the field as it was and lets the section go on.
FieldStep readMayFail(FieldStep step);

} // namespace steps
