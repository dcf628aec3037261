// Every field of the model bound once to the editor control that shows it: found by its key (a
// row's by its row and column in the row grid) and of the class its kind needs. A control's value
// goes to the model as the text it shows, and a field's cell text comes back into its control.
#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

#include "base/FieldText.h"

class QCheckBox;
class QWidget;
class SectionForm;

// A form that does not fit the model: a field's control missing, of another class, or a list
// with other items than the field's.
class FieldTableError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// A field text that is no number, met while the editor is encoded: it knows the control, so the
// window can name the field and take the user there. The text is the conversion's own.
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

class FieldBindings
{
public:
    // Throws FieldTableError, naming the field, when the form does not fit the model.
    explicit FieldBindings(SectionForm& form);

    // The field's control: an editable list itself, not its text.
    QWidget& control(int field) const { return *controls_[std::size_t(field)]; }
    // The box whose tick stores the field (a row's parameters); nullptr for one stored always.
    const QCheckBox* activeWhen(int field) const { return active_[std::size_t(field)]; }
    // The model field whose control is this one or holds it (a list's text); -1 for none.
    int fieldOf(const QWidget& control) const;

    // The control's value, as the model reads a field's text: see controlText.
    QString text(int field) const;
    // Shows the text a field's cells give in its control, as a read does: the control's own
    // mask lays it out and its handlers run. A list shows a byte no item shows as no item,
    // remembering it (see editor/UnlistedByte.h).
    void show(int field, const QString& cellText) const;

private:
    std::vector<QWidget*> controls_;
    std::vector<const QCheckBox*> active_;
};

// A control's value: check boxes "1" or "0", radio groups and lists their item's text ("" for
// none; a remembered byte as its number where the list keeps it), edits and editable lists their
// text in the fixed form the codecs read.
QString controlText(const QWidget& control);
