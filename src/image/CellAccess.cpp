/*
 * Routes each cell access by the mode in force at that moment: the address is checked, throughPort
 * builds a short-lived port on the image or the terminal, and observed reports a success. The
 * terminal and observer in use are kept in the ConfigImage, where the scoped guards replace them
 * and put the previous ones back.
 */
#include "image/CellAccess.h"

#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/EComPort.h"
#include "link/TerminalLink.h"

namespace
{

TerminalLink& cellTerminal()
{
    TerminalLink* link = configImage().terminal();
    if (!link) throw EComPort("no terminal is attached to the cells");
    return *link;
}

} // namespace

// The old link is saved before the new one is set, so guards nest; they must end in reverse order
// of creation.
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
    // The image keeps this object's address, so the guard must stay in place while it is
    // registered.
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
    // A read of 0 counts as a success too; -1 and -2 go unreported.
    if (const ScopedCellObserver* o = configImage().observer(); o && result >= 0)
        o->notify(address, write);
    return result;
}

// The access through the port that ImageMode chooses.
template <typename Access> int throughPort(Access&& access)
{
    if (imageMode()) {
        ImagePort port(configImage());
        return access(port);
    }
    // Without a terminal, cellTerminal throws here, before any exchange.
    TerminalPort port(cellTerminal(), configImage());
    return access(port);
}

} // namespace

int readCell(int address)
{
    checkCellAddress(address);
    return observed(address, false,
                    throughPort([address](CellPort& port) { return port.read(address); }));
}

int writeCell(int address, int value)
{
    checkCellAddress(address);
    return observed(address, true, throughPort([address, value](CellPort& port) {
                        return port.write(address, value);
                    }));
}

namespace
{

class ProcessCells final : public CellPort
{
protected:
    int readAt(int address) override { return readCell(address); }
    int writeAt(int address, int value) override { return writeCell(address, value); }
};

} // namespace

CellPort& processCells()
{
    // One object serves all callers, so an observer set on it is told beside the scoped one.
    static ProcessCells cells;
    return cells;
}
