#include "app/ScreenReaderNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

#include "base/Messages.h"
#include "editor/RowGrid.h"
#include "model/FieldCaptions.h"
#include "model/FieldTable.h"
#include "sections/FieldBindings.h"
#include "sections/SectionForm.h"

namespace
{

using Labels = QHash<QString, const QLabel*>;

// The label after the field on its page that gives its unit ("s", "* 10 ms", "min."); nullptr
// where the page shows none. Most fields have none: the labels are looked up in one walk of the
// window, not each by a search.
const QLabel* unitLabel(SectionForm& form, const Labels& labels, const model::Field& f)
{
    const qsizetype dot = f.key.indexOf(u'.');
    if (dot < 0) return labels.value(f.key + QStringLiteral("UnitL"));
    const QString column = f.key.mid(dot + 1);
    if (f.row < RowGrid::FirstRow) return nullptr;
    if (column == QLatin1String("delay")) return form.rowGrid().DelayUnit[f.row];
    if (column == QLatin1String("second")) return labels.value(QStringLiteral("S%1L").arg(f.row));
    return nullptr;
}

// A list a screen reader hears by its name. On Linux Qt's own interface of a list gives the item
// shown as its name (a label is meant to name it through a relation), and readers announce "5"
// for "Ilość prób wysłania meldunku". The item stays the list's value.
class NamedList final : public QAccessibleWidget
{
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* list = static_cast<const QComboBox*>(widget());
        QString value = list->lineEdit() ? list->lineEdit()->text() : list->currentText();
        if (t == QAccessible::Name)
            return list->accessibleName().isEmpty() ? value : list->accessibleName();
        if (t == QAccessible::Value) return value;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.editable = static_cast<const QComboBox*>(widget())->isEditable();
        return s;
    }
};

QAccessibleInterface* namedLists(const QString& className, QObject* object)
{
    auto* list = qobject_cast<QComboBox*>(object);
    // Every list, named or not yet: an interface is made once, often before the name is given.
    if (className != QLatin1String("QComboBox") || !list) return nullptr;
    return new NamedList(list);
}

void name(QWidget& control, const QString& name, const QString& description)
{
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

} // namespace

void hearListsByTheirNames()
{
    static const bool installed = (QAccessible::installFactory(namedLists), true);
    (void)installed;
}

void nameForScreenReaders(SectionForm& form, const FieldBindings& bound, QWidget& tree)
{
    Labels labels;
    for (const QLabel* label : tree.window()->findChildren<QLabel*>())
        if (!labels.contains(label->objectName())) labels.insert(label->objectName(), label);
    const std::vector<model::Field>& fields = model::fields();
    for (int i = 0; i < int(fields.size()); ++i) {
        const model::Field& f = fields[std::size_t(i)];
        const model::FieldCaption* caption = model::fieldCaption(f.key);
        if (!caption) continue; // the catalogue refuses such a field at start-up
        const QLabel* unit = unitLabel(form, labels, f);
        const QString description = unit ? unit->text().trimmed() : QString();
        QWidget& control = bound.control(i);
        name(control, caption->name, description);
        // An editable list's text is what takes the focus.
        if (auto* list = qobject_cast<QComboBox*>(&control); list && list->lineEdit())
            name(*list->lineEdit(), caption->name, description);
    }
    tree.setAccessibleName(texts::SectionTreeName);
}
