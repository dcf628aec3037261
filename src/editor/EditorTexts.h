// The user-visible texts of the editor, each written once.
#pragma once

#include <QString>

namespace texts
{
inline const QString IncompleteInput = QStringLiteral("Wpisz wszystkie cyfry lub wciśnij Esc");
} // namespace texts
