/*
 * Turns a section's table, which names its controls as plain strings, into steps that run on a
 * given form. A table entry holds only names, classes and a function; stepsOf finds each control,
 * checks its class and passes the controls to that function in the listed order. The makers in
 * tableSteps therefore touch no form, and a wrong name shows only when the steps are built.
 * checkSectionTable compares the fields with the steps in both directions, and attachFieldHandlers
 * puts the fields' handlers on the same controls.
 */
#include "sections/FieldTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>

#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "sections/SectionForm.h"

namespace
{

using Controls = std::vector<QWidget*>;

[[noreturn]] void misfit(const char* name, const QString& why)
{
    // Both values go into one arg call, so a percent sign inside the name is not taken for the
    // second placeholder.
    throw FieldTableError(QStringLiteral("field table: control \"%1\" %2")
                              .arg(QLatin1String(name), why)
                              .toStdString());
}

// A step on one control of class W, made by make(W&).
template <typename W, typename Make> TableStep on(const char* name, Make make)
{
    // The cast is unchecked: it relies on the caller passing a control already tested against the
    // class listed here, as stepsOf does.
    return {{{name, &W::staticMetaObject}}, [make](SectionForm&, const Controls& controls) {
                return FieldSteps{make(static_cast<W&>(*controls[0]))};
            }};
}

// The same step with each of its field steps passed through wrap.
TableStep wrapped(TableStep step, FieldStep (*wrap)(FieldStep))
{
    // The old function is moved into the new lambda before the assignment replaces it, so the
    // wrapper calls the original and not itself. Only make changes; the controls stay listed, so
    // checkSectionTable still counts a wrapped step as storing its fields.
    step.make = [make = std::move(step.make), wrap](SectionForm& form, const Controls& controls) {
        FieldSteps out = make(form, controls);
        for (FieldStep& s : out)
            s = wrap(std::move(s));
        return out;
    };
    return step;
}

} // namespace

TableField TableField::onChange(EditHandler handler) const
{
    // Works on a copy, as the other modifiers do, so calls can be chained on a temporary and the
    // original entry stays unchanged.
    TableField f = *this;
    f.changeHandler = handler;
    return f;
}

TableField TableField::asNumber() const
{
    TableField f = *this;
    f.number = true;
    return f;
}

TableField TableField::asPhone() const
{
    TableField f = *this;
    f.phone = true;
    return f;
}

TableField TableField::onExit(EditHandler handler) const
{
    TableField f = *this;
    f.exitHandler = handler;
    return f;
}

TableField TableField::address() const
{
    // A later onExit in the chain would replace this handler but keep the leave rule.
    TableField f = onExit(local_ipExit);
    f.leaveRule = ipGroupsInRange;
    return f;
}

TableField TableField::hidden() const
{
    TableField f = *this;
    f.secret = true;
    return f;
}

QWidget& tableControl(SectionForm& form, const char* name, const QMetaObject& type)
{
    QWidget* control = form.control(QLatin1String(name));
    if (!control) misfit(name, QStringLiteral("is not on the form"));
    // A derived class passes too, so one control can serve a step that wants a QLineEdit and a
    // handler that wants a MaskEdit.
    if (!control->metaObject()->inherits(&type))
        misfit(name, QStringLiteral("is a %1, not a %2")
                         .arg(QLatin1String(control->metaObject()->className()),
                              QLatin1String(type.className())));
    return *control;
}

FieldSteps stepsOf(const SectionTable& table, SectionForm& form)
{
    FieldSteps out;
    // Table order is kept, and with it the order of cell accesses; an entry that makes several
    // steps adds them all at its own place.
    for (const TableStep& step : table.steps) {
        Controls controls;
        for (const TableControl& c : step.controls)
            controls.push_back(&tableControl(form, c.name, *c.type));
        for (FieldStep& s : step.make(form, controls))
            out.push_back(std::move(s));
    }
    return out;
}

void checkSectionTable(const SectionTable& table, SectionForm& form)
{
    // The steps are thrown away; building them is what tests each control's presence and class,
    // and the text of an editable list.
    stepsOf(table, form);
    QSet<QString> stored;
    for (const TableStep& step : table.steps)
        for (const TableControl& c : step.controls)
            stored.insert(QLatin1String(c.name));
    QSet<QString> listed;
    for (const TableField& f : table.fields) {
        // The place of the rows names no control, so the lookups below do not apply to it.
        if (f.isRows()) continue;
        if (!stored.contains(QLatin1String(f.name)))
            misfit(f.name, QStringLiteral("is stored by no step"));
        if (listed.contains(QLatin1String(f.name)))
            misfit(f.name, QStringLiteral("is listed twice"));
        listed.insert(QLatin1String(f.name));
        // These classes must match the casts in attachFieldHandlers; only the exception matters
        // here, not the control returned.
        if (f.changeHandler || f.keyFilter) tableControl(form, f.name, QLineEdit::staticMetaObject);
        if (f.exitHandler || f.leaveRule) tableControl(form, f.name, MaskEdit::staticMetaObject);
    }
    // The set has no fixed order, so with several unlisted controls the one named in the message
    // may vary.
    for (const QString& name : stored)
        if (!listed.contains(name)) misfit(qPrintable(name), QStringLiteral("has no field entry"));
}

void attachFieldHandlers(const SectionTable& table, SectionForm& form)
{
    // A misfit throws midway and leaves the handlers of earlier fields attached, so
    // checkSectionTable belongs before this.
    for (const TableField& f : table.fields) {
        if (f.isRows()) continue;
        if (f.changeHandler) {
            auto& edit =
                static_cast<QLineEdit&>(tableControl(form, f.name, QLineEdit::staticMetaObject));
            attachChangeHandler(edit, f.changeHandler);
            f.changeHandler(edit); // the form's own text obeys it too
        }
        if (f.exitHandler)
            attachExitHandler(
                static_cast<MaskEdit&>(tableControl(form, f.name, MaskEdit::staticMetaObject)),
                f.exitHandler);
        if (f.leaveRule)
            static_cast<MaskEdit&>(tableControl(form, f.name, MaskEdit::staticMetaObject))
                .setLeaveRule(f.leaveRule);
        if (f.keyFilter)
            attachKeyFilter(
                static_cast<QLineEdit&>(tableControl(form, f.name, QLineEdit::staticMetaObject)),
                f.keyFilter);
    }
}

namespace tableSteps
{

TableStep progress(int position)
{
    // Needs no named control, because the bar comes from the form itself; checkSectionTable thus
    // expects no field for it.
    return {{}, [position](SectionForm& form, const Controls&) {
                return FieldSteps{steps::progress(form.progressBar(), position)};
            }};
}

TableStep rows(std::function<FieldSteps(SectionForm&)> make)
{
    // Runs anew each time the steps are built, so the row steps follow the form as it is then.
    return {{},
            [make = std::move(make)](SectionForm& form, const Controls&) { return make(form); }};
}

TableStep decimalByte(const char* name, int cell)
{
    return on<QLineEdit>(name, [cell](QLineEdit& f) { return steps::decimalByte(f, cell); });
}

TableStep bcdByte(const char* name, int cell)
{
    // The digits 42 become the byte 0x42, where decimalByte would store 0x2A.
    return on<QLineEdit>(name, [cell](QLineEdit& f) { return steps::bcdByte(f, cell); });
}

TableStep itemNumber(const char* name, int cell)
{
    return on<QComboBox>(name, [cell](QComboBox& f) { return steps::itemNumber(f, cell); });
}

TableStep itemIndex(const char* name, int cell)
{
    // Stores the position, not the number shown: in a list of 10, 20, 30, choosing 20 gives 1 here
    // and 20 with itemNumber.
    return on<QComboBox>(name, [cell](QComboBox& f) { return steps::itemIndex(f, cell); });
}

TableStep switchByte(const char* name, int cell)
{
    return on<QCheckBox>(name, [cell](QCheckBox& f) { return steps::switchByte(f, cell); });
}

TableStep flagTriple(int cell, const char* first, const char* second, const char* third)
{
    // With the first and third boxes ticked the cell is written as 0x01 + 0x04 = 5.
    return flagBits(cell, {0x01, 0x02, 0x04}, first, second, third);
}

TableStep flagBits(int cell, std::array<int, 3> bits, const char* first, const char* second,
                   const char* third)
{
    const QMetaObject* box = &QCheckBox::staticMetaObject;
    // The order here pairs each box with the bit at the same place in bits.
    return {{{first, box}, {second, box}, {third, box}},
            [cell, bits](SectionForm&, const Controls& c) {
                return FieldSteps{steps::flagBits(cell, bits, static_cast<QCheckBox&>(*c[0]),
                                                  static_cast<QCheckBox&>(*c[1]),
                                                  static_cast<QCheckBox&>(*c[2]))};
            }};
}

TableStep radioIndex(const char* name, int cell)
{
    return on<RadioGroup>(name, [cell](RadioGroup& f) { return steps::radioIndex(f, cell); });
}

TableStep fixedText(const char* name, CellRange cells)
{
    return on<QLineEdit>(name, [cells](QLineEdit& f) { return steps::fixedText(f, cells); });
}

TableStep listText(const char* name, CellRange cells)
{
    return on<QComboBox>(name, [name, cells](QComboBox& list) {
        // Only an editable list has a line edit, and this can be tested only once the form is
        // known. The field is still named by the list, not by its inner edit.
        if (!list.lineEdit()) misfit(name, QStringLiteral("is a list without a text to edit"));
        return steps::fixedText(*list.lineEdit(), cells);
    });
}

TableStep asciiNumber(const char* name, CellRange cells)
{
    return on<QLineEdit>(name, [cells](QLineEdit& f) { return steps::asciiNumber(f, cells); });
}

TableStep digitNumber(const char* name, CellRange cells)
{
    // Stores the digit 7 as the value 7, where asciiDigits stores the character '7', 0x37.
    return on<QLineEdit>(name, [cells](QLineEdit& f) { return steps::digitNumber(f, cells); });
}

TableStep asciiDigits(const char* name, CellRange cells)
{
    return on<QLineEdit>(name, [cells](QLineEdit& f) { return steps::asciiDigits(f, cells); });
}

TableStep compactText(const char* name, int start, int maxLength, int terminator)
{
    return on<QLineEdit>(
        name, [=](QLineEdit& f) { return steps::compactText(f, start, maxLength, terminator); });
}

TableStep ipAddress(const char* name, int start)
{
    return on<QLineEdit>(name, [start](QLineEdit& f) { return steps::ipAddress(f, start); });
}

TableStep readOnly(TableStep step)
{
    return wrapped(std::move(step), steps::readOnly);
}

TableStep readMayFail(TableStep step)
{
    return wrapped(std::move(step), steps::readMayFail);
}

} // namespace tableSteps
