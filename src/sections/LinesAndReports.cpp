#include "sections/LinesAndReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <utility>

#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "image/CellMap.h"
#include "sections/FieldSteps.h"
#include "sections/SectionForm.h"

namespace cells = cellmap::rows;

namespace
{

// The number columns of a row that only an active row carries, in their order.
std::array<std::pair<QLineEdit*, int>, 4> parameterColumns(const RowGrid& g, int r)
{
    return {{{g.LevelChoice[r]->lineEdit(), cells::Level},
             {g.DelayTime[r], cells::Delay},
             {g.SecondTime[r], cells::SecondTime},
             {g.SubsystemNumber[r]->lineEdit(), cells::Subsystem}}};
}

// The path-flag table of each group: SMS, GPRS, phones.
constexpr std::array<int, RowGrid::PathGroups> PathTables{cells::SmsPathFlags, cells::GprsPathFlags,
                                                          cells::PhonePathFlags};

FieldStep pathGroup(const RowGrid& g, int group, int r)
{
    const auto& flags = g.PathFlags[group];
    return steps::flagTriple(cells::rowCell(PathTables[group], r), *flags[0][r], *flags[1][r],
                             *flags[2][r]);
}

FieldSteps sectionSteps(EditorSectionForm& form)
{
    using namespace steps;
    const RowGrid& g = form.rowGrid();
    const LinesAndReportsFields f = form.linesAndReportsFields();
    QProgressBar& bar = form.progressBar();
    FieldSteps s;

    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        const QCheckBox& active = *g.ActiveFlag[r];
        s.push_back(progress(bar, ParametersProgress + r));
        s.push_back(nonZeroFlag(*g.ActiveFlag[r], cells::rowCell(cells::Active, r)));
        for (const auto& [field, first] : parameterColumns(g, r))
            s.push_back(whenChecked(active, decimalByte(*field, cells::rowCell(first, r))));
    }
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
        s.push_back(progress(bar, TextsProgress + text++));
        s.push_back(messageText(*g.alarmText(line), cells::alarmText(line)));
    }
    for (int line = RowGrid::FirstRow; line <= RowGrid::LastLine; ++line) {
        s.push_back(progress(bar, TextsProgress + text++));
        s.push_back(messageText(*g.restoreText(line), cells::restoreText(line)));
    }
    s.push_back(flagTriple(cells::SmsBasesInUse, f.baz_sms1_CB, f.baz_sms2_CB, f.baz_sms3_CB));
    s.push_back(flagTriple(cells::GprsBasesInUse, f.baz_gprs1_CB, f.baz_gprs2_CB, f.baz_gprs3_CB));
    s.push_back(flagTriple(cells::PhonesInUse, f.baz_tel1_CB, f.baz_tel2_CB, f.baz_tel3_CB));
    // Path flags are read for every row but written only for active ones.
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        s.push_back(progress(bar, PathsProgress + r));
        for (int group = 0; group < RowGrid::PathGroups; ++group)
            s.push_back(writtenWhenChecked(*g.ActiveFlag[r], pathGroup(g, group, r)));
    }
    int limit = cells::RateLimits.start;
    for (QLineEdit* field : {&f.lim_a, &f.lim_ta, &f.lim_s, &f.lim_ts})
        s.push_back(bcdByte(*field, limit++));
    return s;
}

} // namespace

int readLinesAndReports(EditorSectionForm& form)
{
    return runReads(sectionSteps(form));
}

int writeLinesAndReports(EditorSectionForm& form)
{
    return runWrites(sectionSteps(form));
}

int readFlagTriple(int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third)
{
    return steps::flagTriple(cell, first, second, third).read();
}

int writeFlagTriple(int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third)
{
    return steps::flagTriple(cell, first, second, third).write();
}
