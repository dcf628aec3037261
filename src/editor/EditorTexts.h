// The user-visible texts of the editor, each written once.
#pragma once

#include <QString>

namespace texts
{
inline const QString IncompleteInput = QStringLiteral("Wpisz wszystkie cyfry lub wciśnij Esc");
inline const QString WarningTitle = QStringLiteral("Ostrzeżenie");
inline const QString GprsFirst = QStringLiteral("Najpierw  należy wyłączyć  \"Tor GPRS\"");
inline const QString DelayUnit = QStringLiteral("* 10 ms");
} // namespace texts
