/*
 * Moves one set of row panels between the table pages and the per-row sub-pages, so both views
 * show the same widgets. An event filter on the pages and sub-pages turns their Show and Hide
 * events into the Show and Return methods, with rowOfSheet naming the row and moveTo changing the
 * parent. A sub-page that hides hands its panels back to the table. The view button and limit
 * fields just follow the page shown.
 */
#include "editor/RowViews.h"

#include <QEvent>
#include <QTabWidget>

namespace
{

// Per-row layout: tops of the panels on a row's sub-page.
constexpr int LineParamsTop = 48;
constexpr int LinePathsTop = 126;
constexpr int LineTextsTop = 186;
constexpr int ReportParamsTop = 58;
constexpr int ReportPathsTop = 156;

// Row n of a table, counted from 0, sits at 33 + 30 * n: the third row at 93.
constexpr int TableTop = 33;
constexpr int TableRowStep = 30;

// A panel keeps its left position; only its parent and, when given, its top change.
void moveTo(QWidget* widget, QWidget* parent, int top = -1)
{
    if (!widget) return;
    // setParent hides a widget, so a new parent needs show(). With the same parent this is
    // skipped, so a handler may run twice for one page without effect.
    if (widget->parentWidget() != parent) {
        widget->setParent(parent);
        widget->show();
    }
    if (top >= 0) widget->move(widget->x(), top);
}

} // namespace

RowViews::RowViews(const RowGrid& grid, const ViewControls& controls, QObject* parent)
    : QObject(parent), grid_(grid), c_(controls)
{
    for (QWidget* page : {c_.TabSheet1, c_.TabSheet2, c_.TabSheet3, c_.TabSheet6, c_.TabSheet7})
        page->installEventFilter(this);
    // Only the sub-pages present now get the filter; one added later would not fetch its panels.
    for (QTabWidget* rows : {c_.PageControl4, c_.Meldunki_PC})
        for (int i = 0; i < rows->count(); ++i)
            rows->widget(i)->installEventFilter(this);
}

bool RowViews::eventFilter(QObject* watched, QEvent* event)
{
    const bool show = event->type() == QEvent::Show;
    if (!show && event->type() != QEvent::Hide) return false;
    if (watched == c_.TabSheet1 || watched == c_.TabSheet2) {
        if (show) TabSheet2Show();
    } else if (watched == c_.TabSheet3) {
        if (show) TabSheet3Show();
    } else if (watched == c_.TabSheet6) {
        show ? TabSheet6Show() : TabSheet6Hide();
    } else if (watched == c_.TabSheet7) {
        show ? TabSheet7Show() : TabSheet7Hide();
    } else {
        // The filter sits on widgets only and the five pages are ruled out above, so this is a
        // sub-page.
        auto* sheet = static_cast<QWidget*>(watched);
        show ? showRowSheet(sheet) : hideRowSheet(sheet);
    }
    return false;
}

void RowViews::ViewBtnClick(bool& perRowView)
{
    // Read before any switch, so the second test of a pair still sees the old page and cannot
    // switch back. setCurrentWidget then causes the Hide and Show events that move the panels. On
    // other pages only the flag changes.
    QWidget* page = c_.PageControl1->currentWidget();
    perRowView = !perRowView;
    if (!perRowView) {
        if (page == c_.TabSheet6) c_.PageControl1->setCurrentWidget(c_.TabSheet2);
        if (page == c_.TabSheet7) c_.PageControl1->setCurrentWidget(c_.TabSheet3);
    } else {
        if (page == c_.TabSheet2) c_.PageControl1->setCurrentWidget(c_.TabSheet6);
        if (page == c_.TabSheet3) c_.PageControl1->setCurrentWidget(c_.TabSheet7);
    }
}

void RowViews::TabSheet2Show()
{
    for (QWidget* w : {c_.ViewBtn, c_.lim_a, c_.lim_ta})
        moveTo(w, c_.TabSheet2);
}

void RowViews::TabSheet3Show()
{
    for (QWidget* w : {c_.ViewBtn, c_.lim_s, c_.lim_ts})
        moveTo(w, c_.TabSheet3);
}

void RowViews::TabSheet6Show()
{
    for (QWidget* w : {c_.ViewBtn, c_.lim_a, c_.lim_ta})
        moveTo(w, c_.TabSheet6);
    showRowSheet(c_.PageControl4->currentWidget());
    c_.PageControl4->update();
}

void RowViews::TabSheet6Hide()
{
    hideRowSheet(c_.PageControl4->currentWidget());
}

void RowViews::TabSheet7Show()
{
    for (QWidget* w : {c_.ViewBtn, c_.lim_s, c_.lim_ts})
        moveTo(w, c_.TabSheet7);
    showRowSheet(c_.Meldunki_PC->currentWidget());
}

void RowViews::TabSheet7Hide()
{
    hideRowSheet(c_.Meldunki_PC->currentWidget());
}

int RowViews::rowOfSheet(const QWidget* sheet) const
{
    // The index in the tab widget gives the row, so the tabs must stand in row order. A widget in
    // neither gives 0, which the callers skip.
    if (const int i = c_.PageControl4->indexOf(sheet); i >= 0) return RowGrid::FirstRow + i;
    if (const int i = c_.Meldunki_PC->indexOf(sheet); i >= 0) return RowGrid::FirstReport + i;
    return 0;
}

void RowViews::showRowSheet(QWidget* sheet)
{
    const int row = rowOfSheet(sheet);
    if (row == 0) return;
    if (RowGrid::isLine(row))
        ShowLineRow(sheet, row);
    else
        ShowReportRow(sheet, row);
}

void RowViews::hideRowSheet(QWidget* sheet)
{
    const int row = rowOfSheet(sheet);
    if (row == 0) return;
    if (RowGrid::isLine(row))
        ReturnLineRow(row);
    else
        ReturnReportRow(row);
}

void RowViews::ShowLineRow(QWidget* sheet, int row)
{
    // The line sub-pages share these headers, which stay on the last one shown. ReturnLineRow
    // touches only its own row's panels, so one sheet's hiding and the next one's showing may come
    // in either order.
    for (QWidget* header : {c_.LineHeader_P, c_.MsgHeader_P, c_.BasesHeader_P})
        moveTo(header, sheet);
    moveTo(grid_.ParamsPanel[row], sheet, LineParamsTop);
    moveTo(grid_.PathsPanel[row], sheet, LinePathsTop);
    moveTo(grid_.AlarmTextPanel[row], sheet, LineTextsTop);
    moveTo(grid_.RestoreTextPanel[row], sheet, LineTextsTop);
}

void RowViews::ReturnLineRow(int row)
{
    const int top = TableTop + TableRowStep * (row - RowGrid::FirstRow);
    moveTo(grid_.ParamsPanel[row], c_.Lines18, top);
    moveTo(grid_.PathsPanel[row], c_.Tracks, top);
    moveTo(grid_.AlarmTextPanel[row], c_.Alarms, top);
    moveTo(grid_.RestoreTextPanel[row], c_.Alarms, top);
}

void RowViews::ShowReportRow(QWidget* sheet, int row)
{
    for (QWidget* header : {c_.ReportHeader_P, c_.RBasesHeader_P})
        moveTo(header, sheet);
    moveTo(grid_.ParamsPanel[row], sheet, ReportParamsTop);
    moveTo(grid_.PathsPanel[row], sheet, ReportPathsTop);
}

void RowViews::ReturnReportRow(int row)
{
    // Reports count from their own first row: the second one returns to 33 + 30 = 63.
    const int top = TableTop + TableRowStep * (row - RowGrid::FirstReport);
    moveTo(grid_.ParamsPanel[row], c_.TabSheet13, top);
    moveTo(grid_.PathsPanel[row], c_.TabSheet15, top);
}
