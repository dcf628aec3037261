// The process-wide copy of the terminal's 1024 configuration cells and the ImageMode switch.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

#include "image/CellMap.h"

class ScopedCellObserver;
class TerminalLink;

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

    // The terminal whose cells these are, reached outside ImageMode; none when detached.
    TerminalLink* terminal() const { return terminal_; }
    void setTerminal(TerminalLink* link) { terminal_ = link; }

    // Told of every cell access that succeeds; none when nobody asked.
    const ScopedCellObserver* observer() const { return observer_; }
    void setObserver(const ScopedCellObserver* observer) { observer_ = observer; }

private:
    Cells cells_{};
    TerminalLink* terminal_ = nullptr;
    const ScopedCellObserver* observer_ = nullptr;
};

ConfigImage& configImage();

bool imageMode();
void setImageMode(bool on);

// Throws std::out_of_range naming the address when it lies outside the cell memory.
void checkCellAddress(int address);
