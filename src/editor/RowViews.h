// The two views of the lines and reports: one set of row panels, at home on the table pages or
// moved onto the per-row sub-page shown, with the view button and limit fields following the page.
#pragma once

#include <QObject>

#include "editor/RowGrid.h"

class QTabWidget;
class QWidget;

struct ViewControls {
    QTabWidget* PageControl1;
    QWidget* TabSheet1;       // object data: showing it parks the view button on the lines page
    QWidget* TabSheet2;       // lines, table view
    QWidget* TabSheet3;       // reports, table view
    QWidget* TabSheet6;       // lines, per-row view
    QWidget* TabSheet7;       // reports, per-row view
    QTabWidget* PageControl4; // one sub-page per line
    QTabWidget* Meldunki_PC;  // one sub-page per report
    QWidget* Lines18;         // the table sub-pages, home of the row panels
    QWidget* Tracks;
    QWidget* Alarms;
    QWidget* TabSheet13;
    QWidget* TabSheet15;
    QWidget* LineHeader_P;
    QWidget* MsgHeader_P;
    QWidget* BasesHeader_P;
    QWidget* ReportHeader_P;
    QWidget* RBasesHeader_P;
    QWidget* ViewBtn;
    QWidget* lim_a;
    QWidget* lim_ta;
    QWidget* lim_s;
    QWidget* lim_ts;
};

class RowViews : public QObject
{
public:
    // Watches the pages' showing and hiding from now on.
    RowViews(const RowGrid& grid, const ViewControls& controls, QObject* parent = nullptr);

    // Toggles the view; a lines or reports page shown changes to the other view's page.
    void ViewBtnClick(bool& perRowView);

    void TabSheet2Show();
    void TabSheet3Show();
    void TabSheet6Show();
    void TabSheet6Hide();
    void TabSheet7Show();
    void TabSheet7Hide();

    void ShowLineRow(QWidget* sheet, int row);
    void ReturnLineRow(int row);
    void ShowReportRow(QWidget* sheet, int row);
    void ReturnReportRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The per-row sub-page's show or hide handler: row 1..15, or 0 for no sub-page.
    void showRowSheet(QWidget* sheet);
    void hideRowSheet(QWidget* sheet);
    int rowOfSheet(const QWidget* sheet) const;

    const RowGrid& grid_;
    ViewControls c_;
};
