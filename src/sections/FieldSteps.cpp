/*
 * Builds field steps, each a pair of functions that read cells into a control and write the
 * control back, together with the controls concerned. runReads and runWrites go through a list in
 * order and stop at the first result other than zero, so the steps before a failure have already
 * taken effect. The functions hold references to the controls, which must therefore outlive the
 * steps. A list box can remember a byte that none of its items shows, so that writing can give
 * back what was read.
 */
#include "sections/FieldSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <array>

#include "base/CellText.h"
#include "base/FieldText.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "editor/Validators.h"
#include "image/CellPort.h"
#include "image/Codecs.h"

namespace
{

// A masked field's text goes through its own setter, which keeps the fixed form's positions.
void setFieldText(QLineEdit& field, const QString& text)
{
    // QLineEdit::setText is not virtual, so the masked setter is reached only through the derived
    // type.
    if (auto* masked = qobject_cast<MaskEdit*>(&field))
        masked->setText(text);
    else
        field.setText(text);
}

// Reads one cell and hands its value on; -1 when the read fails.
template <typename F> int withCell(CellPort& port, int cell, F&& use)
{
    // Negative values mean failure, and 0 is an ordinary byte. On failure `use` is not called, so
    // the control keeps what it showed.
    const int value = port.read(cell);
    if (value < 0) return -1;
    use(value);
    return 0;
}

int putCell(CellPort& port, int cell, int value)
{
    return port.write(cell, value) != 0 ? -1 : 0;
}

// Several boxes as bits of one cell, each box its bit.
template <std::size_t N>
FieldStep bitBoxes(int cell, std::array<int, N> bits, std::array<QCheckBox*, N> boxes)
{
    return {[cell, bits, boxes](CellPort& port) {
                return withCell(port, cell, [&](int value) {
                    // Each box changes through its normal state change, so its handler runs.
                    for (std::size_t b = 0; b < N; ++b)
                        boxes[b]->setChecked((value & bits[b]) != 0);
                });
            },
            [cell, bits, boxes](CellPort& port) {
                // The byte is built from nothing, so bits that belong to no box are written as 0:
                // with boxes for 0x01, 0x02 and 0x04, a cell read as 0x85 is written as 0x05.
                int value = 0;
                for (std::size_t b = 0; b < N; ++b)
                    if (boxes[b]->isChecked()) value |= bits[b];
                return putCell(port, cell, value);
            },
            {boxes.begin(), boxes.end()}};
}

// A write whose conversion error names the control it came from.
template <typename F> int convertingIn(QWidget& field, F&& write)
{
    try {
        return write();
    } catch (const EFieldConvertError&) {
        // An error that already names its control passes unchanged, so the innermost control is
        // the one reported.
        throw;
    } catch (const EConvertError& e) {
        throw EFieldConvertError(field, e.what());
    }
}

// A number held in a run of cells by one of the number codecs: shown as its decimal text.
FieldStep numberInCells(QLineEdit& field, cellmap::CellRange cells,
                        int (*read)(CellPort&, int, int),
                        int (*write)(CellPort&, const QString&, int, int))
{
    return {[&field, cells, read](CellPort& port) {
                const int number = read(port, cells.start, cells.count);
                // -1 is the codec's sign of failure and cannot also be a number; the field is left
                // alone then.
                if (number == -1) return -1;
                setFieldText(field, QString::number(number));
                return 0;
            },
            [&field, cells, write](CellPort& port) {
                return write(port, editText(field), cells.start, cells.count) != 0 ? -1 : 0;
            },
            {&field}};
}

// The byte written for a list with no item chosen: the remembered one where the list keeps it,
// else `otherwise`.
int unlistedOr(const QComboBox& list, int otherwise)
{
    // A remembered 0 is a real byte, hence the test for >= 0. The byte counts only while no item
    // is chosen and only for a list that was passed to keep().
    const int byte = unlisted::byte(list);
    return byte >= 0 && unlisted::kept(list) ? byte : otherwise;
}

// Names of dynamic properties set on the list itself, so the memory lives exactly as long as the
// widget.
constexpr const char* KeepsUnlisted = "qb7KeepsUnlisted";
constexpr const char* UnlistedByte = "qb7UnlistedByte";

} // namespace

namespace unlisted
{

void keep(QComboBox& list)
{
    list.setProperty(KeepsUnlisted, true);
}

// A property never set reads as false, so a list does not keep its unlisted byte unless asked to.
bool kept(const QComboBox& list)
{
    return list.property(KeepsUnlisted).toBool();
}

// Choosing an item hides the remembered byte without erasing it; -1 stands for none.
int byte(const QComboBox& list)
{
    const QVariant v = list.property(UnlistedByte);
    return list.currentIndex() < 0 && v.isValid() ? v.toInt() : -1;
}

void setByte(QComboBox& list, int value)
{
    // An invalid QVariant removes the property, which is how a negative value forgets the byte.
    // Other values keep their low eight bits: 300 becomes 44.
    list.setProperty(UnlistedByte, value < 0 ? QVariant() : QVariant(value & 0xFF));
}

} // namespace unlisted

int runReads(const FieldSteps& steps, CellPort& port)
{
    for (const FieldStep& step : steps)
        if (step.read(port) != 0) return -1;
    return 0;
}

const std::vector<QWidget*>& CellOwners::of(int address) const
{
    // An address without an owner still needs something to refer to, so one empty vector is shared
    // by such answers.
    static const std::vector<QWidget*> none;
    const auto found = owners_.find(address);
    return found == owners_.end() ? none : found->second;
}

namespace
{

// The port one step writes through while its cells are noted as its fields'.
class NotedPort final : public CellPort
{
public:
    // Stores references only, so it must not outlive the step whose fields it notes; runWrites
    // makes a new one for each step.
    NotedPort(CellPort& port, CellOwners& owners, const std::vector<QWidget*>& fields)
        : port_(port), owners_(owners), fields_(fields)
    {
    }

protected:
    int readAt(int address) override { return port_.read(address); }
    int writeAt(int address, int value) override
    {
        const int result = port_.write(address, value);
        // A cell is noted only after the inner port took the value, so a refused write gains no
        // owner.
        if (result >= 0) owners_.note(address, fields_);
        return result;
    }

private:
    CellPort& port_;
    CellOwners& owners_;
    const std::vector<QWidget*>& fields_;
};

} // namespace

int runWrites(const FieldSteps& steps, CellPort& port, CellOwners* owners)
{
    for (const FieldStep& step : steps) {
        // Without owners the step writes straight to the caller's port.
        if (!owners) {
            if (step.write(port) != 0) return -1;
            continue;
        }
        NotedPort noted(port, *owners, step.fields);
        // Cells noted before a failure stay noted, as their values stay written.
        if (step.write(noted) != 0) return -1;
    }
    return 0;
}

namespace steps
{

// A step that touches no cell and cannot fail. Placed between field steps, it moves the bar when
// the run reaches it, in either direction.
FieldStep progress(QProgressBar& bar, int position)
{
    auto move = [&bar, position](CellPort&) {
        bar.setValue(position);
        return 0;
    };
    return {move, move, {}};
}

FieldStep decimalByte(QLineEdit& field, int cell)
{
    return {[&field, cell](CellPort& port) {
                return withCell(port, cell,
                                [&](int v) { setFieldText(field, QString::number(v)); });
            },
            [&field, cell](CellPort& port) {
                // A text that is no number does not return -1 but throws, with this field attached
                // to the error.
                return convertingIn(field,
                                    [&] { return putCell(port, cell, strToInt(editText(field))); });
            },
            {&field}};
}

// The cell value 10 shows as "0A", always at least two digits. On writing, the "0x" put in front
// makes strToInt read base 16; an empty field leaves a bare prefix, which throws.
FieldStep hexByte(QLineEdit& field, int cell)
{
    return {[&field, cell](CellPort& port) {
                return withCell(port, cell, [&](int v) {
                    setFieldText(field, QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper());
                });
            },
            [&field, cell](CellPort& port) {
                return convertingIn(field, [&] {
                    return putCell(port, cell, strToInt(QStringLiteral("0x") + editText(field)));
                });
            },
            {&field}};
}

// Each half of the byte is one decimal digit: a cell of 0x25 (37) shows 2 * 10 + 5 = "25", and
// "25" is written as 0x25 again. The way back gives the same byte only while both halves are at
// most 9.
FieldStep bcdByte(QLineEdit& field, int cell)
{
    return {[&field, cell](CellPort& port) {
                return withCell(port, cell, [&](int v) {
                    setFieldText(field, QString::number((v >> 4) * 10 + (v & 0x0F)));
                });
            },
            [&field, cell](CellPort& port) {
                return convertingIn(field, [&] {
                    return putCell(port, cell, strToInt(QStringLiteral("0x") + editText(field)));
                });
            },
            {&field}};
}

FieldStep itemNumber(QComboBox& list, int cell)
{
    return {[&list, cell](CellPort& port) {
                return withCell(port, cell, [&](int v) {
                    // Items are matched by their text, not their position: a byte of 20 selects
                    // the item "20". Without a match the index is -1, which clears the selection.
                    const int index = list.findText(QString::number(v), Qt::MatchExactly);
                    list.setCurrentIndex(index);
                    // A match clears the memory, so a byte from an earlier read cannot come back
                    // later.
                    unlisted::setByte(list, index < 0 ? v : -1);
                });
            },
            [&list, cell](CellPort& port) {
                // The remembered byte goes first because a list without a selection may have no
                // text to convert, and strToInt would throw.
                if (const int byte = unlistedOr(list, -1); byte >= 0)
                    return putCell(port, cell, byte);
                return convertingIn(
                    list, [&] { return putCell(port, cell, strToInt(list.currentText())); });
            },
            {&list}};
}

// The cell holds the item's position. In a list of four items a 2 selects the third, while a 9
// selects none and is remembered; it is written back as 9 if the list keeps such bytes, else as
// 255.
FieldStep itemIndex(QComboBox& list, int cell)
{
    constexpr int NoSelection = 255;
    return {[&list, cell](CellPort& port) {
                return withCell(port, cell, [&](int v) {
                    const bool listed = v < list.count();
                    list.setCurrentIndex(listed ? v : -1);
                    // No selection is written as it reads: nothing to remember.
                    unlisted::setByte(list, listed || v == NoSelection ? -1 : v);
                });
            },
            [&list, cell](CellPort& port) {
                const int index = list.currentIndex();
                return putCell(port, cell, index < 0 ? unlistedOr(list, NoSelection) : index);
            },
            {&list}};
}

// Any value but 0 checks the box, yet writing knows only 1 and 0: a cell read as 5 is written as
// 1.
FieldStep nonZeroFlag(QCheckBox& box, int cell)
{
    return {[&box, cell](CellPort& port) {
                return withCell(port, cell, [&](int v) { box.setChecked(v != 0); });
            },
            [&box, cell](CellPort& port) { return putCell(port, cell, box.isChecked() ? 1 : 0); },
            {&box}};
}

// Looks at the lowest bit alone, unlike nonZeroFlag: a cell of 2 leaves the box unchecked.
FieldStep switchByte(QCheckBox& box, int cell)
{
    return bitBoxes<1>(cell, {0x01}, {&box});
}

// A cell of 5 (0x01 + 0x04) checks the first and third box and clears the second.
FieldStep flagTriple(int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third)
{
    return flagBits(cell, {0x01, 0x02, 0x04}, first, second, third);
}

// The bits go with the boxes by position, so their order must match the order of the three boxes.
FieldStep flagBits(int cell, std::array<int, 3> bits, QCheckBox& first, QCheckBox& second,
                   QCheckBox& third)
{
    return bitBoxes<3>(cell, bits, {&first, &second, &third});
}

FieldStep radioIndex(RadioGroup& group, int cell)
{
    return {
        [&group, cell](CellPort& port) {
            return withCell(port, cell, [&](int v) {
                // A byte past the end selects the last button: with four buttons a 9 gives index
                // 3.
                group.setItemIndex(qMin(v, static_cast<int>(group.items().size()) - 1));
            });
        },
        [&group, cell](CellPort& port) { return putCell(port, cell, qMax(group.itemIndex(), 0)); },
        {&group}};
}

FieldStep fixedText(QLineEdit& field, CellRange cells)
{
    return {[&field, cells](CellPort& port) {
                QString text;
                if (readFixedText(port, cells.start, text, cells.count) != 0) return -1;
                setFieldText(field, text);
                return 0;
            },
            [&field, cells](CellPort& port) {
                return writeFixedText(port, cells.start, editText(field), cells.count);
            },
            {&field}};
}

// The value passes through an int on reading, so leading zeros in the cells do not reach the
// field; asciiDigits is the variant that shows the cells' text itself.
FieldStep asciiNumber(QLineEdit& field, CellRange cells)
{
    return numberInCells(field, cells, readAsciiNumber, writeAsciiNumber);
}

FieldStep digitNumber(QLineEdit& field, CellRange cells)
{
    return numberInCells(field, cells, readDigitNumber, writeDigitNumber);
}

// Reads as text but writes through the number codec, so the two directions are not mirror images:
// what the field shows is never turned into an int on reading.
FieldStep asciiDigits(QLineEdit& field, CellRange cells)
{
    return {[&field, cells](CellPort& port) {
                QString text;
                if (readFixedText(port, cells.start, text, cells.count) != 0) return -1;
                setFieldText(field, text);
                return 0;
            },
            [&field, cells](CellPort& port) {
                return writeAsciiNumber(port, editText(field), cells.start, cells.count);
            },
            {&field}};
}

// maxLength limits the read alone; the writer is given only the start, the text and the
// terminator, so the length written depends on the field's text.
FieldStep compactText(QLineEdit& field, int start, int maxLength, int terminator)
{
    return {[&field, start, maxLength, terminator](CellPort& port) {
                QString text;
                if (readTerminatedText(port, start, maxLength, text, terminator) != 0) return -1;
                setFieldText(field, text);
                return 0;
            },
            [&field, start, terminator](CellPort& port) {
                return writeCompactText(port, start, editText(field), terminator);
            },
            {&field}};
}

FieldStep messageText(QLineEdit& field, CellRange cells)
{
    return {[&field, cells](CellPort& port) {
                QString text;
                // Reading ends at a 0 cell or after the last cell of the range.
                if (readTerminatedText(port, cells.start, cells.count, text, 0) != 0) return -1;
                setFieldText(field, text);
                return 0;
            },
            [&field, cells](CellPort& port) {
                // One cell per character, cut to the cells, the rest spaces.
                const QByteArray bytes = toCellText(messageForm(editText(field)));
                for (int i = 0; i < cells.count; ++i) {
                    // Without the cast a char above 127 could be negative: 0xB3 would become -77
                    // instead of 179. With five cells "AB" is written as its two characters and
                    // three spaces, which overwrites the rest of a longer old text.
                    const int byte = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ';
                    // A refused cell ends the write at once; the cells before it keep their new
                    // values.
                    if (putCell(port, cells.start + i, byte) != 0) return -1;
                }
                return 0;
            },
            {&field}};
}

FieldStep ipAddress(QLineEdit& field, int start)
{
    return {
        [&field, start](CellPort& port) {
            // A failed read comes back as an empty optional, so it cannot be mistaken for an
            // address text.
            const std::optional<QString> text = readIpAddress(port, start);
            if (!text) return -1;
            setFieldText(field, *text);
            return 0;
        },
        [&field, start](CellPort& port) { return writeIpAddress(port, editText(field), start); },
        {&field}};
}

// The box is looked at when the step runs, not when it is built, so on reading the step that sets
// the box must come earlier in the list. A skipped step counts as success and leaves its cells or
// control as they were.
FieldStep whenChecked(const QCheckBox& box, FieldStep step)
{
    return {[&box, read = std::move(step.read)](CellPort& port) {
                return box.isChecked() ? read(port) : 0;
            },
            [&box, write = std::move(step.write)](CellPort& port) {
                return box.isChecked() ? write(port) : 0;
            },
            std::move(step.fields)};
}

// The read does not depend on the box, so the field shows its cells even while unchecked;
// unchecked, the write leaves those cells untouched.
FieldStep writtenWhenChecked(const QCheckBox& box, FieldStep step)
{
    return {std::move(step.read),
            [&box, write = std::move(step.write)](CellPort& port) {
                return box.isChecked() ? write(port) : 0;
            },
            std::move(step.fields)};
}

// The write is replaced by one that does nothing and succeeds, so a run of writes goes on to the
// next step.
FieldStep readOnly(FieldStep step)
{
    return {std::move(step.read), [](CellPort&) { return 0; }, std::move(step.fields)};
}

// The read's result is dropped, so a failure here does not stop runReads; a failing write still
// stops runWrites.
FieldStep readMayFail(FieldStep step)
{
    return {[read = std::move(step.read)](CellPort& port) {
                read(port);
                return 0;
            },
            std::move(step.write), std::move(step.fields)};
}

} // namespace steps
