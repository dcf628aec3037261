// The user-visible texts of the application shell, each written once.
#pragma once

#include <QString>

namespace texts
{
// An inline constant is one object shared by the source files that include this header.
// QStringLiteral lays the text out at compile time, so using it copies no characters. The two
// spaces at the end belong to the caption.
inline const QString InitialCaption = QStringLiteral("Programator Kelvaro  ");
// The inner spaces are part of the text: arg("COM1") ends it with "( COM1 )".
inline const QString PortCaption = QStringLiteral("Programator QB7         ( %1 )");
inline const QString ModelLabel = QStringLiteral("Kelvaro QB7");
// Give both values in one call, arg(a, b). With chained calls a "%2" inside the first value would
// be replaced by the second.
inline const QString PortDevice = QStringLiteral("Port %1: urządzenie %2");
inline const QString RangeError = QStringLiteral("Błąd zakresu");
inline const QString SerialPortError = QStringLiteral("Błąd połączenia RS");
inline const QString OpenHint = QStringLiteral("Otwórz program");
inline const QString SaveHint = QStringLiteral("Zapisz program");
inline const QString ReadHint = QStringLiteral("Odczytaj terminal");
inline const QString ProgramHint = QStringLiteral("Programowanie terminala");
inline const QString ReadDone = QStringLiteral("Zakończono odczyt terminala");
inline const QString ProgramDone = QStringLiteral("Zakończono programowanie terminala");
inline const QString FileReadError = QStringLiteral("Błąd odczytu pliku");
inline const QString FileWriteError = QStringLiteral("Błąd zapisu pliku");
inline const QString OpenDialogTitle = QStringLiteral("Otwieranie");
inline const QString SaveDialogTitle = QStringLiteral("Zapisywanie");
// "Plik terminala (*.qb7) |*.qb7|Wszystkie pliki|*.*" in the file dialog's own notation.
inline const QString ConfigFileFilter =
    QStringLiteral("Plik terminala (*.qb7);;Wszystkie pliki (*)");
// Without the dot, as QFileDialog expects a default suffix. It must match the *.qb7 pattern in the
// filter above.
inline const QString ConfigFileSuffix = QStringLiteral("qb7");
// The about box's version label; %1 is the program's version.
inline const QString AboutVersion = QStringLiteral("Wersja %1");
// The help window and a missing manual; %1 is the manual's file name.
inline const QString HelpTitle = QStringLiteral("Pomoc - Programator QB7");
inline const QString HelpBack = QStringLiteral("Wstecz");
inline const QString HelpForward = QStringLiteral("Dalej");
inline const QString HelpContents = QStringLiteral("Spis treści");
inline const QString ManualMissing =
    QStringLiteral("Nie znaleziono pliku pomocy %1. Zainstaluj program ponownie.");
inline const QString UnknownFailure = QStringLiteral("Nieznany błąd programu");
// Option names and the settings file's name are plain text here, so renaming one in the code means
// editing this too. The columns are aligned with spaces.
inline const QString Usage = QStringLiteral(
    "Użycie: qb7-programmer [--trace PLIK]\n"
    "Programator terminala QB7. Ustawienia są w pliku prog_qb7.cfg w folderze, z którego\n"
    "program uruchomiono.\n"
    "\n"
    "  --help               ten opis\n"
    "  --trace PLIK         zapisuje do PLIKU każdą wymianę z terminalem: czas w ms, bajty\n"
    "                       w obie strony i ich znaczenie (kod dostępu zamaskowany)\n"
    "  --exit-when-shown    do pomiarów: wypisuje \"shown\", gdy okno główne jest pokazane,\n"
    "                       i kończy pracę\n");
// Ends with its own line break, like the next text and the usage, so it can go to a stream as it
// is. A file name may contain a percent sign, so fill both places in one arg() call.
inline const QString TraceOpenFailed = QStringLiteral("Nie można zapisać pliku %1: %2\n");
inline const QString TraceNeedsFile = QStringLiteral("Opcja --trace wymaga nazwy pliku\n");
} // namespace texts
