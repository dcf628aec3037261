#include "app/Comparison.h"

#include "image/CellMap.h"

bool fieldDiffers(const FieldState& a, const FieldState& b)
{
    return (a.stored || b.stored) && a.value != b.value;
}

std::vector<FieldDifference> fieldDifferences(const std::vector<CatalogueField>& fields,
                                              const FieldStates& a, const FieldStates& b)
{
    std::vector<FieldDifference> out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fieldDiffers(a[i], b[i])) out.push_back({&fields[i], a[i], b[i]});
    return out;
}

ConfigSnapshot snapshotOf(Workbench& bench, const QByteArray& cells)
{
    return {cells, bench.states(), bench.writtenCells()};
}

Comparison compareSnapshots(const std::vector<CatalogueField>& fields, const ConfigSnapshot& a,
                            const ConfigSnapshot& b)
{
    Comparison out{a.cells, b.cells, fieldDifferences(fields, a.states, b.states), {}, {}};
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

std::optional<Comparison> compareDecoded(Workbench& bench, const QByteArray& a,
                                         const QString& aName, const QByteArray& b,
                                         const QString& bName)
{
    if (bench.decode(a, aName) != 0) return std::nullopt;
    const ConfigSnapshot as = snapshotOf(bench, a);
    if (bench.decode(b, bName) != 0) return std::nullopt;
    const ConfigSnapshot bs = snapshotOf(bench, b);
    return compareSnapshots(bench.fields(), as, bs);
}
