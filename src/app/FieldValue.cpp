#include "app/FieldValue.h"
#include "base/FieldText.h"
#include "base/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "app/FieldCatalogue.h"
#include "base/ConfigText.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "editor/UnlistedByte.h"
#include "model/Typing.h"
#include "report/ConfigReport.h"
#include "sections/FieldBindings.h"

namespace
{

QStringList comboItems(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// The characters the key filter would drop or change, as typing would meet them.
QString filtered(const QString& value, KeyFilter filter)
{
    // The filter edits a copy of one character at a time, so any difference afterwards, dropped or
    // replaced, refuses the value and names the first such character.
    for (QChar c : value) {
        QChar key = c;
        filter(key);
        if (key != c) return texts::CliCannotType.arg(c);
    }
    return {};
}

QString setEdit(const CatalogueField& field, QLineEdit& edit, const QString& value)
{
    // No key types it, and in a text's cells a zero ends the text.
    if (value.contains(QChar())) return texts::CliCannotTypeZero;
    if (field.keyFilter)
        if (QString why = filtered(value, field.keyFilter); !why.isEmpty()) return why;
    // The mask lays the text into its positions; what does not fit shows in the read-back. A
    // shorter number is taken as the codecs read it, as a value read from a terminal is shown.
    if (auto* masked = qobject_cast<MaskEdit*>(&edit))
        masked->setText(value);
    else
        edit.setText(value);
    // The window would not let the field be left with this entry: its own message says why.
    if (field.leaveRule) {
        // The rule reads the text from the control, so it must be set by now. On a refusal the
        // entry stays there; nothing here puts the old text back.
        try {
            field.leaveRule(editText(edit));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
    // Runs only once the leave rule has passed. The handler may rewrite the text, which the
    // read-back in setFieldValue notices.
    if (field.exitHandler) field.exitHandler(edit);
    return {};
}

// A byte no item shows, as a list that keeps such bytes shows it: its decimal number.
int unlistedNumber(const QComboBox& list, const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    // Comparing with the number's own spelling admits one form per byte: "7" gives 7, while "007"
    // parses to 7 but gives -1, as does "256", which is out of range.
    return unlisted::kept(list) && ok && number >= 0 && number <= 255 &&
                   value == QString::number(number)
               ? number
               : -1;
}

QString setList(QComboBox& list, const QString& value)
{
    if (list.isEditable()) {
        list.lineEdit()->setText(value);
        return {};
    }
    // An item's text is tried before the byte form, and an empty value means no selection. The
    // refusal below comes before the list is touched.
    const int index = value.isEmpty() ? -1 : list.findText(value, Qt::MatchExactly);
    const int byte = index < 0 ? unlistedNumber(list, value) : -1;
    if (index < 0 && !value.isEmpty() && byte < 0)
        return texts::CliNotOneOf.arg(model::itemList(comboItems(list)));
    list.setCurrentIndex(index);
    // Called with -1 too, because fieldValue puts a byte of 0 or more ahead of the item's text.
    unlisted::setByte(list, byte);
    return {};
}

QString setControl(const CatalogueField& field, const QString& value)
{
    QWidget* control = field.control;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        if (value != QLatin1String("0") && value != QLatin1String("1")) return texts::CliZeroOrOne;
        box->setChecked(value == QLatin1String("1"));
        return {};
    }
    if (auto* group = qobject_cast<RadioGroup*>(control)) {
        const int index = value.isEmpty() ? -1 : static_cast<int>(group->items().indexOf(value));
        if (index < 0 && !value.isEmpty())
            return texts::CliNotOneOf.arg(model::itemList(group->items()));
        group->setItemIndex(index);
        return {};
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) return setList(*list, value);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return setEdit(field, *edit, value);
    return texts::CliCannotSet;
}

} // namespace

QString fieldValue(const CatalogueField& field)
{
    return controlText(*field.control);
}

QString maskedValue(const CatalogueField& field, const QString& value)
{
    // The mask keeps the length: "1234" becomes "****".
    return field.secret ? QString(value.size(), u'*') : value;
}

QString setFieldValue(const CatalogueField& field, const QString& value)
{
    if (QString why = setControl(field, value); !why.isEmpty()) return why;
    // If an exit handler pads "7" to "007", the value is refused although the control now holds
    // "007". A secret field's message leaves out what was kept.
    if (const QString kept = fieldValue(field); kept != value) {
        if (field.secret) return texts::CliNotKept;
        return texts::CliWouldMake.arg(quotedValue(kept));
    }
    return {};
}

QString typingRefusal(const CatalogueField& field)
{
    // Judges what the control holds now, so a new value has to be set first. Controls without a
    // mask give no refusal.
    const auto* masked = qobject_cast<const MaskEdit*>(field.control);
    return masked && !masked->isComplete() ? texts::IncompleteInput : QString();
}

FieldStates fieldStates(const std::vector<CatalogueField>& fields)
{
    FieldStates out;
    out.reserve(fields.size());
    for (const CatalogueField& f : fields)
        out.push_back({fieldValue(f), f.stored(), f.enabled()});
    return out;
}

void setFieldValues(const std::vector<CatalogueField>& fields, const std::vector<QString>& values)
{
    // values is indexed alongside fields and must be at least as long. Each control is read just
    // before the comparison, so the second pass sets only what still differs and does not run the
    // other handlers again. Refusals are not reported.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fieldValue(fields[i]) != values[i]) setFieldValue(fields[i], values[i]);
}

std::vector<ReportField> reportFields(const std::vector<CatalogueField>& fields)
{
    std::vector<ReportField> out;
    out.reserve(fields.size());
    // The values are matched by position, so their order must follow ReportField. A secret value
    // goes out in clear with its flag beside it.
    for (const CatalogueField& f : fields)
        out.push_back({f.section, f.key, f.caption, fieldValue(f),
                       qobject_cast<const QCheckBox*>(f.control) != nullptr, f.secret, f.stored(),
                       f.enabled()});
    return out;
}
