// The one table of the program's user-visible texts: identifier, kind, text, one row each.
// Read only through base/Messages.h, which turns each row into an entry of the catalogue.
// Texts are UTF-8 and byte for byte as shown: every space counts.
// clang-format off

// The titles of the message boxes, one per kind of message.
QB7_TEXT(ErrorTitle,          Title,       "Błąd")
QB7_TEXT(InformationTitle,    Title,       "Informacja")
QB7_TEXT(WarningTitle,        Title,       "Ostrzeżenie")
QB7_TEXT(QuestionTitle,       Title,       "Pytanie")

// Message boxes of the terminal link.
QB7_TEXT(NoCommunication,     Error,       "Brak komunikacji z terminalem lub błędny kod   ")

// Message boxes of the failure handler.
QB7_TEXT(IncompleteInput,     Error,       "Wpisz wszystkie cyfry lub wciśnij Esc")
QB7_TEXT(RangeError,          Error,       "Błąd zakresu")
QB7_TEXT(SerialPortError,     Error,       "Błąd połączenia RS")
QB7_TEXT(UnknownFailure,      Exception,   "Nieznany błąd programu")
QB7_TEXT(NotAnInteger,        Exception,   "'%1' nie jest poprawną liczbą całkowitą")

// Message boxes of the read and program runs.
QB7_TEXT(ConnectingToTerminal, Information, "Trwa łączenie z terminalem")
QB7_TEXT(ReadFailed10,        Error,       "Błąd wczytania sekcji 10")
QB7_TEXT(ReadFailed20,        Error,       "Błąd wczytania sekcji 20 lub 30")
QB7_TEXT(ReadFailed40,        Error,       "Błąd wczytania sekcji 40")
QB7_TEXT(ReadFailed50,        Error,       "Błąd wczytania sekcji 50")
QB7_TEXT(ReadFailed60,        Error,       "Błąd wczytania sekcji 60")
QB7_TEXT(ProgramFailed10,     Error,       "Błąd programowania sekcji 10")
QB7_TEXT(ProgramFailed20,     Error,       "Błąd programowania sekcji 20 lub 30")
QB7_TEXT(ProgramFailed40,     Error,       "Błąd programowania sekcji 40")
QB7_TEXT(ProgramFailed50,     Error,       "Błąd programowania sekcji 50")
QB7_TEXT(ProgramFailed60,     Error,       "Błąd programowania sekcji 60")
QB7_TEXT(ReadDone,            Information, "Zakończono odczyt terminala")
QB7_TEXT(ProgramDone,         Information, "Zakończono programowanie terminala")

// Message boxes of the files.
QB7_TEXT(FileReadError,       Error,       "Błąd odczytu pliku")
QB7_TEXT(FileWriteError,      Error,       "Błąd zapisu pliku")

// Message boxes of the editor.
QB7_TEXT(GprsFirst,           Warning,     "Najpierw  należy wyłączyć  \"Tor GPRS\"")

// The main window: caption, labels, buttons, hints.
QB7_TEXT(InitialCaption,      Caption,     "Programator Kelvaro  ")
QB7_TEXT(PortCaption,         Caption,     "Programator QB7         ( %1 )")
QB7_TEXT(ModelLabel,          Label,       "Kelvaro QB7")
QB7_TEXT(FileLabel,           Label,       "Dane z pliku %1")
QB7_TEXT(VersionLabel,        Label,       "Wersja v.%1.%2%3 w.%4%5")
QB7_TEXT(VersionReadFailed,   Label,       "Błąd odczytu wersji")
QB7_TEXT(DelayUnit,           Label,       "* 10 ms")
QB7_TEXT(ConnectButton,       Button,      " ZP połącz ")
QB7_TEXT(DisconnectButton,    Button,      "ZP rozłącz")
QB7_TEXT(OpenHint,            Hint,        "Otwórz program")
QB7_TEXT(SaveHint,            Hint,        "Zapisz program")
QB7_TEXT(ReadHint,            Hint,        "Odczytaj terminal")
QB7_TEXT(ProgramHint,         Hint,        "Programowanie terminala")
QB7_TEXT(ConnectHint,         Hint,        "Połącz zdalny terminal")
QB7_TEXT(DisconnectHint,      Hint,        "Rozłącz zdalny terminal")

// The status bar: the device a port resolved to, and why a port would not open (shown after
// "Błąd połączenia RS").
QB7_TEXT(PortDevice,          Status,      "Port %1: urządzenie %2")
QB7_TEXT(PortOpenFailed,      Status,      "Nie można otworzyć portu %1: %2")
QB7_TEXT(NoSuchDevice,        Status,      "brak urządzenia %1")
QB7_TEXT(PortNotPermitted,    Status,      "%1 jest zajęty lub brak uprawnień (właściciel %2, grupa %3, tryb %4); "
                                           "dodaj użytkownika do grupy %3")

// The file dialogs. The filter is "Plik terminala (*.qb7) |*.qb7|Wszystkie pliki|*.*" in the
// file dialog's own notation.
QB7_TEXT(OpenDialogTitle,     FileDialog,  "Otwieranie")
QB7_TEXT(SaveDialogTitle,     FileDialog,  "Zapisywanie")
QB7_TEXT(ConfigFileFilter,    FileFilter,  "Plik terminala (*.qb7);;Wszystkie pliki (*)")
QB7_TEXT(ConfigFileSuffix,    FileFilter,  "qb7")

// The programmer's own command line.
QB7_TEXT(Usage,               Usage,
    "Użycie: qb7-programmer [--trace PLIK]\n"
    "Programator terminala QB7. Ustawienia są w pliku prog_qb7.cfg w folderze, z którego\n"
    "program uruchomiono.\n"
    "\n"
    "  --help               ten opis\n"
    "  --trace PLIK         zapisuje do PLIKU każdą wymianę z terminalem: czas w ms, bajty\n"
    "                       w obie strony i ich znaczenie (kod dostępu zamaskowany)\n"
    "  --exit-when-shown    do pomiarów: wypisuje \"shown\", gdy okno główne jest pokazane,\n"
    "                       i kończy pracę\n")
QB7_TEXT(TraceOpenFailed,     Console,     "Nie można zapisać pliku %1: %2\n")
QB7_TEXT(TraceNeedsFile,      Console,     "Opcja --trace wymaga nazwy pliku\n")

// clang-format on
