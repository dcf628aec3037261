/*
 * Enables and greys out editor controls to follow the checkboxes they depend on. A row's path
 * flags depend both on the three path switches opc1_0 to opc1_2 and on the row's own ActiveFlag;
 * RefreshRowPaths() combines them, so a handler for either ends up there. Switch handlers set
 * their parameter groups first and then refresh the rows, while row handlers set the row's panel
 * and then the panels tied to it. State is read from the widgets on each call, so a checkbox must
 * hold its new value before its handler runs.
 */
#include "editor/DependentEnabling.h"

#include <QCheckBox>
#include <QGroupBox>

#include "base/Messages.h"
#include "base/Prompts.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "editor/RowGridBuilder.h"
#include "editor/RowKinds.h"

namespace
{

// Compared with the item index of ModemType_RG, so it must follow the order of that group's items.
constexpr int Enfora = 0;

int rowOfBox(const RowGrid& grid, const QCheckBox& box)
{
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
        if (grid.ActiveFlag[r] == &box) return r;
    return 0;
}

void setFieldColour(QWidget& field, const QColor& colour)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, colour);
    field.setPalette(palette);
}

} // namespace

// Leaves the container's own enabled state alone. Deeper widgets follow their parent through Qt,
// except those disabled explicitly, which is why opc1_1Click() goes one level further into group
// boxes.
void EnableChildren(QWidget& container, bool on)
{
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(on);
}

DependentEnabling::DependentEnabling(const RowGrid& grid, const PathControls& paths)
    : grid_(grid), paths_(paths)
{
}

bool DependentEnabling::enfora() const
{
    return paths_.ModemType_RG->itemIndex() == Enfora;
}

void DependentEnabling::refreshAllRowPaths()
{
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
        RefreshRowPaths(r, false);
}

void DependentEnabling::opc1_0Click()
{
    const bool on = paths_.opc1_0->isChecked();
    EnableChildren(*paths_.ParametryStBazowejGB, on);
    EnableChildren(*paths_.ParametryOgolneSMSGB, on);
    refreshAllRowPaths();
}

void DependentEnabling::opc1_1Click()
{
    const bool on = paths_.opc1_1->isChecked();
    // With Enfora these two switches exclude each other, and the one just turned on wins here.
    // opc1_1 is already checked, but the cleared opc1_2 takes the first branch of its handler, so
    // no message appears.
    if (on && enfora() && paths_.opc1_2->isChecked()) paths_.opc1_2->setChecked(false);
    EnableChildren(*paths_.ParametryOgolneGB, on);
    paths_.TabSheet4->setEnabled(on);
    for (QWidget* child : paths_.TabSheet4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setEnabled(on);
        if (qobject_cast<QGroupBox*>(child)) EnableChildren(*child, on);
    }
    refreshAllRowPaths();
}

void DependentEnabling::opc1_2Click()
{
    const auto enablePhoneGroups = [this](bool on) {
        EnableChildren(*paths_.RozkazyUprTelGB, on);
        EnableChildren(*paths_.ParametryTelKomGB, on);
    };
    // The groups open when opc1_2 is checked and either the modem is not Enfora or opc1_1 is off.
    // With Enfora and both checked, the user gets the message and opc1_2 is cleared.
    if (!paths_.opc1_2->isChecked()) {
        enablePhoneGroups(false);
    } else if (!enfora() || !paths_.opc1_1->isChecked()) {
        enablePhoneGroups(true);
    } else {
        prompts().message(messages::GprsFirst);
        paths_.opc1_2->setChecked(false); // runs this handler again, which disables the groups
    }
    refreshAllRowPaths();
}

void DependentEnabling::ModemType_RGClick()
{
    // Choosing Enfora may make a present pair of switches invalid, so the opc1_2 check runs again;
    // another modem type brings no such limit.
    if (enfora()) opc1_2Click();
}

void DependentEnabling::setRowActive(QCheckBox& box, int kind)
{
    QWidget* panel = box.parentWidget();
    const bool active = box.isChecked();
    const QWidgetList children = panelChildren(*panel);
    for (int p = 0; p < children.size(); ++p) {
        QWidget* child = children[p];
        // Hidden parts are known by their position among the panel's children, so adding or
        // reordering widgets there shifts what this hides and which child is coloured below.
        if (rowkinds::isHidden(kind, p)) {
            child->setEnabled(false);
            // The row's own box is left out: disabled with the rest, it could not be ticked to
            // switch the row on again.
            child->setVisible(false);
        } else if (child != &box) {
            child->setEnabled(active);
        }
    }
    if (children.size() > rowkinds::Restore)
        setFieldColour(*children[rowkinds::Restore],
                       active ? ActiveRowColour : panel->palette().color(QPalette::Button));
}

void DependentEnabling::LineRowClick(QCheckBox& box)
{
    setRowActive(box, rowkinds::LineKind);
    RefreshRowDependents(box.parentWidget(), false);
}

void DependentEnabling::ReportRowClick(QCheckBox& box)
{
    // A line row has one fixed kind, but a report row's kind depends on its number, which has to
    // be looked up from the box.
    setRowActive(box, rowkinds::kindOfRow(rowOfBox(grid_, box)));
    RefreshRowDependents(box.parentWidget(), true);
}

void DependentEnabling::RefreshRowPaths(int row, bool restricted)
{
    const QCheckBox* activeFlag = grid_.ActiveFlag[row];
    if (!activeFlag) return;
    const bool active = activeFlag->isChecked();
    const int kind = rowkinds::kindOfRow(row);
    const std::array<const QCheckBox*, RowGrid::PathGroups> switches{paths_.opc1_0, paths_.opc1_1,
                                                                     paths_.opc1_2};
    for (int g = 0; g < RowGrid::PathGroups; ++g) {
        // For an active row with opc1_0 and opc1_2 checked, groups 0 and 2 are enabled and group 1
        // is not; if `restricted` is set and the kind does not allow group 2, just group 0 stays
        // enabled. The ticks themselves are not changed.
        const bool on = switches[static_cast<std::size_t>(g)]->isChecked() && active &&
                        (!restricted || rowkinds::allowsPath(kind, g));
        for (int b = 0; b < RowGrid::PathNumbers; ++b)
            if (QCheckBox* flag = grid_.pathFlag(g, b, row)) flag->setEnabled(on);
    }
}

void DependentEnabling::EnableMessagePanel(QWidget* panel, int row)
{
    if (!panel || !grid_.ActiveFlag[row]) return;
    EnableChildren(*panel, grid_.ActiveFlag[row]->isChecked());
}

void DependentEnabling::RefreshRowDependents(const QWidget* panel, bool restricted)
{
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        // Without the null test, a null panel would match rows that have no ParamsPanel. The loop
        // does not stop at a match, so rows sharing a panel are refreshed together.
        if (!panel || grid_.ParamsPanel[r] != panel) continue;
        if (RowGrid::isLine(r)) {
            EnableMessagePanel(grid_.AlarmTextPanel[r], r);
            EnableMessagePanel(grid_.RestoreTextPanel[r], r);
            if (grid_.PathsPanel[r]) RefreshRowPaths(r, false);
        } else if (grid_.PathsPanel[r]) {
            RefreshRowPaths(r, restricted);
        }
    }
}

void DependentEnabling::RefreshLineRows()
{
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastLine; ++r)
        EnableMessagePanel(grid_.AlarmTextPanel[r], r);
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastLine; ++r)
        EnableMessagePanel(grid_.RestoreTextPanel[r], r);
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastLine; ++r)
        RefreshRowPaths(r, false);
}

// Report rows need just their paths refreshed: message panels are handled for line rows alone,
// here as in RefreshRowDependents().
void DependentEnabling::RefreshReportRows()
{
    for (int r = RowGrid::FirstReport; r <= RowGrid::LastRow; ++r)
        RefreshRowPaths(r, false);
}
