// The messages of the read and program runs, each written once.
#pragma once

#include <QString>

namespace texts
{
// Holds the Polish titles, failure messages and label patterns as shared constants, so that a text
// is changed in one place. Sections 20 and 30 share their messages because one table reads and
// writes both.
inline const QString InformationTitle = QStringLiteral("Informacja");
inline const QString ConnectingToTerminal = QStringLiteral("Trwa łączenie z terminalem");
inline const QString ReadFailed10 = QStringLiteral("Błąd wczytania sekcji 10");
inline const QString ReadFailed20 = QStringLiteral("Błąd wczytania sekcji 20 lub 30");
inline const QString ReadFailed40 = QStringLiteral("Błąd wczytania sekcji 40");
inline const QString ReadFailed50 = QStringLiteral("Błąd wczytania sekcji 50");
inline const QString ReadFailed60 = QStringLiteral("Błąd wczytania sekcji 60");
inline const QString ProgramFailed10 = QStringLiteral("Błąd programowania sekcji 10");
inline const QString ProgramFailed20 = QStringLiteral("Błąd programowania sekcji 20 lub 30");
inline const QString ProgramFailed40 = QStringLiteral("Błąd programowania sekcji 40");
inline const QString ProgramFailed50 = QStringLiteral("Błąd programowania sekcji 50");
inline const QString ProgramFailed60 = QStringLiteral("Błąd programowania sekcji 60");
// The caller fills %1 through QString::arg().
inline const QString FileLabel = QStringLiteral("Dane z pliku %1");
// Takes five single characters: 1, 2, 3, 4 and 5 give "Wersja v.1.23 w.45". A translation or
// rewording must keep all five placeholders.
inline const QString VersionLabel = QStringLiteral("Wersja v.%1.%2%3 w.%4%5");
inline const QString VersionReadFailed = QStringLiteral("Błąd odczytu wersji");
} // namespace texts
