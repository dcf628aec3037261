/*
 * Checks the address, lets the derived port do the access and tells the observer of a success, so
 * ports supply only readAt and writeAt. Failures come back as negative results.
 */
#include "image/CellPort.h"

#include "image/ConfigImage.h"
#include "link/Frames.h"
#include "link/TerminalLink.h"

namespace
{

// The terminal's status byte as an access result.
int statusResult(int status, int accepted)
{
    if (status == frames::StatusAccepted) return accepted;
    return status == frames::StatusRefused ? -2 : -1;
}

} // namespace

int CellPort::read(int address)
{
    checkCellAddress(address);
    return observed(address, false, readAt(address));
}

int CellPort::write(int address, int value)
{
    checkCellAddress(address);
    return observed(address, true, writeAt(address, value));
}

int CellPort::observed(int address, bool write, int result) const
{
    if (observer_ && result >= 0) observer_(address, write);
    return result;
}

int ImagePort::readAt(int address)
{
    return image_.cell(address);
}

int ImagePort::writeAt(int address, int value)
{
    image_.setCell(address, value);
    return 0;
}

int TerminalPort::readAt(int address)
{
    int value = -1;
    const int status = link_.readCellExchange(address, value);
    // An accepted status with value still at -1 brought no cell content, so it is a failure.
    if (status == frames::StatusAccepted && value < 0) return -1;
    const int result = statusResult(status, value);
    // Only a successful read reaches the image; after -1 or -2 its old cell stays.
    if (result >= 0) image_.setCell(address, value);
    return result;
}

int TerminalPort::writeAt(int address, int value)
{
    // Acceptance becomes 0, as a write has no value to return.
    return statusResult(link_.writeCellExchange(address, value), 0);
}
