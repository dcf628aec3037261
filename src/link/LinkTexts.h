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
} // namespace texts
