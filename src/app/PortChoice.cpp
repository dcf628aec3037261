#include "app/PortChoice.h"

#include "app/AppTexts.h"
#include "link/TComPort.h"

namespace ports
{

QString name(int port)
{
    return QStringLiteral("COM%1").arg(port);
}

QString menuItemName(int port)
{
    return QStringLiteral("COM%11").arg(port);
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
