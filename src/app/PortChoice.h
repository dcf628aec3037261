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
// "Programator QB7         ( COM3 )".
QString caption(const QString& portName);
// What the status bar says about the device a port name resolves to.
QString deviceMessage(const QString& portName);

} // namespace ports
