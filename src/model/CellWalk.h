// The fixed order in which a section's cells are read from and written to a terminal, walked
// from the field table over any port with `int read(int address)` (0..255, or negative on
// failure) and `int write(int address, int value)` (0, or negative).
#pragma once

#include <functional>

#include "model/Configuration.h"
#include "model/FieldTable.h"

namespace model
{

// What a walk does to one cell: read (value < 0) or write value. The cell's value or 0, or a
// negative failure.
using CellVisit = std::function<int(int address, int value)>;

// Reads the section's cells in their order; `known` gives a cell already read (a row's activity
// decides whether its parameters are read). 0, or the first failure that ends the section.
int walkRead(const Section& section, const CellVisit& visit,
             const std::function<int(int address)>& known);
// Which cells of an inactive row a write visits: none, as the editor writes them; or the ones a
// read always reads, so that writing back what a read gave restores every cell it took.
enum class InactiveRows { Skipped, AsRead };

// Writes the configuration's cells of the section in their order: 0, or the first failure. A
// compact text's cells as far as the configuration keeps them, or as the editor writes them.
int walkWrite(const Section& section, const Configuration& config, const CellVisit& visit,
              Extent extent = Extent::Kept, InactiveRows rows = InactiveRows::Skipped);

// The walks on a port type: a read of a cell stores it into `into`.
template <class Port, class CellArray>
int readSection(const Section& section, Port& port, CellArray& into)
{
    return walkRead(
        section,
        [&](int address, int) {
            const int value = port.read(address);
            if (value >= 0) into[std::size_t(address)] = static_cast<std::uint8_t>(value);
            return value;
        },
        [&](int address) { return int(into[std::size_t(address)]); });
}

template <class Port>
int writeSection(const Section& section, const Configuration& config, Port& port,
                 InactiveRows rows = InactiveRows::Skipped)
{
    return walkWrite(
        section, config, [&](int address, int value) { return port.write(address, value); },
        Extent::Kept, rows);
}

} // namespace model
