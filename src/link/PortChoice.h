// The port choice's fixed parts: the ports COM1..COM8 of the port menu and the caption naming one.
#pragma once

#include <QString>

namespace ports
{

inline constexpr int First = 1;
inline constexpr int Last = 8;

// "COM3" for 3.
QString name(int port);
// 3 for "COM3"; 0 for a name that is none of COM1..COM8.
int number(const QString& name);
// Object name of the port's menu item: "COM31" for 3.
QString menuItemName(int port);
// Whether the device port n opens exists now (the menu and qb7 ports mark those that do not).
bool hasDevice(int port);
// "COM3\t/dev/ttyS2": the menu item of port 3 with the device it opens now beside it, marked
// "(brak urządzenia)" when there is none.
QString menuItemText(int port);
// The name the caption shows for a port: COMn as it is, a device or link as the device it reaches
// (/dev/ttyUSB0 for its /dev/serial/by-id name).
QString captionName(const QString& portName);
// "Programator QB7         ( COM3 )".
QString caption(const QString& portName);
// What the status bar says about the device a port name resolves to.
QString deviceMessage(const QString& portName);

} // namespace ports
