// Which fields can be edited: the transmission-path switches and the modem type govern the GPRS
// and SMS pages and every row's path flags; a row's activity box governs the rest of its row.
#pragma once

#include <QColor>

#include "editor/RowGrid.h"

class QCheckBox;
class QWidget;
class RadioGroup;

// The active colour of a row's RestoreCode field.
inline const QColor ActiveRowColour(187, 253, 187);

// The switches and the groups they govern, all on the main window.
struct PathControls {
    QCheckBox* opc1_0;        // "Tor SMS"
    QCheckBox* opc1_1;        // "Tor GPRS"
    QCheckBox* opc1_2;        // "Tel. komórk."
    RadioGroup* ModemType_RG; // 0 "Enfora", 1 "Simcom"
    QWidget* ParametryStBazowejGB;
    QWidget* ParametryOgolneSMSGB;
    QWidget* TabSheet4; // the GPRS page
    QWidget* ParametryOgolneGB;
    QWidget* RozkazyUprTelGB;
    QWidget* ParametryTelKomGB;
};

// Sets the enabled state of every control placed directly in the container (not deeper).
void EnableChildren(QWidget& container, bool on);

class DependentEnabling
{
public:
    DependentEnabling(const RowGrid& grid, const PathControls& paths);

    void opc1_0Click();
    void opc1_1Click();
    // With an "Enfora" modem the phone path cannot be on together with GPRS: warns and
    // switches it off.
    void opc1_2Click();
    void ModemType_RGClick();

    // The activity box of a line row / a report row changed.
    void LineRowClick(QCheckBox& box);
    void ReportRowClick(QCheckBox& box);

    // restricted: the row's own path set applies as well as the switches.
    void RefreshRowPaths(int row, bool restricted);
    void EnableMessagePanel(QWidget* panel, int row);
    void RefreshRowDependents(const QWidget* panel, bool restricted);
    void RefreshLineRows();
    void RefreshReportRows();

private:
    void setRowActive(QCheckBox& box, int kind);
    void refreshAllRowPaths();
    bool enfora() const;

    const RowGrid& grid_;
    PathControls paths_;
};
