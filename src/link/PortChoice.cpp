/*
 * Maps port numbers to COM names and back, and builds the texts shown for a port in the menu, the
 * caption and the status bar. TComPort says which device a name reaches, asked anew at each call,
 * so the texts follow devices that come and go.
 */
#include "link/PortChoice.h"

#include <QFileInfo>

#include "base/Messages.h"
#include "link/LatencyTimer.h"
#include "link/NetworkAddress.h"
#include "link/TComPort.h"

namespace ports
{

QString name(int port)
{
    return QStringLiteral("COM%1").arg(port);
}

int number(const QString& name)
{
    // Only an exact match with name() counts, so com3, COM03 and COM9 all give 0, which
    // captionName() takes as not a COM port.
    for (int port = First; port <= Last; ++port)
        if (name == ports::name(port)) return port;
    return 0;
}

QString menuItemName(int port)
{
    return ports::name(port) + QLatin1Char('1');
}

bool hasDevice(int port)
{
    return QFileInfo::exists(TComPort::resolveDevice(name(port)));
}

QString menuItemText(int port)
{
    const QString device = TComPort::resolveDevice(ports::name(port));
    return ports::name(port) + u'\t' +
           (hasDevice(port) ? device : texts::PortMenuNoDevice.arg(device));
}

QString captionName(const QString& portName)
{
    return number(portName) ? portName : TComPort::systemDevice(portName);
}

QString caption(const QString& portName)
{
    return texts::PortCaption.arg(portName);
}

QString deviceMessage(const QString& portName)
{
    // Tested first, since a network address has no device node to resolve and no latency timer to
    // read.
    if (isNetworkPortName(portName)) return texts::NetworkPortDevice.arg(portName);
    // A stable name is long; its last part (maker, model, serial number) says enough beside the
    // device it reaches.
    const QString byId = QStringLiteral("/dev/serial/by-id/");
    const QString shown = portName.startsWith(byId) ? portName.mid(byId.size()) : portName;
    const QString device = TComPort::systemDevice(portName);
    const QString advice = latencyAdvice(device);
    const QString message = texts::PortDevice.arg(shown, device);
    return advice.isEmpty() ? message : message + QStringLiteral(" – ") + advice;
}

} // namespace ports
