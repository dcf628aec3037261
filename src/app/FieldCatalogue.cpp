#include "app/FieldCatalogue.h"

#include <QCheckBox>
#include <QComboBox>

#include "app/TForm1.h"
#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "model/FieldCaptions.h"
#include "sections/FieldTable.h"
#include "sections/SectionTables.h"

namespace
{

constexpr std::array<const char*, RowGrid::PathGroups> PathKeys{"sms", "gprs", "phone"};

// The field's caption and label, as the model names the field by its key.
void setCaption(CatalogueField& f)
{
    const model::FieldCaption* caption = model::fieldCaption(f.key);
    if (!caption)
        throw FieldTableError(
            QStringLiteral("field table: field \"%1\" has no caption").arg(f.key).toStdString());
    f.caption = caption->caption;
    f.label = caption->label;
}

void addRow(std::vector<CatalogueField>& out, TForm1& form, int r)
{
    const RowGrid& g = form.rowGrid();
    const bool line = RowGrid::isLine(r);
    const int number = line ? r : r - RowGrid::LastLine;
    const QString prefix =
        QStringLiteral("%1%2.").arg(QLatin1String(line ? "line" : "report")).arg(number);
    const QCheckBox* active = g.ActiveFlag[r];
    auto add = [&](const char* key, QWidget* control, KeyFilter filter = nullptr,
                   bool needsActive = true, bool number = false) {
        CatalogueField f;
        f.section = QStringLiteral("20/30");
        f.key = prefix + QLatin1String(key);
        setCaption(f);
        f.control = control;
        f.activeWhen = needsActive ? active : nullptr;
        f.keyFilter = filter;
        f.number = number;
        out.push_back(std::move(f));
    };
    add("active", g.ActiveFlag[r], nullptr, false);
    add("level", g.LevelChoice[r], nullptr, true, true);
    add("delay", g.DelayTime[r], nullptr, true, true);
    add("second", g.SecondTime[r], nullptr, true, true);
    add("subsystem", g.SubsystemNumber[r], nullptr, true, true);
    add("alarm_code", g.AlarmCode[r], hex_validate);
    add("restore_code", g.RestoreCode[r], hex_validate);
    if (line) {
        // Texts are stored whether the line is active or not.
        add("alarm_text", g.alarmText(r), msg_validate, false);
        add("restore_text", g.restoreText(r), msg_validate, false);
    }
    for (int group = 0; group < RowGrid::PathGroups; ++group)
        for (int b = 0; b < RowGrid::PathNumbers; ++b) {
            const QByteArray key =
                QByteArray(PathKeys[std::size_t(group)]) + QByteArray::number(b + 1);
            // Path flags are read always but written only for an active row.
            add(key.constData(), g.pathFlag(group, b, r));
        }
}

void addFields(std::vector<CatalogueField>& out, TForm1& form)
{
    for (const SectionTable* table : sectionTables())
        for (const TableField& n : table->fields) {
            if (n.isRows()) {
                for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
                    addRow(out, form, r);
                continue;
            }
            CatalogueField f;
            f.section = QString::fromLatin1(table->section);
            f.key = QString::fromLatin1(n.name);
            setCaption(f);
            f.control = &tableControl(form, n.name, QWidget::staticMetaObject);
            f.keyFilter = n.keyFilter;
            f.exitHandler = n.exitHandler;
            f.leaveRule = n.leaveRule;
            f.secret = n.secret;
            f.number = n.number;
            f.phone = n.phone;
            out.push_back(std::move(f));
        }
}

} // namespace

bool CatalogueField::stored() const
{
    return !activeWhen || activeWhen->isChecked();
}

bool CatalogueField::enabled() const
{
    return control->isEnabled();
}

std::vector<CatalogueField> fieldCatalogue(TForm1& form)
{
    std::vector<CatalogueField> out;
    addFields(out, form);
    return out;
}

const CatalogueField* catalogueField(const std::vector<CatalogueField>& catalogue,
                                     const QWidget& control)
{
    for (const CatalogueField& f : catalogue)
        if (f.control == &control || f.control->isAncestorOf(&control)) return &f;
    return nullptr;
}
