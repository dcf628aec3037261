// The only way section routines reach a cell: the ConfigImage in ImageMode, the terminal otherwise.
#pragma once

// 0..255, or -1 (failure) / -2 (the terminal refused).
int readCell(int address);
// 0, or -1 (failure) / -2 (the terminal refused). Only the low 8 bits of value are stored.
int writeCell(int address, int value);

#include <functional>

class CellPort;
class TerminalLink;

// readCell and writeCell as a port, for the drivers that still follow ImageMode.
CellPort& processCells();

// Told of every cell access that succeeds (address, true for a write) while it lives; the
// newest one is told, and the one before it again once it is gone.
class ScopedCellObserver
{
public:
    using Observer = std::function<void(int address, bool write)>;
    explicit ScopedCellObserver(Observer observer);
    ~ScopedCellObserver();
    ScopedCellObserver(const ScopedCellObserver&) = delete;
    ScopedCellObserver& operator=(const ScopedCellObserver&) = delete;

    void notify(int address, bool write) const;

private:
    Observer observer_;
    const ScopedCellObserver* previous_;
};

// Makes a link the terminal that readCell and writeCell reach outside ImageMode, for the guard's
// lifetime. Without one such a cell access raises EComPort.
class ScopedCellTerminal
{
public:
    explicit ScopedCellTerminal(TerminalLink& link);
    ~ScopedCellTerminal();
    ScopedCellTerminal(const ScopedCellTerminal&) = delete;
    ScopedCellTerminal& operator=(const ScopedCellTerminal&) = delete;

private:
    TerminalLink* previous_;
};
