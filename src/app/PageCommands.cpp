// The main window's pages: the section tree, a field shown with its page and row, the path
// switches and the modem type, the row views.
#include <QTabWidget>
#include <QTreeWidget>

#include "app/TForm1.h"
#include "editor/LeaveCheck.h"
#include "editor/Navigation.h"
#include "editor/RowGrid.h"
#include "editor/RowViews.h"
#include "ui_TForm1.h"

void TForm1::TreeView1Change(QTreeWidgetItem* node)
{
    if (!mayLeaveFocusedField()) {
        // Back to the node of the page shown, once the click that moved the tree is done with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QSignalBlocker quiet(ui->TreeView1);
                ui->TreeView1->setCurrentItem(shownNode_);
            },
            Qt::QueuedConnection);
        return;
    }
    shownNode_ = node;
    const int page =
        navigation::pageForNode(node ? ui->TreeView1->indexOfTopLevelItem(node) : -1, perRowView);
    if (page >= 0) ui->PageControl1->setCurrentIndex(page);
}

namespace
{
// The row of the lines' or reports' grid whose panels hold the control; 0 for none.
int rowOf(const RowGrid& grid, const QWidget& control)
{
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
        for (QWidget* panel : {grid.ParamsPanel[r], grid.AlarmTextPanel[r],
                               grid.RestoreTextPanel[r], grid.PathsPanel[r]})
            if (panel && panel->isAncestorOf(&control)) return r;
    return 0;
}
} // namespace

int TForm1::sectionNodeOf(const QWidget& control) const
{
    if (const int row = rowOf(grid_, control))
        return RowGrid::isLine(row) ? 1 : 2; // the lines' and reports' nodes
    int node = -1;
    for (int n = 0; n < navigation::SectionCount; ++n)
        if (ui->PageControl1->widget(navigation::pageForNode(n, perRowView))
                ->isAncestorOf(&control))
            node = n;
    return node;
}

void TForm1::showField(QWidget& control)
{
    const int row = rowOf(grid_, control);
    const int node = sectionNodeOf(control);
    if (node >= 0) ui->TreeView1->setCurrentItem(ui->TreeView1->topLevelItem(node));
    // In the per-row view a row's panels move onto its own sub-page when that is shown.
    if (row != 0 && perRowView) {
        if (RowGrid::isLine(row))
            ui->PageControl4->setCurrentIndex(row - RowGrid::FirstRow);
        else
            ui->Meldunki_PC->setCurrentIndex(row - RowGrid::FirstReport);
    }
    // Every sub-page the control sits on now comes to the front; the main page is the tree's.
    for (QWidget* w = &control; w && w != this; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs != ui->PageControl1 && tabs->indexOf(w) >= 0)
            tabs->setCurrentIndex(tabs->indexOf(w));
    }
    control.setFocus();
}

void TForm1::opc1_0Click()
{
    enabling_->opc1_0Click();
}

void TForm1::opc1_1Click()
{
    enabling_->opc1_1Click();
}

void TForm1::opc1_2Click()
{
    enabling_->opc1_2Click();
}

void TForm1::ModemType_RGClick()
{
    enabling_->ModemType_RGClick();
}

void TForm1::ViewBtnClick()
{
    if (!mayLeaveFocusedField()) return;
    views_->ViewBtnClick(perRowView);
}

void TForm1::PageControl2Changing()
{
    enabling_->RefreshLineRows();
}

void TForm1::PageControl3Changing()
{
    enabling_->RefreshReportRows();
}
