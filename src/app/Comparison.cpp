#include "app/Comparison.h"

#include "image/CellMap.h"

ConfigSnapshot snapshotOf(Workbench& bench, const QByteArray& cells)
{
    return {cells, bench.states(), bench.writtenCells()};
}

Comparison compareSnapshots(const std::vector<CatalogueField>& fields, const ConfigSnapshot& a,
                            const ConfigSnapshot& b)
{
    Comparison out{a.cells, b.cells, {}, {}, {}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldState& as = a.states[i];
        const FieldState& bs = b.states[i];
        // A field that neither configuration stores holds no value of theirs.
        if ((as.stored || bs.stored) && as.value != bs.value)
            out.fields.push_back({&fields[i], as, bs});
    }
    for (int c = 0; c < cellmap::CellCount; ++c) {
        if (a.cells[c] == b.cells[c]) continue;
        const auto at = std::size_t(c);
        if (!a.written[at] && !b.written[at])
            out.uncoveredCells.push_back(c);
        else if (out.fields.empty())
            out.hiddenCells.push_back(c);
    }
    return out;
}
