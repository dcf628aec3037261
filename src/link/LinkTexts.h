// The user-visible texts of the terminal link, each written once.
#pragma once

#include <QString>

namespace texts
{
inline const QString ErrorTitle = QStringLiteral("Błąd");
inline const QString NoCommunication =
    QStringLiteral("Brak komunikacji z terminalem lub błędny kod   ");
inline const QString ConnectButton = QStringLiteral(" ZP połącz ");
inline const QString ConnectHint = QStringLiteral("Połącz zdalny terminal");
inline const QString DisconnectButton = QStringLiteral("ZP rozłącz");
inline const QString DisconnectHint = QStringLiteral("Rozłącz zdalny terminal");
// Why a port would not open, shown in the status bar after "Błąd połączenia RS".
inline const QString PortOpenFailed = QStringLiteral("Nie można otworzyć portu %1: %2");
inline const QString NoSuchDevice = QStringLiteral("brak urządzenia %1");
inline const QString PortNotPermitted =
    QStringLiteral("%1 jest zajęty lub brak uprawnień (właściciel %2, grupa %3, tryb %4); "
                   "dodaj użytkownika do grupy %3");
} // namespace texts
