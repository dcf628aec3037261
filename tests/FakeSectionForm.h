// Test stand-in for the main window as the section routines see it: the designed face set up on a
// plain window (its masks, items and first texts) with the row grid built in its panels, but
// none of the window's own handlers. The row controls get names, so that tests can find them.
#pragma once

#include <QMainWindow>
#include <QProgressBar>
#include <memory>

#include "app/TForm1.h"
#include "editor/DependentEnabling.h"
#include "editor/RowGridBuilder.h"
#include "sections/FieldBindings.h"
#include "sections/SectionForm.h"
#include "ui_TForm1.h"

class FakeSectionForm : public SectionForm
{
public:
    FakeSectionForm()
    {
        ui.setupUi(&root);
        enabling = std::make_unique<DependentEnabling>(grid, pathControlsOf(ui));
        buildRowGrid(root, grid, *enabling);
        nameRowControls();
        bindings = std::make_unique<FieldBindings>(*this);
    }

    QProgressBar& progressBar() override { return *ui.ProgressBar1; }
    RowGrid& rowGrid() override { return grid; }
    QWidget* control(const QString& name) override { return root.findChild<QWidget*>(name); }
    const FieldBindings& fieldBindings() override { return *bindings; }

    QMainWindow root;
    Ui::TForm1 ui;
    RowGrid grid;
    std::unique_ptr<DependentEnabling> enabling;
    std::unique_ptr<FieldBindings> bindings;

private:
    // By column and row ("DelayTime3", "PathFlags2.0.3" for group, number, row).
    void nameRowControls()
    {
        for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
            const auto name = [r](QObject* control, const char* column) {
                control->setObjectName(QString::fromLatin1(column) + QString::number(r));
            };
            name(grid.ActiveFlag[r], "ActiveFlag");
            name(grid.LevelChoice[r], "LevelChoice");
            name(grid.DelayTime[r], "DelayTime");
            name(grid.SecondTime[r], "SecondTime");
            name(grid.SubsystemNumber[r], "SubsystemNumber");
            name(grid.AlarmCode[r], "AlarmCode");
            name(grid.RestoreCode[r], "RestoreCode");
            if (RowGrid::isLine(r)) {
                name(grid.alarmText(r), "AlarmText");
                name(grid.restoreText(r), "RestoreText");
            }
            for (int g = 0; g < RowGrid::PathGroups; ++g)
                for (int b = 0; b < RowGrid::PathNumbers; ++b)
                    grid.PathFlags[g][b][r]->setObjectName(
                        QStringLiteral("PathFlags%1.%2.%3").arg(g).arg(b).arg(r));
        }
    }
};
