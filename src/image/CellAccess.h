// The only way section routines reach a cell: the ConfigImage in ImageMode, the terminal otherwise.
#pragma once

// 0..255, or -1 (failure) / -2 (the terminal refused).
int readCell(int address);
// 0, or -1 (failure) / -2 (the terminal refused). Only the low 8 bits of value are stored.
int writeCell(int address, int value);

class TerminalLink;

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
