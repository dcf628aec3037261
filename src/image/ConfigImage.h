// A copy of a terminal's 1024 configuration cells: the editor's, a file's, a scratch one.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

#include "image/CellMap.h"

class ConfigImage
{
public:
    using Cells = std::array<std::uint8_t, cellmap::CellCount>;

    // Throws std::out_of_range for an address outside 0..1023.
    std::uint8_t cell(int address) const;
    void setCell(int address, int value); // stores the low 8 bits

    void fill(std::uint8_t value);
    // Replaces all cells; false (and nothing changed) unless bytes holds at least 1024 bytes.
    bool replace(const QByteArray& bytes);
    QByteArray bytes() const;
    const Cells& cells() const { return cells_; }

private:
    Cells cells_{};
};

// Throws std::out_of_range naming the address when it lies outside the cell memory.
void checkCellAddress(int address);
