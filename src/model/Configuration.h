// A configuration as a value: the cells its fields cover, read and written through the field
// table. Decoding keeps every byte as it stands (a byte no list item shows too), so encoding a
// decoded configuration gives back every cell a field covers.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

#include "image/CellMap.h"

namespace model
{

using Cells = std::array<std::uint8_t, cellmap::CellCount>;

class Configuration
{
public:
    // A configuration whose every cell is 0.
    Configuration() = default;

    static Configuration decode(const Cells& cells);
    // Raises std::invalid_argument unless bytes holds exactly 1024 bytes.
    static Configuration decode(const QByteArray& bytes);
    // Base with every cell this configuration's stored fields cover, written as a terminal
    // would be programmed; the cells no field covers (and an inactive row's) keep base's bytes.
    [[nodiscard]] Cells encode(const Cells& base) const;
    [[nodiscard]] QByteArray encode(const QByteArray& base) const;

    // False for a row's parameter while its row is inactive: not stored, not compared.
    [[nodiscard]] bool stored(int field) const;
    // The field's value as its cells hold it: a flag as one byte 0 or 1, a text up to its end.
    [[nodiscard]] QByteArray value(int field) const;

    const Cells& cells() const { return cells_; }
    // The byte at a cell address.
    [[nodiscard]] int byte(int address) const { return cells_.at(std::size_t(address)); }
    // Only the low 8 bits are stored.
    void setCell(int address, int value) { cells_.at(std::size_t(address)) = std::uint8_t(value); }

    friend bool operator==(const Configuration& a, const Configuration& b);

private:
    Cells cells_{};
};

// The fields, in the table's order, that differ between the two: a field stored in one and not
// in the other, or stored in both with another value.
std::vector<int> differingFields(const Configuration& a, const Configuration& b);

// Which cells of a compact text count: up to its end byte, as a configuration keeps them; or as
// many as the editor writes when it shows the text (its characters but spaces, then the end byte).
enum class Extent { Kept, AsTheEditorWrites };

// The cells a field covers in this configuration.
std::vector<int> coveredCells(const Configuration& config, int field, Extent extent = Extent::Kept);

} // namespace model
