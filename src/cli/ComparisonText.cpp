#include "cli/ComparisonText.h"

#include "base/Messages.h"
#include "base/QuotedText.h"
#include "cli/CommandLine.h"
#include "cli/TextForm.h"
#include "model/FieldTable.h"

void printComparison(const CommandLineIo& io, const model::Comparison& c,
                     const model::Configuration& a, const model::Configuration& b,
                     const QString& aName, const QString& bName, bool listCells)
{
    const auto out = [&io](const QString& text) { io.out(text + u'\n'); };
    if (!c.fields.empty()) {
        out(texts::CliFieldsDiffer.arg(aName, bName));
        for (const model::FieldDifference& d : c.fields) {
            const model::Field& f = model::fields()[std::size_t(d.field)];
            out(QStringLiteral("  [%1] %2  %3: %4 -> %5%6")
                    .arg(f.section, f.key, captionOf(f), quotedValue(shownValue(f, d.a.value)),
                         quotedValue(shownValue(f, d.b.value)),
                         d.a.stored == d.b.stored ? stateMarks(d.a) : QString()));
        }
    }
    auto cells = [&](const std::vector<int>& list, const QString& title) {
        if (list.empty()) return;
        out(title);
        for (const int cell : list)
            out(texts::CliCellDiffers.arg(cell).arg(cellByteText(a.cells()[std::size_t(cell)]),
                                                    cellByteText(b.cells()[std::size_t(cell)])));
    };
    const std::size_t uncovered = c.uncoveredCells.size();
    if (listCells)
        cells(c.uncoveredCells, texts::CliUncoveredCells);
    else if (uncovered == 1)
        out(texts::CliUncoveredCellOne);
    else if (uncovered > 1)
        out(texts::CliUncoveredCellsMany.arg(uncovered));
    cells(c.hiddenCells, texts::CliHiddenCells);
}
