#include "image/CellAccess.h"

#include "image/ConfigImage.h"
#include "link/EComPort.h"
#include "link/TerminalLink.h"

namespace
{

// The terminal's status byte as a cell-access result.
int statusResult(int status, int accepted)
{
    if (status == frames::StatusAccepted) return accepted;
    return status == frames::StatusRefused ? -2 : -1;
}

TerminalLink& cellTerminal()
{
    TerminalLink* link = configImage().terminal();
    if (!link) throw EComPort("no terminal is attached to the cells");
    return *link;
}

} // namespace

ScopedCellTerminal::ScopedCellTerminal(TerminalLink& link) : previous_(configImage().terminal())
{
    configImage().setTerminal(&link);
}

ScopedCellTerminal::~ScopedCellTerminal()
{
    configImage().setTerminal(previous_);
}

ScopedCellObserver::ScopedCellObserver(Observer observer)
    : observer_(std::move(observer)), previous_(configImage().observer())
{
    configImage().setObserver(this);
}

ScopedCellObserver::~ScopedCellObserver()
{
    configImage().setObserver(previous_);
}

void ScopedCellObserver::notify(int address, bool write) const
{
    observer_(address, write);
}

namespace
{

// The result of an access, told to the observer when it succeeded.
int observed(int address, bool write, int result)
{
    if (const ScopedCellObserver* o = configImage().observer(); o && result >= 0)
        o->notify(address, write);
    return result;
}

int readCellAt(int address)
{
    if (imageMode()) return configImage().cell(address);
    int value = -1;
    const int status = cellTerminal().readCellExchange(address, value);
    if (status == frames::StatusAccepted && value < 0) return -1;
    const int result = statusResult(status, value);
    if (result >= 0) configImage().setCell(address, value);
    return result;
}

int writeCellAt(int address, int value)
{
    if (imageMode()) {
        configImage().setCell(address, value);
        return 0;
    }
    return statusResult(cellTerminal().writeCellExchange(address, value), 0);
}

} // namespace

int readCell(int address)
{
    checkCellAddress(address);
    return observed(address, false, readCellAt(address));
}

int writeCell(int address, int value)
{
    checkCellAddress(address);
    return observed(address, true, writeCellAt(address, value));
}
