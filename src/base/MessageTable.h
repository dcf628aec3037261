// The one table of the program's user-visible texts: identifier, kind, text, one row each.
// Read only through base/Messages.h, which turns each row into an entry of the catalogue.
// Texts are UTF-8 and byte for byte as shown: every space counts.
// clang-format off

// The titles of the message boxes, one per kind of message.
QB7_TEXT(ErrorTitle,          Title,       "Błąd")
QB7_TEXT(InformationTitle,    Title,       "Informacja")
QB7_TEXT(WarningTitle,        Title,       "Ostrzeżenie")
QB7_TEXT(QuestionTitle,       Title,       "Pytanie")

#ifdef Q_OS_WIN
// Windows only: a port another program holds, the test line without parity, and a system whose
// code page 1250 does not keep the Polish letters of the cells.
QB7_TEXT(WindowsPortBusy,     Status,      "%1 jest zajęty przez inny program lub brak dostępu")
QB7_TEXT(TestLineNotice,      Status,
    "Linia testowa bez parzystości (QB7_TEST_LINE=8N1), tylko do testów pod Wine")
QB7_TEXT(CodePageBroken,      Error,
    "Strona kodowa 1250 systemu nie zachowuje polskich liter: program nie może działać")
#endif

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

// Message boxes of help.
QB7_TEXT(ManualMissing,       Error,       "Nie znaleziono pliku pomocy %1. Zainstaluj program ponownie.")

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
QB7_TEXT(AboutVersion,        Label,       "Wersja %1")
QB7_TEXT(HelpTitle,           Caption,     "Pomoc - Programator QB7")
QB7_TEXT(HelpBack,            Button,      "Wstecz")
QB7_TEXT(HelpForward,         Button,      "Dalej")
QB7_TEXT(HelpContents,        Button,      "Spis treści")
QB7_TEXT(ConnectButton,       Button,      " ZP połącz ")
QB7_TEXT(DisconnectButton,    Button,      "ZP rozłącz")
QB7_TEXT(OpenHint,            Hint,        "Otwórz program")
QB7_TEXT(SaveHint,            Hint,        "Zapisz program")
QB7_TEXT(ReadHint,            Hint,        "Odczytaj terminal")
QB7_TEXT(ProgramHint,         Hint,        "Programowanie terminala")
QB7_TEXT(ConnectHint,         Hint,        "Połącz zdalny terminal")
QB7_TEXT(DisconnectHint,      Hint,        "Rozłącz zdalny terminal")
// What a screen reader calls the section tree, which has no label of its own.
QB7_TEXT(SectionTreeName,     Label,       "Sekcje konfiguracji")

// The parts of the fields' captions, as the form's labels, groups and boxes show them (trimmed,
// without a closing colon): page titles, group titles, field labels, row and column names. A %1
// is the number of the base, phone, programmer or line it names.
QB7_TEXT(CaptionObjectData,    FieldCaption, "Dane obiektu")
QB7_TEXT(CaptionObjectNumber,  FieldCaption, "Numer obiektu")
QB7_TEXT(CaptionInstallerCode, FieldCaption, "Kod dostępu instalatora")
QB7_TEXT(CaptionPaths,         FieldCaption, "Tory Transmisji")
QB7_TEXT(CaptionSmsPath,       FieldCaption, "Tor SMS")
QB7_TEXT(CaptionGprsPath,      FieldCaption, "Tor GPRS")
QB7_TEXT(CaptionPhonePath,     FieldCaption, "Tel. komórk.")
QB7_TEXT(CaptionWorkingMode,   FieldCaption, "Tryb pracy")
QB7_TEXT(CaptionOutputs,       FieldCaption, "Wyjścia")
QB7_TEXT(CaptionOutputTime,    FieldCaption, "Czas aktywacji WY1")
QB7_TEXT(CaptionLines,         FieldCaption, "Linie dozorowe")
QB7_TEXT(CaptionReports,       FieldCaption, "Meldunki techniczne")
QB7_TEXT(CaptionAlarmLimit,    FieldCaption, "Ilość alarmów")
QB7_TEXT(CaptionReportLimit,   FieldCaption, "Ilość meld.")
QB7_TEXT(CaptionLimitHours,    FieldCaption, "ilość godzin")
QB7_TEXT(CaptionGprs,          FieldCaption, "Tor GSM - GPRS")
QB7_TEXT(CaptionGprsBases,     FieldCaption, "Parametry Baz")
// The GPRS page spells its first base without the space.
QB7_TEXT(CaptionGprsBase1,     FieldCaption, "Baza1")
QB7_TEXT(CaptionGprsBase2,     FieldCaption, "Baza 2")
QB7_TEXT(CaptionGprsBase3,     FieldCaption, "Baza 3")
QB7_TEXT(CaptionBaseIp,        FieldCaption, "IP")
QB7_TEXT(CaptionBaseApn,       FieldCaption, "APN")
QB7_TEXT(CaptionApnNames,      FieldCaption, "Nazwy APNów")
QB7_TEXT(CaptionApn,           FieldCaption, "APN %1")
QB7_TEXT(CaptionTerminal,      FieldCaption, "Terminal")
QB7_TEXT(CaptionApnIp,         FieldCaption, "IP dla APN%1")
QB7_TEXT(CaptionMainApn,       FieldCaption, "Podstawowy APN")
QB7_TEXT(CaptionGprsGeneral,   FieldCaption, "Parametry ogólne GPRS")
QB7_TEXT(CaptionGprsAttempts,  FieldCaption, "Ilość prób wysłania meldunku")
QB7_TEXT(CaptionPingPeriod,    FieldCaption, "Okres pingów")
QB7_TEXT(CaptionSms,           FieldCaption, "Tor GSM - SMS")
QB7_TEXT(CaptionPin,           FieldCaption, "Kod PIN")
QB7_TEXT(CaptionSmsParameters, FieldCaption, "Parametry SMS")
QB7_TEXT(CaptionSmsCentre,     FieldCaption, "Nr centrum SMS")
QB7_TEXT(CaptionSmsBases,      FieldCaption, "Bazy SMS")
QB7_TEXT(CaptionSmsBase,       FieldCaption, "Baza_%1")
QB7_TEXT(CaptionUserPhones,    FieldCaption, "Telefony komórkowe użytkowników")
QB7_TEXT(CaptionUserPhone,     FieldCaption, "Tel_%1")
QB7_TEXT(CaptionSmsGeneral,    FieldCaption, "Parametry ogolne SMS")
QB7_TEXT(CaptionSmsAttempts,   FieldCaption, "Ilość prób przesłania SMSa")
QB7_TEXT(CaptionPhoneSettings, FieldCaption, "Parametry telefonów komórkowych")
QB7_TEXT(CaptionSmsTexts,      FieldCaption, "Komunikaty SMS")
QB7_TEXT(CaptionService,       FieldCaption, "Serwis")
QB7_TEXT(CaptionServicemen,    FieldCaption, "Dane serwisantów")
QB7_TEXT(CaptionProgrammer,    FieldCaption, "Programator_%1")
QB7_TEXT(CaptionServicePhone,  FieldCaption, "Telefon GSM")
QB7_TEXT(CaptionServiceIp,     FieldCaption, "Numer IP")
// The rows of lines and reports, and their columns.
QB7_TEXT(CaptionLine,          FieldCaption, "Linia %1")
QB7_TEXT(CaptionTamperRow,     FieldCaption, "Sab_Ob")
QB7_TEXT(CaptionGprsTestRow,   FieldCaption, "TO GPRS")
QB7_TEXT(CaptionSmsTestRow,    FieldCaption, "TO SMS")
QB7_TEXT(CaptionCallTestRow,   FieldCaption, "TO DZW.")
QB7_TEXT(CaptionGprsLogRow,    FieldCaption, "LogGPRS")
QB7_TEXT(CaptionBatteryRow,    FieldCaption, "Aw_Akum")
QB7_TEXT(CaptionServiceRow,    FieldCaption, "Serwis")
QB7_TEXT(CaptionLineActive,    FieldCaption, "Aktywna")
QB7_TEXT(CaptionReportActive,  FieldCaption, "Aktywny")
QB7_TEXT(CaptionLevel,         FieldCaption, "Poziom")
QB7_TEXT(CaptionDelay,         FieldCaption, "Opóźnienie")
QB7_TEXT(CaptionLineSecond,    FieldCaption, "Zwłoka")
QB7_TEXT(CaptionReportSecond,  FieldCaption, "Okres testów")
QB7_TEXT(CaptionSubsystem,     FieldCaption, "Nr pods.")
QB7_TEXT(CaptionLineCodes,     FieldCaption, "Kod alarmu/powrotu")
QB7_TEXT(CaptionReportCodes,   FieldCaption, "Kod meld./powr.")
QB7_TEXT(CaptionAlarm,         FieldCaption, "Alarm")
QB7_TEXT(CaptionRestore,       FieldCaption, "Powrót")
QB7_TEXT(CaptionGsmTexts,      FieldCaption, "Komunikaty GSM")
QB7_TEXT(CaptionPhoneColumn,   FieldCaption, "Tel. GSM")
QB7_TEXT(CaptionPathBase,      FieldCaption, "Baza %1")
QB7_TEXT(CaptionPathPhone,     FieldCaption, "Tel. %1")

// The status bar: the device a port resolved to, and why a port would not open (shown after
// "Błąd połączenia RS").
QB7_TEXT(PortDevice,          Status,      "Port %1: urządzenie %2")
QB7_TEXT(PortOpenFailed,      Status,      "Nie można otworzyć portu %1: %2")
QB7_TEXT(NoSuchDevice,        Status,      "brak urządzenia %1")

// Why a port failed while in use, in the serial port's own terms: shown in the status bar after
// "Błąd połączenia RS" and in the command line's report.
QB7_TEXT(PortReadFailed,      Diagnostic,  "read %1: %2")
QB7_TEXT(PortWriteFailed,     Diagnostic,  "write %1: %2")
QB7_TEXT(PortClosedRead,      Diagnostic,  "read on closed port %1")
QB7_TEXT(PortClosedWrite,     Diagnostic,  "write on closed port %1")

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

// The command line qb7 (in English, as its manual page): what a command reports and prints.
QB7_TEXT(CliFileShort,          Console,     "%1: shorter than the 1024 cells of a configuration")
QB7_TEXT(CliFileUnreadable,     Console,
    "%1: cannot be read (missing, not a regular file, or no permission)")
QB7_TEXT(CliFileUnwritable,     Console,     "%1: cannot be written")
// An output that would replace what is not a file of the command's own making.
QB7_TEXT(CliOutputNotRegular,   Console,
    "%1: not a regular file (a pipe, a device or a folder): qb7 writes only a regular file or a new one")
QB7_TEXT(CliOutputIsInput,      Console,
    "%1: the same file as %2, which this command reads: choose another file to write")
QB7_TEXT(CliTraceUnwritable,    Console,     "%1: cannot be written: %2")
QB7_TEXT(CliLoginOn,            Console,     "login on %1")
QB7_TEXT(CliReading,            Console,     "reading")
QB7_TEXT(CliReadingOn,          Console,     "reading the terminal on %1")
QB7_TEXT(CliProgramming,        Console,     "programming")
QB7_TEXT(CliProgrammingOn,      Console,     "programming the terminal on %1")
QB7_TEXT(CliVerifying,          Console,     "verifying")
QB7_TEXT(CliCellNotReadBack,    Console,     "verifying: cell %1 could not be read back")
QB7_TEXT(CliTerminal,           Console,     "terminal")
QB7_TEXT(CliTerminalDiffers,    Console,     "verifying: the terminal on %1 differs from %2")
QB7_TEXT(CliFieldsDiffer,       Console,     "Fields that differ (%1 -> %2):")
QB7_TEXT(CliCellDiffers,        Console,     "  cell %1: %2 -> %3")
QB7_TEXT(CliUncoveredCells,     Console,     "Cells that no field covers:")
// Without --cells the cells no field covers are counted, not listed: a terminal's dump against a
// file differs there in dozens of cells that no read or programming touches.
QB7_TEXT(CliUncoveredCellOne,   Console,     "Cells that no field covers: 1 differs (--cells lists it)")
QB7_TEXT(CliUncoveredCellsMany, Console,     "Cells that no field covers: %1 differ (--cells lists them)")
QB7_TEXT(CliHiddenCells,        Console,     "Cells that differ while every field reads the same:")
QB7_TEXT(CliReadInto,           Console,     "read the terminal on %1 into %2")
QB7_TEXT(CliReadUnlisted,       Console,
    "%1: the terminal holds %2, which no item of the list shows; the window shows no item there "
    "and its \"Zapisz\" does not keep it; the file keeps %2")
QB7_TEXT(CliReadSavedOtherwise, Console,
    "%1: cell %2 holds %3 in the terminal; the window's \"Zapisz\" would write %4; the file "
    "keeps the terminal's")
QB7_TEXT(CliReadSavedOtherwiseCells, Console,
    "%1: cells %2 hold %3 in the terminal; the window's \"Zapisz\" would write %4; the file "
    "keeps the terminal's")
QB7_TEXT(CliWindowTurnsPhonePathOff, Console,
    "%1: the GPRS path and the phone path are both on; opening it, the window (modem type "
    "\"Enfora\" in its settings) would switch the phone path off, with its warning")
QB7_TEXT(CliBackupKept,         Console,     "kept the terminal's configuration in %1")
QB7_TEXT(CliProgrammed,         Console,     "programmed the terminal on %1 from %2")
QB7_TEXT(CliVerified,           Console,     "verified: every cell written holds its value")
QB7_TEXT(CliSection,            Console,     "Section %1")
QB7_TEXT(CliTextUnreadable,     Console,     "%1: cannot be read")
QB7_TEXT(CliTextTooLong,        Console,     "%1: too long for a configuration text")
QB7_TEXT(CliNoValues,           Console,     "the text holds no value: no line key = value")
QB7_TEXT(CliImported,           Console,     "wrote %1: %2 value(s) from %3")
QB7_TEXT(CliImportFailed,       Console,     "%1: %2 error(s); nothing written")
QB7_TEXT(CliUnknownCommand,     Console,     "unknown command %1")
QB7_TEXT(CliPortFailed,         Console,     "port %1: %2: %3")
QB7_TEXT(CliNotAConfiguration,  Console,     "%1: does not read as a configuration: %2")

// Where the access code comes from.
QB7_TEXT(CliCodeFileUnreadable, Console,     "cannot read the code file %1: %2")
QB7_TEXT(CliNoAccessCode, Console,
    "no access code: set %1, use --code-file FILE, or run on a terminal to type it")
QB7_TEXT(CliEmptyAccessCode,    Console,     "the access code is empty")
QB7_TEXT(CliAccessCodePrompt,   Console,     "Access code: ")

// Reading the text form of a configuration.
QB7_TEXT(CliQuoteMissing,       Console,     "the value's closing quote is missing")
QB7_TEXT(CliUnknownEscape,      Console,     "unknown escape \\%1 (use \\\", \\\\ or \\xHH)")
QB7_TEXT(CliTextAfterQuote,     Console,     "text after the value's closing quote")
QB7_TEXT(CliNotUtf8,            Console,     "the file is not UTF-8 text")
QB7_TEXT(CliLineError,          Console,     "line %1: %2")
QB7_TEXT(CliNoKeyValue,         Console,     "expected key = value")
QB7_TEXT(CliKeyMissing,         Console,     "the key is missing before '='")
QB7_TEXT(CliKeySetAgain,        Console,     "%1: set again (first on line %2)")

// The text form of a configuration and importing it.
QB7_TEXT(CliInactiveMark,       Console,     "  [inactive]")
QB7_TEXT(CliDisabledMark,       Console,     "  [disabled]")
QB7_TEXT(CliTextHeader, Console,
    "# qb7 configuration text from %1 (UTF-8). Change the values, keep the keys;\n"
    "# then: qb7 import THIS.txt -o NEW.qb7 [--base OLD.qb7]\n")
QB7_TEXT(CliTextSection,        Console,     "\n# Section %1\n")
QB7_TEXT(CliTextHeldCells, Console,
    "\n# Cells the fields above do not show as they are: the file's byte / the byte the fields\n"
    "# write. The file's byte comes back while the fields write that byte.\n")
QB7_TEXT(CliTextUncoveredCells, Console,     "\n# Cells that no field covers (not erased)\n")
QB7_TEXT(CliKeyError,           Console,     "%1: %2: %3")
QB7_TEXT(CliNoSuchCell,         Console,     "no such cell (0..1023)")
QB7_TEXT(CliCellRange,          Console,     "a cell holds 0..255 (0xHH; a held cell 0xHH/0xHH)")
QB7_TEXT(CliUnknownKey,         Console,     "unknown key")
QB7_TEXT(CliValueRefused,       Console,     "%1 refused: %2")
QB7_TEXT(CliChangedLater,       Console,     "%1: %2: changed to %3 by the fields after it")
QB7_TEXT(CliCellOfField,        Console,
    "%1: cell.%2: a field writes this cell; set the field")

// Why a value cannot be set as typing would.
QB7_TEXT(CliCannotType,         Console,     "the character '%1' cannot be typed here")
QB7_TEXT(CliCannotTypeZero,     Console,     "the character \\x00 cannot be typed here")
QB7_TEXT(CliNotOneOf,           Console,     "not one of %1")
QB7_TEXT(CliZeroOrOne,          Console,     "must be 0 or 1")
QB7_TEXT(CliCannotSet,          Console,     "cannot be set")
QB7_TEXT(CliNotKept,            Console,     "the editor would not keep it as written")
QB7_TEXT(CliWouldMake,          Console,     "the editor would make it %1")

// The command line's help (qb7 --help, qb7 COMMAND --help) and its usage errors.
QB7_TEXT(CliUsage,              Usage,
    "Usage: qb7 COMMAND [options]\n"
    "The QB7 terminal programmer on the command line: the window's own reading, programming\n"
    "and field rules, without a window.\n\nCommands:\n")
QB7_TEXT(CliMoreHelp,           Usage,       "\n'qb7 COMMAND --help' describes one command.\n\n")
QB7_TEXT(CliCommandUsage,       Usage,       "Usage: qb7 %1 %2\n%3\nOptions:\n")
QB7_TEXT(CliExitCodes,          Usage,
    "Exit codes:\n"
    "  0  success (diff: the files are equal)\n"
    "  1  diff: the files differ; program --verify: the terminal differs\n"
    "  2  bad arguments, or a file that cannot be read, written or understood (a .qb7 file\n"
    "     that is not 1024 bytes, without --any-size)\n"
    "  3  the serial port would not open or failed\n"
    "  4  login failed: no access code, or the terminal did not take it\n"
    "  5  the terminal failed a section while reading, programming or verifying\n")
QB7_TEXT(CliReadSummary,        Usage,
    "Log in and read the terminal into a .qb7 file: every cell the read took holds the "
    "terminal's byte, the others what \"Odczyt\" then \"Zapisz\" give in the window. Where the "
    "window would save something else, each field is named with both values.")
QB7_TEXT(CliProgramSummary,     Usage,
    "Log in and program the terminal from a .qb7 file, in the window's order of cells: every "
    "cell a field covers as the file holds it, so that a file qb7 read wrote gives the terminal "
    "back every cell that read took.")
QB7_TEXT(CliShowSummary,        Usage,
    "Every field of every section in the editor's order: section, key, caption, value. "
    "[inactive] marks a field its row does not store, [disabled] one the editor greys out.")
QB7_TEXT(CliDiffSummary,        Usage,
    "The fields that differ, then the cells that differ although no field shows it. Exit "
    "0 when the files are equal, 1 when they differ, 2 on error.")
QB7_TEXT(CliExportSummary,      Usage,
    "The configuration as text on standard output: one key = \"value\" a line, the caption "
    "as a comment above it, UTF-8.")
QB7_TEXT(CliImportSummary,      Usage,
    "Make a .qb7 file from a text as export writes it. Every value is checked with the "
    "editor's own masks and rules, as typing demands: a number padded or not is the same "
    "number, a dotted address is the address, a phone may be empty; a code, PIN or phone other "
    "than the base's (or a new configuration's) must be complete. Each error names its line and "
    "key, and nothing is written while there is one.")
QB7_TEXT(CliPortOption,         Usage,
    "The terminal's port: COM1..COM8 as the window names them (the COMn links in the current "
    "folder), a device path such as /dev/ttyUSB0, a stable name from /dev/serial/by-id (whole "
    "or its last part), a detected port's short name (ttyUSB0; see qb7 ports), or a terminal on "
    "a network serial server: rfc2217://HOST:PORT (the server's port set to the terminal's line) "
    "or socket://HOST:PORT (bytes only). Default: the port in prog_qb7.cfg, else COM1, or the "
    "one USB adapter when COM1 has no device.")
QB7_TEXT(CliOutputOption,       Usage,
    "The file to write, a .qb7 file (report: a .pdf or an .html file), atomically: a failure "
    "leaves it as it was.")
QB7_TEXT(CliBaseOption,         Usage,
    "Start from this .qb7 file: fields the text leaves out keep its values, and the cells "
    "that no field covers keep its bytes (otherwise they are erased, 0xFF).")
QB7_TEXT(CliBackupOption,       Usage,
    "First read the terminal into this .qb7 file; if that fails, nothing is programmed.")
QB7_TEXT(CliVerifyOption,       Usage,
    "Afterwards read back every cell that was written and compare; differences are listed "
    "by field and the exit code is 1.")
QB7_TEXT(CliJsonOption,         Usage,       "Print the fields as a JSON array.")
QB7_TEXT(CliCodeFileOption,     Usage,
    "Read the access code from the first line of FILE. Without it the code comes from the "
    "environment variable QB7_ACCESS_CODE, else it is asked on the terminal without echo. "
    "No option takes the code itself: it would show in process listings and shell history.")
QB7_TEXT(CliTraceOption,        Usage,
    "Write every exchange with the terminal to FILE: time in ms, bytes each way in hex, and "
    "their meaning (the access code masked).")
QB7_TEXT(CliQuietOption,        Usage,       "No progress bar and no notes; errors only.")
QB7_TEXT(CliObjectNameOption,   Usage,       "The object's name in the report's head (otherwise a line to write on).")
QB7_TEXT(CliAddressOption,      Usage,       "The object's address in the report's head.")
QB7_TEXT(CliInstallerOption,    Usage,       "Who set the terminal up, in the report's head.")
QB7_TEXT(CliObjectOption,       Usage,       "list: only the entries of this object number.")
QB7_TEXT(CliNoRegisterOption,   Usage,       "Record nothing in the site register (for tests and scripts that must not).")
QB7_TEXT(CliCellsOption,        Usage,       "List each differing cell that no field covers, not only their count.")
QB7_TEXT(CliHelpOption,         Usage,       "This text.")
QB7_TEXT(CliSeeHelp,            Console,     " (qb7 --help)")
QB7_TEXT(CliNeedsCommand,       Console,     "a command is needed")
QB7_TEXT(CliNoSuchCommand,      Console,     "unknown command \"%1\"")
QB7_TEXT(CliTakes,              Console,     "qb7 %1 takes %2")
QB7_TEXT(CliNeedsOutput,        Console,     "qb7 %1 needs -o FILE")

// Files that are not 1024 bytes.
QB7_TEXT(OpenOtherSize,         Question,
    "Rozmiar pliku %1 to %2 B, a plik konfiguracji ma 1024 bajty. Otworzyć jego pierwsze "
    "1024 bajty?")
QB7_TEXT(CliFileOtherSize,      Console,
    "%1: %2 bytes, not the 1024 of a configuration (--any-size reads its first 1024)")
QB7_TEXT(CliAnySizeOption,      Usage,
    "Read a file longer than the 1024 bytes of a configuration as its first 1024 bytes; "
    "without it such a file is refused.")

// A field that does not convert.
QB7_TEXT(FieldNotConverted,      Error,       "%1: %2")
QB7_TEXT(CliFieldNotConvertedAt, Console,     "a field does not convert: %1 (%2): %3")

// IP address fields.
QB7_TEXT(IpGroupOutOfRange,     Error,       "Liczby adresu IP muszą być z zakresu 0–255")

// The connection state.
QB7_TEXT(RemoteConnectedStatus, Status,      "Połączono ze zdalnym terminalem, obiekt %1")
QB7_TEXT(RemoteRefusedStatus,   Status,      "Terminal nie połączył się z obiektem %1")
QB7_TEXT(CliAccessCodeTooLong,  Console,
    "the access code is longer than the %1 characters the login dialog takes")

// The printed configuration report ("Plik" -> "Drukuj raport…", qb7 report).
QB7_TEXT(ReportTitle,           Report,      "Raport konfiguracji terminala QB7")
QB7_TEXT(ReportObjectNumber,    Report,      "Numer obiektu")
QB7_TEXT(ReportObjectName,      Report,      "Nazwa obiektu")
QB7_TEXT(ReportObjectAddress,   Report,      "Adres obiektu")
QB7_TEXT(ReportInstaller,       Report,      "Instalator")
QB7_TEXT(ReportDate,            Report,      "Data raportu")
QB7_TEXT(ReportProgram,         Report,      "Program")
QB7_TEXT(ReportProgramVersion,  Report,      "Programator QB7, wersja %1")
QB7_TEXT(ReportTerminal,        Report,      "Terminal")
QB7_TEXT(ReportFile,            Report,      "Plik konfiguracji")
QB7_TEXT(ReportGreyNote,        Report,      "Na szaro: pola wyszarzone w edytorze.")
// A list of bases, phones or service numbers: whether each is switched on, and a phone's number
// where that is its only setting.
QB7_TEXT(ReportInUse,           Report,      "W użyciu")
QB7_TEXT(ReportNumberColumn,    Report,      "Numer")
QB7_TEXT(ReportSignatures,      Report,      "Podpisy")
QB7_TEXT(ReportInstallerSignature, Report,   "Instalator")
QB7_TEXT(ReportCustomerSignature, Report,    "Klient")
QB7_TEXT(ReportSignatureLine,   Report,      "........................................ data i podpis")
QB7_TEXT(ReportYes,             Report,      "tak")
QB7_TEXT(ReportNo,              Report,      "nie")
QB7_TEXT(ReportNoneChecked,     Report,      "brak")
QB7_TEXT(ReportEmptyValue,      Report,      "(puste)")
QB7_TEXT(ReportLineInactive,    Report,      "nieaktywna")
QB7_TEXT(ReportRowInactive,     Report,      "nieaktywny")
QB7_TEXT(ReportPage,            Report,      "Strona %1 z %2")
QB7_TEXT(ReportPrintFailed,     Error,       "Błąd drukowania raportu")
QB7_TEXT(CliReportSummary,      Usage,
    "The configuration report of a .qb7 file, to hand over at the site: A4, Polish, a head "
    "with the object's number, name and address, the installer and the date; the window's "
    "pages with their settings, the lines and reports as a table with a row each (inactive "
    "ones without their settings), the bases, phones and service numbers as small tables; the "
    "installer code masked; room for the installer's and the customer's signatures; numbered "
    "pages. -o names a .pdf or an .html file.")
QB7_TEXT(CliRegisterSummary,    Usage,
    "The site register, where every read, programming and verify is recorded by itself (in "
    "QB7_REGISTER: an SQLite file or a postgresql:// URI; else in the user's data folder). "
    "list [--object N] [--json]: the entries, newest first; show ID: one entry with its notes; "
    "get ID -o FILE.qb7: its cells as a file; diff ID [ID2|FILE]: it against another entry, a "
    "file, or the object's entry before it; import FOLDER...: .qb7 files as entries of kind "
    "file, dated by their modification time; note ID TEXT: a note beside an entry, which "
    "itself never changes; queue: the entries this computer keeps waiting for the register, and "
    "those the register refused, set aside with its reason.")
// The site register: a verify's cell that did not come back, as an entry says it; a register the
// window could not record in, said once in the status bar.
QB7_TEXT(RegisterCellNotReadBack, Status,   "Nie udało się odczytać z powrotem komórki %1")
QB7_TEXT(RegisterNotRecorded,   Status,      "Nie zapisano w rejestrze obiektów (%1): %2")
QB7_TEXT(RegisterQueued,        Status,      "Rejestr obiektów (%1) jest nieosiągalny: %2; wpisy czekają w kolejce na komputerze")
QB7_TEXT(RegisterSetAside,      Status,      "Rejestr obiektów (%1) odrzucił wpis z %2 (obiekt %3), odłożony w kolejce na komputerze: %4")
// The site register, as qb7 speaks of it.
QB7_TEXT(CliNoRegister,         Console,     "no register: QB7_REGISTER names none")
QB7_TEXT(CliRegisterNewer,      Console,     "%1: made by a newer qb7 (schema %2); left as it is")
QB7_TEXT(CliRegisterDamaged,    Console,     "%1: not a register qb7 can read: %2")
QB7_TEXT(CliRegisterUnreachable, Console,    "%1: the register cannot be opened: %2")
QB7_TEXT(CliRegisterRefused,    Console,     "%1: the register refused the entry: %2")
QB7_TEXT(CliNotRecorded,        Console,     "not recorded in the register: %1")
QB7_TEXT(CliRecordQueued,       Console,     "%1; the entry waits in the local queue %2 until the register is back")
QB7_TEXT(CliRecordSetAside,     Console,     "the register refused the entry of %1 (object %2) waiting in %3, which keeps it set aside: %4")
QB7_TEXT(CliRegisterSubcommand, Console,     "qb7 register takes list, show, get, diff, import, note or queue")
QB7_TEXT(CliQueueEmpty,         Console,     "%1: no entry waits for the register")
QB7_TEXT(CliQueueWaiting,       Console,     "%1: %2 entries wait for the register")
QB7_TEXT(CliQueueSetAside,      Console,     "%1 entries the register refused, set aside:")
QB7_TEXT(CliQueueRefusedBecause, Console,    "  refused: %1")
QB7_TEXT(CliQueueCopyDamaged,   Console,     "the queue's copy of the entry is damaged")
QB7_TEXT(CliNoSuchEntry,        Console,     "no entry %1 in the register")
QB7_TEXT(CliNoEarlierEntry,     Console,     "entry %1: object %2 has no entry before it to compare with")
QB7_TEXT(CliRegisterImported,   Console,     "brought %1 file(s) into the register from %2")
QB7_TEXT(CliNoteAdded,          Console,     "note added to entry %1")
QB7_TEXT(CliEntryLine,          Console,     "%1  %2  %3  %4  object %5  %6  %7")
QB7_TEXT(CliEntryDetails,       Console,
    "entry %1\n  time:      %2\n  kind:      %3\n  result:    %4\n  section:   %5\n"
    "  message:   %6\n  object:    %7\n  installer: %8\n  computer:  %9\n  program:   %10\n"
    "  port:      %11\n  device:    %12\n  adapter:   %13\n  terminal:  %14\n  sha256:    %15")
QB7_TEXT(CliEntryNote,          Console,     "  note (%1, %2): %3")
// An entry someone put into the register by hand that is not whole: listed, never used as cells.
QB7_TEXT(CliDamagedKind,        Console,     "%1 (damaged)")
QB7_TEXT(CliEntryDamaged,       Console,     "entry %1 is damaged (%2): qb7 neither writes nor compares it")
QB7_TEXT(CliDamageKind,         Console,     "kind \"%1\" is none qb7 records")
QB7_TEXT(CliDamageCells,        Console,     "%1 bytes of cells, not 1024")
QB7_TEXT(CliDamageDigest,       Console,     "the cells are not the ones their sha256 names")
QB7_TEXT(CliReportOutputKind,   Console,     "%1: qb7 report writes a .pdf or an .html file")
QB7_TEXT(CliReportWritten,      Console,     "wrote the report of %1 to %2")
// Unsaved changes: the status-bar marker, the question before they are dropped, the change list
// and the comparison with a file, and their menu items.
QB7_TEXT(ChangedStatus,         Status,      "Zmieniono")
QB7_TEXT(DropChanges,           Question,
    "Zmiany w edytorze nie zostały zapisane ani zaprogramowane. Porzucić je?")
QB7_TEXT(NewItem,               Button,      "Nowy")
QB7_TEXT(CompareItem,           Button,      "Porównaj z plikiem…")
QB7_TEXT(ChangesItem,           Button,      "Pokaż zmiany…")
QB7_TEXT(CompareDialogTitle,    FileDialog,  "Porównaj z plikiem")
QB7_TEXT(ChangesTitle,          Caption,     "Zmiany w konfiguracji")
QB7_TEXT(CompareTitle,          Caption,     "Porównanie z plikiem %1")
QB7_TEXT(ChangesHelp,           Label,       "Dwukrotne kliknięcie wiersza pokazuje pole w oknie.")
QB7_TEXT(SectionColumn,         Label,       "Sekcja")
QB7_TEXT(FieldColumn,           Label,       "Pole")
QB7_TEXT(BeforeColumn,          Label,       "Było")
QB7_TEXT(AfterColumn,           Label,       "Jest")
QB7_TEXT(FileColumn,            Label,       "W pliku")
QB7_TEXT(EditorColumn,          Label,       "W edytorze")
QB7_TEXT(CellRow,               Label,       "Komórka %1")
// The cells no field covers, as one row that opens on request: a terminal's dump differs there
// from a file in dozens of cells that no read or programming touches.
QB7_TEXT(UncoveredCellOne,      Label,       "%1 komórka poza polami różni się")
QB7_TEXT(UncoveredCellsFew,     Label,       "%1 komórki poza polami różnią się")
QB7_TEXT(UncoveredCellsMany,    Label,       "%1 komórek poza polami różni się")
QB7_TEXT(HiddenCellsRow,        Label,       "Komórki różne, choć wszystkie pola są takie same")
QB7_TEXT(CloseButton,           Button,      "Zamknij")
// The site register's window: its objects, an object's entries, what can be done with an entry.
QB7_TEXT(RegisterItem,          Button,      "Rejestr obiektów…")
QB7_TEXT(RegisterTitle,         Caption,     "Rejestr obiektów")
QB7_TEXT(RegisterSearch,        Label,       "Szukaj (numer lub nazwa):")
QB7_TEXT(RegisterObjectColumn,  Label,       "Obiekt")
QB7_TEXT(RegisterNameColumn,    Label,       "Nazwa")
QB7_TEXT(RegisterAddressColumn, Label,       "Adres")
QB7_TEXT(RegisterCountColumn,   Label,       "Wpisy")
QB7_TEXT(RegisterProgrammedColumn, Label,    "Ostatnie programowanie")
QB7_TEXT(RegisterByColumn,      Label,       "Kto")
QB7_TEXT(RegisterEntryIdColumn, Label,       "Wpis")
QB7_TEXT(RegisterTimeColumn,    Label,       "Czas")
QB7_TEXT(RegisterKindColumn,    Label,       "Rodzaj")
QB7_TEXT(RegisterResultColumn,  Label,       "Wynik")
QB7_TEXT(RegisterInstallerColumn, Label,     "Instalator")
QB7_TEXT(RegisterPortColumn,    Label,       "Port")
QB7_TEXT(RegisterTerminalColumn, Label,      "Terminal")
QB7_TEXT(RegisterMessageColumn, Label,       "Komunikat")
QB7_TEXT(RegisterNameLabel,     Label,       "Nazwa:")
QB7_TEXT(RegisterAddressLabel,  Label,       "Adres:")
QB7_TEXT(RegisterDescribe,      Button,      "Zapisz opis")
QB7_TEXT(RegisterOpen,          Button,      "Otwórz w edytorze")
QB7_TEXT(RegisterCompareEditor, Button,      "Porównaj z edytorem")
QB7_TEXT(RegisterCompareTwo,    Button,      "Porównaj wpisy")
QB7_TEXT(RegisterSaveAs,        Button,      "Zapisz jako…")
QB7_TEXT(RegisterPrint,         Button,      "Drukuj raport")
QB7_TEXT(RegisterKindRead,      Label,       "odczyt")
QB7_TEXT(RegisterKindProgram,   Label,       "programowanie")
QB7_TEXT(RegisterKindVerify,    Label,       "sprawdzenie")
QB7_TEXT(RegisterKindFile,      Label,       "plik")
QB7_TEXT(RegisterCompleted,     Label,       "zakończony")
QB7_TEXT(RegisterFailed,        Label,       "nieudany")
QB7_TEXT(RegisterDiffers,       Label,       "różnice")
QB7_TEXT(RegisterEntryName,     Label,       "wpis %1")
// An entry that is not whole, as the window lists it and why it refuses to use it.
QB7_TEXT(RegisterDamagedKind,   Label,       "%1 (uszkodzony wpis)")
QB7_TEXT(RegisterEntryDamaged,  Error,       "Uszkodzony wpis: program nie otwiera go, nie porównuje ani nie zapisuje")
QB7_TEXT(RegisterDamageKind,    Label,       "wpis %1: nieznany rodzaj „%2”")
QB7_TEXT(RegisterDamageCells,   Label,       "wpis %1: %2 bajtów komórek zamiast 1024")
QB7_TEXT(RegisterDamageDigest,  Label,       "wpis %1: komórki nie zgadzają się z ich sumą SHA-256")
QB7_TEXT(RegisterEntryColumn,   Label,       "We wpisie")
QB7_TEXT(RegisterCompareTitle,  Caption,     "Porównanie z wpisem %1")
QB7_TEXT(RegisterEntriesTitle,  Caption,     "Porównanie wpisów %1 i %2")
QB7_TEXT(RegisterSameEntries,   Information, "Wpisy nie różnią się")
QB7_TEXT(RegisterUnavailable,   Error,       "Nie można otworzyć rejestru obiektów")
QB7_TEXT(RegisterNone,          Label,       "Program nie ma rejestru obiektów.")
QB7_TEXT(RegisterSettingsItem,  Button,      "Rejestr i instalator…")
QB7_TEXT(RegisterSettingsTitle, Caption,     "Rejestr i instalator")
QB7_TEXT(RegisterInstallerLabel, Label,      "Instalator:")
QB7_TEXT(RegisterLocationLabel, Label,       "Rejestr (plik SQLite albo postgresql://…):")
// The settings keep no password: libpq finds it in the user's own files.
QB7_TEXT(RegisterPasswordNote,  Label,
    "Hasło do bazy PostgreSQL nie jest zapisywane w ustawieniach: podaj je w pliku ~/.pgpass "
    "(w Windows %APPDATA%\\postgresql\\pgpass.conf) albo w pliku usług PostgreSQL "
    "(postgresql://…?service=nazwa).")
QB7_TEXT(OkButton,              Button,      "OK")
QB7_TEXT(CancelButton,          Button,      "Anuluj")
QB7_TEXT(NoChanges,             Information, "Nie zmieniono żadnego pola")
QB7_TEXT(SameAsFile,            Information, "Konfiguracja w edytorze nie różni się od pliku %1")
// Values that typing would refuse, and values given on the command line (--set KEY=VALUE).
QB7_TEXT(CliLinePlace,          Console,     "line %1")
QB7_TEXT(CliSetPlace,           Console,     "--set %1=%2")
QB7_TEXT(CliKeyCaption,         Console,     "%1 (%2)")
QB7_TEXT(CliSetAgain,           Console,     "set again (first %1)")
QB7_TEXT(CliKeptOnlyFromBase,   Console,
    "a value the window would refuse as incomplete is kept only where it equals the base's; "
    "to import a configuration's own export, give that configuration as --base FILE.qb7")
QB7_TEXT(CliSetFailed,          Console,     "%1: %2 error(s) in --set; nothing sent")
QB7_TEXT(CliSetNeedsKeyValue,   Console,     "--set takes KEY=VALUE, not \"%1\"")
QB7_TEXT(CliSetOption,          Usage,
    "Set the field KEY (as export names it) to VALUE after the file's values, in place of a "
    "text's line for KEY; repeatable. Checked as import checks a line, against the same base "
    "(for program, the file itself); on an error nothing is written or sent. One file then "
    "serves many objects: --set nob=1234 --set tl_s1_ME=601202303.")

// Serial adapters: the port menu's detected ports, the first start, why a port would not open,
// why a login failed, and the connecting state.
QB7_TEXT(DetectedPortsTitle,    Label,       "Porty wykryte w systemie")
QB7_TEXT(NoDetectedPorts,       Label,       "(nie wykryto portów szeregowych)")
QB7_TEXT(PortMenuNoDevice,      Label,       "%1 (brak urządzenia)")
QB7_TEXT(DetectedPortSerial,    Label,       "nr ser. %1")
QB7_TEXT(FirstStartAdapter,     Status,
    "Nie ma urządzenia dla COM1; wybrano jedyną wykrytą przejściówkę: %1")
QB7_TEXT(FirstStartAdapters,    Status,
    "Nie ma urządzenia dla COM1; wykryto przejściówek: %1 – wybierz jedną w menu Ustawienia")
QB7_TEXT(PortBusy,              Status,      "%1 jest zajęty przez inny program")
QB7_TEXT(PortBusyHeld,          Status,      "%1 jest zajęty przez program %2")
QB7_TEXT(PortHolder,            Diagnostic,  "%1 (PID %2)")
QB7_TEXT(PortNotPermitted,      Status,
    "brak uprawnień do %1 (właściciel %2, grupa %3, tryb %4); dodaj użytkownika do grupy %3 "
    "i zaloguj się ponownie")
QB7_TEXT(PortNotPermittedAsk,   Status,
    "brak uprawnień do %1 (właściciel %2, grupa %3, tryb %4); dostęp do urządzenia może nadać "
    "administrator")
QB7_TEXT(PortOtherFailure,      Diagnostic,  "%1: %2")
QB7_TEXT(PortNotPermittedRule,  Status,
    "brak uprawnień do %1 (właściciel %2, grupa %3, tryb %4); reguła udev programu daje dostęp "
    "do przejściówek USB osobie zalogowanej przy komputerze: odłącz i podłącz przejściówkę, a przy "
    "pracy zdalnej dodaj użytkownika do grupy %3 i zaloguj się ponownie")
QB7_TEXT(LatencyTimerSlow,      Status,
    "opóźnienie odbioru przejściówki %1 ms: łącze będzie szybsze przy 1 ms (ustawia je reguła "
    "udev programu albo: echo 1 | sudo tee %2)")
// The port menu's network port: its item, its dialog and what the status bar says of it.
QB7_TEXT(NetworkPortItem,       Button,      "Port sieciowy…")
QB7_TEXT(NetworkPortTitle,      Caption,     "Port sieciowy")
QB7_TEXT(NetworkPortLabel,      Label,
    "Adres serwera portów (rfc2217://HOST:PORT lub socket://HOST:PORT):")
QB7_TEXT(NetworkPortDevice,     Status,      "Port sieciowy %1")
// A terminal on a network serial server: why its port would not open (after "Nie można
// otworzyć portu %1:"); a connection lost in a run is said as a local port's failure is.
QB7_TEXT(NetworkAddressInvalid, Status,
    "błędny adres portu sieciowego %1: podaj rfc2217://HOST:PORT lub socket://HOST:PORT")
QB7_TEXT(NetworkHostUnknown,    Status,      "nie znaleziono serwera %1 (nazwa nie istnieje)")
QB7_TEXT(NetworkLookupNoAnswer, Status,
    "nie znaleziono serwera %1: serwer nazw nie odpowiedział (minął czas wyszukiwania nazwy)")
QB7_TEXT(NetworkLookupFailed,   Status,      "nie znaleziono serwera %1: wyszukiwanie nazwy nie powiodło się (%2)")
QB7_TEXT(NetworkRefused,        Status,
    "serwer %1 odmówił połączenia: nic nie nasłuchuje na tym porcie")
QB7_TEXT(NetworkNoAnswer,       Status,      "serwer %1 nie odpowiada (minął czas połączenia)")
QB7_TEXT(NetworkOtherFailure,   Status,      "połączenie z %1: %2")
QB7_TEXT(NetworkOptionRefused,  Status,
    "serwer %1 nie przyjął opcji RFC 2217 (COM-PORT-OPTION); dla zwykłego TCP użyj %2")
QB7_TEXT(NetworkTelnetUnanswered, Status,
    "serwer %1 nie odpowiedział na negocjację Telnet (RFC 2217); jeśli to zwykły serwer TCP, "
    "użyj %2")
QB7_TEXT(NetworkLineRefused,    Status,
    "serwer %1 nie przyjął ustawień linii 19200 8E1 (odpowiedział %2)")
QB7_TEXT(NetworkLineUnconfirmed, Status,
    "serwer %1 nie potwierdził ustawień linii 19200 8E1")
// A server that sends what no server or terminal needs, or stops taking what we send: the
// connection is given up (in a run, after "Błąd połączenia RS").
QB7_TEXT(NetworkSubnegotiationTooLong, Status,
    "serwer %1 przysłał podnegocjację Telnet dłuższą niż %2 bajtów: połączenie przerwane")
QB7_TEXT(NetworkFlood,          Status,
    "serwer %1 przysłał ponad %2 bajtów naraz, więcej niż jakakolwiek odpowiedź "
    "terminala: połączenie przerwane")
QB7_TEXT(NetworkNotTaking,      Status,
    "serwer %1 nie odbiera danych (minął czas zapisu): połączenie przerwane")
// A run whose exchanges take far longer than a terminal's: ended, as a port failure.
QB7_TEXT(LinkTooSlow,           Status,
    "łącze na porcie %1 jest zbyt wolne (%2 ramek w %3 s): przerwano")
QB7_TEXT(ConnectingStatus,      Status,      "Łączenie z terminalem (%1)…")
QB7_TEXT(TerminalSilent,        Status,
    "Terminal na %1 nie odpowiada (nie przysłał ani jednego bajtu): sprawdź zasilanie, kabel "
    "i port")
QB7_TEXT(TerminalRefusedCode,   Status,      "Terminal na %1 odpowiada, ale nie przyjął kodu dostępu")
QB7_TEXT(CliPortsSummary,       Usage,
    "The serial ports the system reports (device, stable name, description, maker, serial "
    "number), then the device each of COM1..COM8 opens here.")
QB7_TEXT(CliNoDetectedPorts,    Console,     "No serial ports detected.")
QB7_TEXT(CliDetectedPorts,      Console,     "Detected serial ports:")
QB7_TEXT(CliDetectedPort,       Console,
    "  %1\n"
    "    description:   %2\n"
    "    manufacturer:  %3\n"
    "    serial number: %4\n"
    "    stable name:   %5")
QB7_TEXT(CliComPorts,           Console,     "COM1..COM8 (COMn links in %1):")
QB7_TEXT(CliComPort,            Console,     "  %1  %2%3")
QB7_TEXT(CliNoDevice,           Console,     "  (no such device)")
QB7_TEXT(CliLatencyTimer,       Console,     "    latency timer: %1 ms")

// clang-format on
