/*
 * Compares first by field, then by raw cell for differences no field showed. The second pass needs
 * to know which cells an editor's save would visit, and gets that from the write walk.
 */
#include "model/Comparison.h"

#include "model/CellWalk.h"

namespace model
{

std::vector<bool> writtenCells(const Configuration& config)
{
    std::vector<bool> written(cellmap::CellCount, false);
    // A dry run: the visitor marks each address and returns 0, so no walk ends early and the
    // results can be dropped.
    for (const Section& section : sections())
        (void)walkWrite(
            section, config,
            [&written](int address, int) {
                written[std::size_t(address)] = true;
                return 0;
            },
            Extent::AsTheEditorWrites);
    return written;
}

bool fieldDiffers(const FieldState& a, const FieldState& b)
{
    return (a.stored || b.stored) && a.value != b.value;
}

Comparison compare(const Configuration& a, const Configuration& b, int modemType)
{
    const std::vector<FieldState> as = describe(a, modemType);
    const std::vector<FieldState> bs = describe(b, modemType);
    Comparison out;
    for (std::size_t i = 0; i < as.size(); ++i)
        if (fieldDiffers(as[i], bs[i])) out.fields.push_back({int(i), as[i], bs[i]});
    const std::vector<bool> aWritten = writtenCells(a);
    const std::vector<bool> bWritten = writtenCells(b);
    for (int c = 0; c < cellmap::CellCount; ++c) {
        const auto at = std::size_t(c);
        if (a.cells()[at] == b.cells()[at]) continue;
        // An unwritten cell is listed even when fields differ. A written one is listed only when
        // no field does, since a field difference already shows the two as unequal.
        if (!aWritten[at] && !bWritten[at])
            out.uncoveredCells.push_back(c);
        else if (out.fields.empty())
            out.hiddenCells.push_back(c);
    }
    return out;
}

} // namespace model
