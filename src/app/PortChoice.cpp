/*
 * Derives the port texts from one COMn pattern, so number() and menuItemName() follow name().
 */
#include "app/PortChoice.h"

#include "base/Messages.h"
#include "link/TComPort.h"

namespace ports
{

QString name(int port)
{
    return QStringLiteral("COM%1").arg(port);
}

int number(const QString& name)
{
    // The match is exact and case-sensitive: "com3" and "COM03" fall through to 0, which no port
    // uses.
    for (int port = First; port <= Last; ++port)
        if (name == ports::name(port)) return port;
    return 0;
}

QString menuItemName(int port)
{
    return ports::name(port) + QLatin1Char('1');
}

QString caption(const QString& portName)
{
    return texts::PortCaption.arg(portName);
}

QString deviceMessage(const QString& portName)
{
    return texts::PortDevice.arg(portName, TComPort::resolveDevice(portName));
}

} // namespace ports
