// A section described once, as a table: its fields in the editor's order, each with what the
// window and the command line know of it, and the steps that move them to and from the cells in
// their fixed order. Controls are named by their object names and found on the form.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "editor/Validators.h"
#include "sections/FieldSteps.h"

class QWidget;
class SectionForm;
struct QMetaObject;

// A table that does not fit the form: a control missing or of another class, a field no step
// stores, a stored control without its field.
class FieldTableError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// One field of the editor.
struct TableField {
    const char* name; // the control's object name and the key the command line names it by
    EditHandler changeHandler = nullptr; // runs on every change, and once when attached
    EditHandler exitHandler = nullptr;   // runs when the focus leaves it (masked fields)
    LeaveRule leaveRule = nullptr;       // a changed entry must meet it to leave (masked fields)
    KeyFilter keyFilter = nullptr;       // passes every typed character
    bool secret = false;                 // shown masked
    // How a value written by a person is the same value: a number padded or not is the same
    // number; a phone number may be left empty (not used); any other digit string must be whole.
    bool number = false;
    bool phone = false;

    TableField onChange(EditHandler handler) const;
    TableField onExit(EditHandler handler) const;
    // A dotted address: no group above 255 may be left, the groups are rewritten on leaving.
    TableField address() const;
    TableField hidden() const;
    TableField asNumber() const;
    TableField asPhone() const;
    // The place of the rows of lines and reports among the fields: they are made per row.
    bool isRows() const { return name[0] == '\0'; }
};

// Where the rows of lines and reports come in the editor's order.
inline TableField rowFields()
{
    return {""};
}

// A control a step needs: its object name and the class it must be.
struct TableControl {
    const char* name;
    const QMetaObject* type;
};

// One entry of a section's steps: the controls it needs (none for a block of row steps) and how
// its steps are made from them, in that order.
struct TableStep {
    std::vector<TableControl> controls;
    std::function<FieldSteps(SectionForm&, const std::vector<QWidget*>&)> make;
};

struct SectionTable {
    const char* section;            // "10", "20/30", "40", "50", "60"
    std::vector<TableField> fields; // in the editor's order, as the command line lists them
    std::vector<TableStep> steps;   // in the fixed order of cell accesses
};

// The control of that name, which must be of that class; throws FieldTableError otherwise.
QWidget& tableControl(SectionForm& form, const char* name, const QMetaObject& type);
// The table's steps on the form; throws FieldTableError when a control does not fit.
FieldSteps stepsOf(const SectionTable& table, SectionForm& form);
// Throws FieldTableError, naming the control, unless every step's controls are on the form as
// their classes, every field is stored by a step and on a control its handlers fit, and every
// control a step stores is one of the fields.
void checkSectionTable(const SectionTable& table, SectionForm& form);
// Attaches the change and exit handlers and key filters that the table gives its fields.
void attachFieldHandlers(const SectionTable& table, SectionForm& form);

// The steps of FieldSteps.h on named controls, for the tables.
namespace tableSteps
{

using cellmap::CellRange;

TableStep progress(int position);
// Steps made from the form's row grid and progress bar.
TableStep rows(std::function<FieldSteps(SectionForm&)> make);

TableStep decimalByte(const char* name, int cell);
TableStep bcdByte(const char* name, int cell);
TableStep itemNumber(const char* name, int cell);
TableStep itemIndex(const char* name, int cell);
TableStep switchByte(const char* name, int cell);
TableStep flagTriple(int cell, const char* first, const char* second, const char* third);
TableStep flagBits(int cell, std::array<int, 3> bits, const char* first, const char* second,
                   const char* third);
TableStep radioIndex(const char* name, int cell);
TableStep fixedText(const char* name, CellRange cells);
// fixedText on an editable list's text.
TableStep listText(const char* name, CellRange cells);
TableStep asciiNumber(const char* name, CellRange cells);
TableStep digitNumber(const char* name, CellRange cells);
TableStep asciiDigits(const char* name, CellRange cells);
TableStep compactText(const char* name, int start, int maxLength, int terminator);
TableStep ipAddress(const char* name, int start);

TableStep readOnly(TableStep step);
TableStep readMayFail(TableStep step);

} // namespace tableSteps
