#include "cli/Compare.h"
#include "base/Messages.h"

#include "base/Prompts.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "image/CellMap.h"

void decodeOrFail(Workbench& bench, const QByteArray& cells, const QString& name)
{
    if (bench.decode(cells, name) == 0) return;
    const auto* console = dynamic_cast<const ConsolePrompts*>(&prompts());
    const QString why = console ? console->lastError : QString();
    throw CommandFailure(UsageOrFile, texts::CliNotAConfiguration.arg(name, why));
}

Comparison compareConfigurations(Workbench& bench, const QByteArray& a, const QString& aName,
                                 const QByteArray& b, const QString& bName)
{
    decodeOrFail(bench, a, aName);
    const FieldStates as = bench.states();
    const std::vector<bool> aWritten = bench.writtenCells();
    decodeOrFail(bench, b, bName);
    const FieldStates bs = bench.states();
    const std::vector<bool> bWritten = bench.writtenCells();

    Comparison out{a, b, {}, {}, {}};
    const auto& fields = bench.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field that neither configuration stores holds no value of theirs.
        if ((as[i].stored || bs[i].stored) && as[i].value != bs[i].value)
            out.fields.push_back({&fields[i], as[i], bs[i]});
    }
    for (int c = 0; c < cellmap::CellCount; ++c) {
        if (a[c] == b[c]) continue;
        const auto at = std::size_t(c);
        if (!aWritten[at] && !bWritten[at])
            out.uncoveredCells.push_back(c);
        else if (out.fields.empty())
            out.hiddenCells.push_back(c);
    }
    return out;
}
