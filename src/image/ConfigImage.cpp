/*
 * Keeps the cells in a fixed array of unsigned bytes; access to one cell passes a range check that
 * throws, while whole images are exchanged as QByteArray.
 */
#include "image/ConfigImage.h"

#include <stdexcept>
#include <string>

void checkCellAddress(int address)
{
    if (address < 0 || address >= cellmap::CellCount)
        throw std::out_of_range("cell address " + std::to_string(address) + " outside 0..1023");
}

std::uint8_t ConfigImage::cell(int address) const
{
    checkCellAddress(address);
    return cells_[static_cast<std::size_t>(address)];
}

void ConfigImage::setCell(int address, int value)
{
    checkCellAddress(address);
    // The mask wraps the value: 256 is stored as 0, -1 as 255.
    cells_[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(value & 0xFF);
}

void ConfigImage::fill(std::uint8_t value)
{
    cells_.fill(value);
}

bool ConfigImage::replace(const QByteArray& bytes)
{
    if (bytes.size() < cellmap::CellCount) return false;
    for (int i = 0; i < cellmap::CellCount; ++i)
        cells_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return true;
}

QByteArray ConfigImage::bytes() const
{
    // The explicit length copies cells that hold zero instead of ending at the first one.
    return QByteArray(reinterpret_cast<const char*>(cells_.data()), cellmap::CellCount);
}
