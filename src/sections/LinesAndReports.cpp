/*
 * Binds the controls of the lines and reports to terminal cells through one table that lists the
 * fields and then the steps in running order. Single controls are named in the table, while the
 * row steps come from two functions that take the form, because they need its grid. Reading and
 * writing turn the same table into steps for the given form and differ only in the runner, so
 * moving a step changes both directions. The two flag helpers at the end bypass the table and run
 * one step on the caller's boxes.
 */
#include "sections/LinesAndReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <array>
#include <utility>

#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "image/CellMap.h"
#include "sections/FieldTable.h"
#include "sections/SectionForm.h"

namespace cells = cellmap::rows;

namespace
{

// The number columns of a row that only an active row carries, in their order.
std::array<std::pair<QLineEdit*, int>, 4> parameterColumns(const RowGrid& g, int r)
{
    // The level and subsystem combo boxes must be editable: QComboBox::lineEdit() returns null
    // otherwise, and rowSteps dereferences each pointer it gets from here.
    return {{{g.LevelChoice[r]->lineEdit(), cells::Level},
             {g.DelayTime[r], cells::Delay},
             {g.SecondTime[r], cells::SecondTime},
             {g.SubsystemNumber[r]->lineEdit(), cells::Subsystem}}};
}

// The path-flag table of each group: SMS, GPRS, phones.
constexpr std::array<int, RowGrid::PathGroups> PathTables{cells::SmsPathFlags, cells::GprsPathFlags,
                                                          cells::PhonePathFlags};

// Each row has one cell per group. The grid is indexed by group, then flag, then row, so the row's
// flags 0, 1 and 2 land in bits 0, 1 and 2 of that cell.
FieldStep pathGroup(const RowGrid& g, int group, int r)
{
    const auto& flags = g.PathFlags[group];
    return steps::flagTriple(cells::rowCell(PathTables[group], r), *flags[0][r], *flags[1][r],
                             *flags[2][r]);
}

// The rows' parameters, codes and texts, in their fixed order.
FieldSteps rowSteps(SectionForm& form)
{
    using namespace steps;
    const RowGrid& g = form.rowGrid();
    QProgressBar& bar = form.progressBar();
    FieldSteps s;
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        const QCheckBox& active = *g.ActiveFlag[r];
        // The bar positions follow on without overlap: rows 1..15 give 11..25 here and 27..41 for
        // the codes, then come 42..57 for the texts and 59..73 for the path flags.
        s.push_back(progress(bar, ParametersProgress + r));
        // This step stands before the row's parameters because they depend on the box, which a
        // read has to set first.
        s.push_back(nonZeroFlag(*g.ActiveFlag[r], cells::rowCell(cells::Active, r)));
        for (const auto& [field, first] : parameterColumns(g, r))
            s.push_back(whenChecked(active, decimalByte(*field, cells::rowCell(first, r))));
    }
    // The codes start only after the parameters of the last row, so a failure among the parameters
    // leaves all codes untouched.
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        const QCheckBox& active = *g.ActiveFlag[r];
        s.push_back(progress(bar, CodesProgress + r));
        s.push_back(
            whenChecked(active, hexByte(*g.AlarmCode[r], cells::rowCell(cells::AlarmCode, r))));
        s.push_back(
            whenChecked(active, hexByte(*g.RestoreCode[r], cells::rowCell(cells::RestoreCode, r))));
    }
    // Every line's texts, active or not: first the alarm texts, then the restore texts.
    int text = 0;
    for (int line = RowGrid::FirstRow; line <= RowGrid::LastLine; ++line) {
        // The counter runs on through both loops: eight alarm texts take 0..7 and eight restore
        // texts 8..15, so the bar does not jump back.
        s.push_back(progress(bar, TextsProgress + text++));
        s.push_back(messageText(*g.alarmText(line), cells::alarmText(line)));
    }
    for (int line = RowGrid::FirstRow; line <= RowGrid::LastLine; ++line) {
        s.push_back(progress(bar, TextsProgress + text++));
        s.push_back(messageText(*g.restoreText(line), cells::restoreText(line)));
    }
    return s;
}

// Path flags are read for every row but written only for active ones.
FieldSteps pathFlagSteps(SectionForm& form)
{
    const RowGrid& g = form.rowGrid();
    FieldSteps s;
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        s.push_back(steps::progress(form.progressBar(), PathsProgress + r));
        for (int group = 0; group < RowGrid::PathGroups; ++group)
            s.push_back(steps::writtenWhenChecked(*g.ActiveFlag[r], pathGroup(g, group, r)));
    }
    return s;
}

} // namespace

const SectionTable& linesAndReportsTable()
{
    using namespace tableSteps;
    // Built once, on the first call, and shared by later ones. It holds control names and step
    // functions, not widgets, so it is not tied to one form.
    static const SectionTable table{
        "20/30",
        {
            rowFields(),
            TableField{"lim_a"}.asNumber(),
            TableField{"lim_ta"}.asNumber(),
            TableField{"lim_s"}.asNumber(),
            TableField{"lim_ts"}.asNumber(),
            {"baz_gprs1_CB"},
            {"baz_gprs2_CB"},
            {"baz_gprs3_CB"},
            {"baz_sms1_CB"},
            {"baz_sms2_CB"},
            {"baz_sms3_CB"},
            {"baz_tel1_CB"},
            {"baz_tel2_CB"},
            {"baz_tel3_CB"},
        },
        {
            rows(rowSteps),
            flagTriple(cells::SmsBasesInUse, "baz_sms1_CB", "baz_sms2_CB", "baz_sms3_CB"),
            flagTriple(cells::GprsBasesInUse, "baz_gprs1_CB", "baz_gprs2_CB", "baz_gprs3_CB"),
            flagTriple(cells::PhonesInUse, "baz_tel1_CB", "baz_tel2_CB", "baz_tel3_CB"),
            rows(pathFlagSteps),
            bcdByte("lim_a", cells::rateLimit(1)),
            bcdByte("lim_ta", cells::rateLimit(2)),
            bcdByte("lim_s", cells::rateLimit(3)),
            bcdByte("lim_ts", cells::rateLimit(4)),
        }};
    return table;
}

int readLinesAndReports(SectionForm& form, CellPort& port)
{
    return runReads(stepsOf(linesAndReportsTable(), form), port);
}

int writeLinesAndReports(SectionForm& form, CellPort& port, CellOwners* owners)
{
    return runWrites(stepsOf(linesAndReportsTable(), form), port, owners);
}

int readFlagTriple(CellPort& port, int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third)
{
    // The boxes come straight from the caller, so neither a form nor a name lookup is needed.
    return steps::flagTriple(cell, first, second, third).read(port);
}

int writeFlagTriple(CellPort& port, int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third)
{
    return steps::flagTriple(cell, first, second, third).write(port);
}
