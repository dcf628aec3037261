/*
 * Turns a section's list of steps into single cell visits, for reading and for writing. Both walks
 * leave out steps of inactive rows and stop at a negative result from the visitor, except where a
 * read step is allowed to fail. The read walk learns where a text ends from the bytes as they
 * arrive; the write walk knows it beforehand from the configuration.
 */
#include "model/CellWalk.h"

#include "model/Configuration.h"

namespace model
{

namespace
{

// A read of this kind ends after the cell that holds its end byte.
bool endsAt(const Field& f, int value)
{
    if (f.kind == FieldKind::MessageText) return value == 0;
    if (f.kind == FieldKind::CompactText) return value == f.terminator;
    return false;
}

bool rowActive(int row, const std::function<int(int)>& cellValue)
{
    const int activity = activityField(row);
    // A row without an activity field counts as active.
    return activity < 0 || cellValue(fields()[std::size_t(activity)].cell) != 0;
}

} // namespace

int walkRead(const Section& section, const CellVisit& visit,
             const std::function<int(int address)>& known)
{
    for (const Step& step : section.steps) {
        if (step.visit == Visit::WhileActive && !rowActive(step.row, known)) continue;
        // The step's first field alone gives the cells to visit; the write walk does the same.
        const Field& f = fields()[std::size_t(step.fields.front())];
        int failure = 0;
        for (int i = 0; i < f.count; ++i) {
            const int value = visit(f.cell + i, -1);
            if (value < 0) {
                failure = value;
                break;
            }
            if (endsAt(f, value)) break;
        }
        // A failure in a ReadMayFail step drops the rest of that field's cells, and the walk goes
        // on with the next step.
        if (failure < 0 && step.visit != Visit::ReadMayFail) return failure;
    }
    return 0;
}

int walkWrite(const Section& section, const Configuration& config, const CellVisit& visit,
              Extent extent, InactiveRows rows)
{
    const auto cellValue = [&config](int address) {
        return int(config.cells()[std::size_t(address)]);
    };
    for (const Step& step : section.steps) {
        // With AsRead a WrittenWhileActive step is written even for an inactive row. A WhileActive
        // step is still skipped, because the read walk skipped it too and its cells were not
        // taken.
        const bool rowDecides =
            step.visit == Visit::WhileActive ||
            (step.visit == Visit::WrittenWhileActive && rows == InactiveRows::Skipped);
        if (rowDecides && !rowActive(step.row, cellValue)) continue;
        for (const int cell : coveredCells(config, step.fields.front(), extent)) {
            const int result = visit(cell, cellValue(cell));
            if (result < 0) return result;
        }
    }
    return 0;
}

} // namespace model
