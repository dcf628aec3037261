// Which line a port's name opens: a network serial server's for rfc2217:// and socket:// names,
// the system's serial port for any other.

#include "base/Messages.h"
#include "link/EComPort.h"
#include "link/NetworkLine.h"
#include "link/TComPort.h"
#include "link/TerminalLink.h"

TComPort::TComPort() = default;

TComPort::~TComPort()
{
    // The port may go before its link does, so the link is told first and stops using a port that
    // no longer exists.
    if (link_) link_->forget(*this);
    // From a destructor this runs TComPort's own close(), even when a derived class overrides it.
    close();
}

void TComPort::open()
{
    // A network line left from an earlier name would still take every read and write, since
    // network_ being set is what picks the path.
    close();
    if (isNetworkPortName(port_))
        openNetwork();
    else
        openSerial();
}

void TComPort::openNetwork()
{
    const std::optional<NetworkAddress> address = parseNetworkAddress(port_);
    if (!address)
        throw EComPort(texts::PortOpenFailed.arg(port_, texts::NetworkAddressInvalid.arg(port_))
                           .toStdString());
    auto line = std::make_unique<NetworkLine>(*address);
    if (const std::optional<QString> why = line->open(waitHook_))
        throw EComPort(texts::PortOpenFailed.arg(port_, *why).toStdString());
    // Kept only once it is open: when either throw above leaves the function, network_ stays null
    // and connected() asks the serial port.
    network_ = std::move(line);
}

void TComPort::close()
{
    network_.reset(); // its line closes as it goes
    closeSerial();
}

bool TComPort::connected() const
{
    return network_ ? network_->connected() : serialConnected();
}

int TComPort::read(char* buffer, int count)
{
    if (!network_) return readSerial(buffer, count);
    const int got = network_->read(buffer, count, readTimeoutMs_, waitHook_);
    if (got < 0) failNetwork(texts::PortReadFailed);
    return got;
}

int TComPort::write(const char* buffer, int count)
{
    if (!network_) return writeSerial(buffer, count);
    // The time allowed grows with the count: by default 10 bytes get 10 * 1000 + 100 = 10100 ms.
    const int taken = network_->write(buffer, count, writeTimeoutMs(count));
    if (taken < 0) failNetwork(texts::PortWriteFailed);
    return taken;
}

void TComPort::discardInput()
{
    if (network_)
        network_->discardInput();
    else if (serialConnected())
        discardSerialInput();
}

void TComPort::failInUse(const QString& message)
{
    close();
    if (failureListener_) failureListener_();
    throw EComPort(message.toStdString());
}

void TComPort::failNetwork(const QString& failure)
{
    // Call this only while network_ is set, as raise() closes the port and so destroys the line.
    raise(failure, port_, network_->errorText());
}

void TComPort::raise(const QString& failure, const QString& named, const QString& detail)
{
    close();
    if (failureListener_) failureListener_();
    // Both values go in with one arg() call, so a "%2" inside a port name is not taken for a place
    // marker.
    throw EComPort(failure.arg(named, detail).toStdString());
}
