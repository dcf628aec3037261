#include "sections/FieldBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "editor/RowGrid.h"
#include "editor/UnlistedByte.h"
#include "model/FieldTable.h"
#include "sections/SectionForm.h"

namespace
{

using model::FieldKind;

[[noreturn]] void misfit(const QString& key, const QString& why)
{
    throw FieldTableError(
        QStringLiteral("field table: field \"%1\" %2").arg(key, why).toStdString());
}

// A row's control by its column in the field's key ("line3.delay": row 3, "delay").
QWidget* rowControl(const RowGrid& g, int r, const QString& column)
{
    if (column == QLatin1String("active")) return g.ActiveFlag[r];
    if (column == QLatin1String("level")) return g.LevelChoice[r];
    if (column == QLatin1String("delay")) return g.DelayTime[r];
    if (column == QLatin1String("second")) return g.SecondTime[r];
    if (column == QLatin1String("subsystem")) return g.SubsystemNumber[r];
    if (column == QLatin1String("alarm_code")) return g.AlarmCode[r];
    if (column == QLatin1String("restore_code")) return g.RestoreCode[r];
    if (column == QLatin1String("alarm_text")) return g.alarmText(r);
    if (column == QLatin1String("restore_text")) return g.restoreText(r);
    static const QStringList groups{QStringLiteral("sms"), QStringLiteral("gprs"),
                                    QStringLiteral("phone")};
    for (int group = 0; group < RowGrid::PathGroups; ++group)
        for (int b = 0; b < RowGrid::PathNumbers; ++b)
            if (column == groups[group] + QString::number(b + 1)) return g.pathFlag(group, b, r);
    return nullptr;
}

// The row of a key "lineN.…" (N) or "reportN.…" (8 + N); 0 for a field of no row.
int rowOf(const QString& key)
{
    const qsizetype dot = key.indexOf(u'.');
    if (dot < 0) return 0;
    const QString prefix = key.left(dot);
    for (const auto& [name, first] : {std::pair{QLatin1String("line"), RowGrid::FirstRow},
                                      std::pair{QLatin1String("report"), RowGrid::FirstReport}}) {
        if (!prefix.startsWith(name)) continue;
        bool ok = false;
        const int n = prefix.mid(name.size()).toInt(&ok);
        if (ok && n >= 1) return first + n - 1;
    }
    return 0;
}

QWidget* controlOf(SectionForm& form, const model::Field& f)
{
    const int r = rowOf(f.key);
    if (r < RowGrid::FirstRow || r > RowGrid::LastRow) return form.control(f.key);
    return rowControl(form.rowGrid(), r, f.key.mid(f.key.indexOf(u'.') + 1));
}

QStringList listItems(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// The class the field's kind needs; an editable list where a number or a text may also be picked.
void checkControl(const model::Field& f, QWidget& control)
{
    const auto needs = [&](const QMetaObject& type) {
        if (!control.metaObject()->inherits(&type))
            misfit(f.key, QStringLiteral("is a %1, not a %2")
                              .arg(QLatin1String(control.metaObject()->className()),
                                   QLatin1String(type.className())));
    };
    auto* list = qobject_cast<QComboBox*>(&control);
    switch (f.kind) {
    case FieldKind::Flag:
    case FieldKind::NonZeroFlag:
        return needs(QCheckBox::staticMetaObject);
    case FieldKind::Choice:
        needs(RadioGroup::staticMetaObject);
        if (static_cast<RadioGroup&>(control).items() != f.items)
            misfit(f.key, QStringLiteral("has other choices"));
        return;
    case FieldKind::ItemNumber:
    case FieldKind::ItemIndex:
        needs(QComboBox::staticMetaObject);
        if (list->isEditable()) misfit(f.key, QStringLiteral("is a list with a text to edit"));
        break;
    default:
        if (!list) return needs(QLineEdit::staticMetaObject);
        if (!list->isEditable()) misfit(f.key, QStringLiteral("is a list without a text to edit"));
        break;
    }
    if (listItems(*list) != f.items) misfit(f.key, QStringLiteral("has other items"));
}

// A masked field's text goes through its own setter, which keeps the fixed form's positions.
void setEditText(QLineEdit& edit, const QString& text)
{
    if (auto* masked = qobject_cast<MaskEdit*>(&edit))
        masked->setText(text);
    else
        edit.setText(text);
}

} // namespace

FieldBindings::FieldBindings(SectionForm& form)
{
    const std::vector<model::Field>& fields = model::fields();
    controls_.reserve(fields.size());
    active_.reserve(fields.size());
    for (const model::Field& f : fields) {
        QWidget* control = controlOf(form, f);
        if (!control) misfit(f.key, QStringLiteral("has no control on the form"));
        checkControl(f, *control);
        controls_.push_back(control);
        active_.push_back(f.row > 0 ? form.rowGrid().ActiveFlag[f.row] : nullptr);
    }
}

int FieldBindings::fieldOf(const QWidget& control) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == &control || controls_[i]->isAncestorOf(&control)) return int(i);
    return -1;
}

QString FieldBindings::text(int field) const
{
    return controlText(control(field));
}

void FieldBindings::show(int field, const QString& cellText) const
{
    QWidget& shown = control(field);
    if (auto* box = qobject_cast<QCheckBox*>(&shown)) {
        // Through its normal state change, so its click handler runs.
        box->setChecked(cellText == QLatin1String("1"));
    } else if (auto* group = qobject_cast<RadioGroup*>(&shown)) {
        group->setItemIndex(int(group->items().indexOf(cellText)));
    } else if (auto* list = qobject_cast<QComboBox*>(&shown)) {
        if (list->isEditable()) {
            setEditText(*list->lineEdit(), cellText);
            return;
        }
        // A byte no item shows comes as its number: no item, and the byte remembered.
        const int index = cellText.isEmpty() ? -1 : list->findText(cellText, Qt::MatchExactly);
        list->setCurrentIndex(index);
        unlisted::setByte(*list, index < 0 && !cellText.isEmpty() ? cellText.toInt() : -1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&shown)) {
        setEditText(*edit, cellText);
    }
}

QString controlText(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* group = qobject_cast<const RadioGroup*>(&control))
        return group->items().value(group->itemIndex());
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        if (list->isEditable()) return editText(*list->lineEdit());
        if (const int byte = unlisted::byte(*list); byte >= 0 && unlisted::kept(*list))
            return QString::number(byte);
        return list->currentText();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return editText(*edit);
    return {};
}
