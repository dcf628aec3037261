<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>qb7</name>
    <message>
        <source>%1: shorter than the 1024 cells of a configuration</source>
        <translation>%1: krótszy niż 1024 komórki konfiguracji</translation>
    </message>
    <message>
        <source>%1: cannot be read (missing, not a regular file, or no permission)</source>
        <translation>%1: nie można odczytać (brak pliku, nie jest zwykłym plikiem albo brak uprawnień)</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: nie można zapisać</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <source>login on %1</source>
        <translation>logowanie na %1</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>odczyt</translation>
    </message>
    <message>
        <source>reading the terminal on %1</source>
        <translation>odczyt terminala na %1</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>programowanie</translation>
    </message>
    <message>
        <source>programming the terminal on %1</source>
        <translation>programowanie terminala na %1</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>sprawdzanie</translation>
    </message>
    <message>
        <source>verifying: cell %1 could not be read back</source>
        <translation>sprawdzanie: nie udało się odczytać z powrotem komórki %1</translation>
    </message>
    <message>
        <source>terminal</source>
        <translation>terminal</translation>
    </message>
    <message>
        <source>verifying: the terminal on %1 differs from %2</source>
        <translation>sprawdzanie: terminal na %1 różni się od %2</translation>
    </message>
    <message>
        <source>Fields that differ (%1 -&gt; %2):</source>
        <translation>Pola, które się różnią (%1 -&gt; %2):</translation>
    </message>
    <message>
        <source>  cell %1: %2 -&gt; %3</source>
        <translation>  komórka %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Cells that no field covers:</source>
        <translation>Komórki poza polami:</translation>
    </message>
    <message>
        <source>Cells that no field covers: 1 differs (--cells lists it)</source>
        <translation>Komórki poza polami: różni się 1 (--cells ją wypisuje)</translation>
    </message>
    <message>
        <source>Cells that no field covers: %1 differ (--cells lists them)</source>
        <translation>Komórki poza polami: różni się %1 (--cells je wypisuje)</translation>
    </message>
    <message>
        <source>Cells that differ while every field reads the same:</source>
        <translation>Komórki, które się różnią, choć wszystkie pola są takie same:</translation>
    </message>
    <message>
        <source>read the terminal on %1 into %2</source>
        <translation>odczytano terminal na %1 do %2</translation>
    </message>
    <message>
        <source>%1: the terminal holds %2, which no item of the list shows; the window shows no item there and its &quot;Zapisz&quot; does not keep it; the file keeps %2</source>
        <translation>%1: terminal ma %2, czego nie pokazuje żadna pozycja listy; okno nie pokazuje tam żadnej pozycji, a jego &quot;Zapisz&quot; tego nie zachowuje; plik zachowuje %2</translation>
    </message>
    <message>
        <source>%1: cell %2 holds %3 in the terminal; the window&apos;s &quot;Zapisz&quot; would write %4; the file keeps the terminal&apos;s</source>
        <translation>%1: komórka %2 ma w terminalu %3; &quot;Zapisz&quot; w oknie zapisałoby %4; plik zachowuje wartość z terminala</translation>
    </message>
    <message>
        <source>%1: cells %2 hold %3 in the terminal; the window&apos;s &quot;Zapisz&quot; would write %4; the file keeps the terminal&apos;s</source>
        <translation>%1: komórki %2 mają w terminalu %3; &quot;Zapisz&quot; w oknie zapisałoby %4; plik zachowuje wartości z terminala</translation>
    </message>
    <message>
        <source>%1: the GPRS path and the phone path are both on; opening it, the window (modem type &quot;Enfora&quot; in its settings) would switch the phone path off, with its warning</source>
        <translation>%1: włączone są oba tory, GPRS i telefoniczny; okno (z typem modemu &quot;Enfora&quot; w ustawieniach) przy otwarciu wyłączyłoby tor telefoniczny, z ostrzeżeniem</translation>
    </message>
    <message>
        <source>kept the terminal&apos;s configuration in %1</source>
        <translation>zachowano konfigurację terminala w %1</translation>
    </message>
    <message>
        <source>programmed the terminal on %1 from %2</source>
        <translation>zaprogramowano terminal na %1 z %2</translation>
    </message>
    <message>
        <source>verified: every cell written holds its value</source>
        <translation>sprawdzono: każda zapisana komórka ma swoją wartość</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Sekcja %1</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: nie można odczytać</translation>
    </message>
    <message>
        <source>%1: too long for a configuration text</source>
        <translation>%1: za długi jak na tekst konfiguracji</translation>
    </message>
    <message>
        <source>the text holds no value: no line key = value</source>
        <translation>tekst nie zawiera żadnej wartości: brak wiersza klucz = wartość</translation>
    </message>
    <message>
        <source>wrote %1: %2 value(s) from %3</source>
        <translation>zapisano %1: wartości z %3: %2</translation>
    </message>
    <message>
        <source>%1: %2 error(s); nothing written</source>
        <translation>%1: błędów: %2; nic nie zapisano</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>nieznane polecenie %1</translation>
    </message>
    <message>
        <source>port %1: %2: %3</source>
        <translation>port %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: does not read as a configuration: %2</source>
        <translation>%1: nie daje się odczytać jako konfiguracja: %2</translation>
    </message>
    <message>
        <source>cannot read the code file %1: %2</source>
        <translation>nie można odczytać pliku z kodem %1: %2</translation>
    </message>
    <message>
        <source>no access code: set %1, use --code-file FILE, or run on a terminal to type it</source>
        <translation>brak kodu dostępu: ustaw %1, użyj --code-file PLIK albo uruchom w terminalu, aby go wpisać</translation>
    </message>
    <message>
        <source>the access code is empty</source>
        <translation>kod dostępu jest pusty</translation>
    </message>
    <message>
        <source>Access code: </source>
        <translation>Kod dostępu: </translation>
    </message>
    <message>
        <source>the value&apos;s closing quote is missing</source>
        <translation>brak cudzysłowu zamykającego wartość</translation>
    </message>
    <message>
        <source>unknown escape \%1 (use \&quot;, \\ or \xHH)</source>
        <translation>nieznana sekwencja \%1 (użyj \&quot;, \\ lub \xHH)</translation>
    </message>
    <message>
        <source>text after the value&apos;s closing quote</source>
        <translation>tekst po cudzysłowie zamykającym wartość</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>plik nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>expected key = value</source>
        <translation>oczekiwano klucz = wartość</translation>
    </message>
    <message>
        <source>the key is missing before &apos;=&apos;</source>
        <translation>brak klucza przed &apos;=&apos;</translation>
    </message>
    <message>
        <source>%1: set again (first on line %2)</source>
        <translation>%1: ustawiony ponownie (pierwszy raz w wierszu %2)</translation>
    </message>
    <message>
        <source>  [inactive]</source>
        <translation>  [nieaktywne]</translation>
    </message>
    <message>
        <source>  [disabled]</source>
        <translation>  [wyszarzone]</translation>
    </message>
    <message>
        <source># qb7 configuration text from %1 (UTF-8). Change the values, keep the keys;
# then: qb7 import THIS.txt -o NEW.qb7 [--base OLD.qb7]
</source>
        <translation># Konfiguracja qb7 jako tekst, z %1 (UTF-8). Zmieniaj wartości, nie zmieniaj kluczy;
# potem: qb7 import TEN.txt -o NOWY.qb7 [--base STARY.qb7]
</translation>
    </message>
    <message>
        <source>
# Section %1
</source>
        <translation>
# Sekcja %1
</translation>
    </message>
    <message>
        <source>
# Cells the fields above do not show as they are: the file&apos;s byte / the byte the fields
# write. The file&apos;s byte comes back while the fields write that byte.
</source>
        <translation>
# Komórki, których pola powyżej nie pokazują takimi, jakie są: bajt pliku / bajt, który
# zapisują pola. Bajt pliku wraca, dopóki pola zapisują ten bajt.
</translation>
    </message>
    <message>
        <source>
# Cells that no field covers (not erased)
</source>
        <translation>
# Komórki poza polami (nie wymazane)
</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>no such cell (0..1023)</source>
        <translation>nie ma takiej komórki (0..1023)</translation>
    </message>
    <message>
        <source>a cell holds 0..255 (0xHH; a held cell 0xHH/0xHH)</source>
        <translation>komórka mieści 0..255 (0xHH; komórka zachowana 0xHH/0xHH)</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nieznany klucz</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 odrzucone: %2</translation>
    </message>
    <message>
        <source>%1: %2: changed to %3 by the fields after it</source>
        <translation>%1: %2: zmienione na %3 przez dalsze pola</translation>
    </message>
    <message>
        <source>%1: cell.%2: a field writes this cell; set the field</source>
        <translation>%1: cell.%2: tę komórkę zapisuje pole; ustaw to pole</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; cannot be typed here</source>
        <translation>znaku &apos;%1&apos; nie można tu wpisać</translation>
    </message>
    <message>
        <source>the character \x00 cannot be typed here</source>
        <translation>znaku \x00 nie można tu wpisać</translation>
    </message>
    <message>
        <source>not one of %1</source>
        <translation>żadne z: %1</translation>
    </message>
    <message>
        <source>must be 0 or 1</source>
        <translation>musi być 0 lub 1</translation>
    </message>
    <message>
        <source>cannot be set</source>
        <translation>nie można ustawić</translation>
    </message>
    <message>
        <source>the editor would not keep it as written</source>
        <translation>edytor nie zachowałby tego tak, jak napisano</translation>
    </message>
    <message>
        <source>the editor would make it %1</source>
        <translation>edytor zmieniłby to na %1</translation>
    </message>
    <message>
        <source>Usage: qb7 COMMAND [options]
The QB7 terminal programmer on the command line: the window&apos;s own reading, programming
and field rules, without a window.

Commands:
</source>
        <translation>Użycie: qb7 POLECENIE [opcje]
Programator terminala QB7 w wierszu poleceń: odczyt, programowanie i reguły pól te same,
co w oknie, bez okna.

Polecenia:
</translation>
    </message>
    <message>
        <source>
&apos;qb7 COMMAND --help&apos; describes one command.

</source>
        <translation>
&apos;qb7 POLECENIE --help&apos; opisuje jedno polecenie.

</translation>
    </message>
    <message>
        <source>Usage: qb7 %1 %2
%3
Options:
</source>
        <translation>Użycie: qb7 %1 %2
%3
Opcje:
</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success (diff: the files are equal)
  1  diff: the files differ; program --verify: the terminal differs
  2  bad arguments, or a file that cannot be read, written or understood (a .qb7 file
     that is not 1024 bytes, without --any-size)
  3  the serial port would not open or failed
  4  login failed: no access code, or the terminal did not take it
  5  the terminal failed a section while reading, programming or verifying
</source>
        <translation>Kody wyjścia:
  0  sukces (diff: pliki są takie same)
  1  diff: pliki się różnią; program --verify: terminal się różni
  2  błędne argumenty albo plik, którego nie można odczytać, zapisać lub zrozumieć (plik
     .qb7, który nie ma 1024 bajtów, bez --any-size)
  3  port szeregowy się nie otworzył albo zawiódł
  4  logowanie nieudane: brak kodu dostępu albo terminal go nie przyjął
  5  terminal zawiódł w sekcji podczas odczytu, programowania lub sprawdzania
</translation>
    </message>
    <message>
        <source>Log in and read the terminal into a .qb7 file: every cell the read took holds the terminal&apos;s byte, the others what &quot;Odczyt&quot; then &quot;Zapisz&quot; give in the window. Where the window would save something else, each field is named with both values.</source>
        <translation>Loguje się i odczytuje terminal do pliku .qb7: każda komórka, którą odczyt objął, ma bajt terminala, pozostałe to, co dają w oknie &quot;Odczyt&quot;, a potem &quot;Zapisz&quot;. Tam, gdzie okno zapisałoby co innego, każde pole jest wymienione z obiema wartościami.</translation>
    </message>
    <message>
        <source>Log in and program the terminal from a .qb7 file, in the window&apos;s order of cells: every cell a field covers as the file holds it, so that a file qb7 read wrote gives the terminal back every cell that read took.</source>
        <translation>Loguje się i programuje terminal z pliku .qb7, w kolejności komórek okna: każdą komórkę pola tak, jak ma ją plik, więc plik zapisany przez qb7 read oddaje terminalowi każdą komórkę, którą ten odczyt objął.</translation>
    </message>
    <message>
        <source>Every field of every section in the editor&apos;s order: section, key, caption, value. [inactive] marks a field its row does not store, [disabled] one the editor greys out.</source>
        <translation>Każde pole każdej sekcji w kolejności edytora: sekcja, klucz, nazwa, wartość. [nieaktywne] oznacza pole, którego wiersz nie zapisuje, [wyszarzone] pole, które edytor wyszarza.</translation>
    </message>
    <message>
        <source>The fields that differ, then the cells that differ although no field shows it. Exit 0 when the files are equal, 1 when they differ, 2 on error.</source>
        <translation>Pola, które się różnią, potem komórki, które się różnią, choć żadne pole tego nie pokazuje. Kod wyjścia 0, gdy pliki są takie same, 1, gdy się różnią, 2 przy błędzie.</translation>
    </message>
    <message>
        <source>The configuration as text on standard output: one key = &quot;value&quot; a line, the caption as a comment above it, UTF-8.</source>
        <translation>Konfiguracja jako tekst na standardowym wyjściu: jedno klucz = &quot;wartość&quot; w wierszu, nad nim nazwa pola jako komentarz, UTF-8.</translation>
    </message>
    <message>
        <source>Make a .qb7 file from a text as export writes it. Every value is checked with the editor&apos;s own masks and rules, as typing demands: a number padded or not is the same number, a dotted address is the address, a phone may be empty; a code, PIN or phone other than the base&apos;s (or a new configuration&apos;s) must be complete. Each error names its line and key, and nothing is written while there is one.</source>
        <translation>Tworzy plik .qb7 z tekstu takiego, jaki zapisuje export. Każda wartość jest sprawdzana maskami i regułami edytora, jak przy wpisywaniu: liczba z zerami na początku lub bez to ta sama liczba, adres z kropkami to ten adres, telefon może być pusty; kod, PIN albo telefon inny niż w bazie (lub w nowej konfiguracji) musi być kompletny. Każdy błąd podaje swój wiersz i klucz, a dopóki jest choć jeden, nic nie jest zapisywane.</translation>
    </message>
    <message>
        <source>The terminal&apos;s port: COM1..COM8 as the window names them (the COMn links in the current folder), a device path such as /dev/ttyUSB0, a stable name from /dev/serial/by-id (whole or its last part), a detected port&apos;s short name (ttyUSB0; see qb7 ports), or a terminal on a network serial server: rfc2217://HOST:PORT (the server&apos;s port set to the terminal&apos;s line) or socket://HOST:PORT (bytes only). Default: the port in prog_qb7.cfg, else COM1, or the one USB adapter when COM1 has no device.</source>
        <translation>Port terminala: COM1..COM8 tak, jak je nazywa okno (dowiązania COMn w bieżącym folderze), ścieżka urządzenia, np. /dev/ttyUSB0, stała nazwa z /dev/serial/by-id (cała albo jej ostatnia część), krótka nazwa wykrytego portu (ttyUSB0; patrz qb7 ports) albo terminal za serwerem portów szeregowych w sieci: rfc2217://HOST:PORT (serwer ustawia swój port na łącze terminala) lub socket://HOST:PORT (same bajty). Domyślnie: port z prog_qb7.cfg, w przeciwnym razie COM1 albo jedyna przejściówka USB, gdy COM1 nie ma urządzenia.</translation>
    </message>
    <message>
        <source>The file to write, a .qb7 file (report: a .pdf or an .html file), atomically: a failure leaves it as it was.</source>
        <translation>Plik do zapisania, plik .qb7 (report: plik .pdf albo .html), w całości: niepowodzenie zostawia go takim, jaki był.</translation>
    </message>
    <message>
        <source>Start from this .qb7 file: fields the text leaves out keep its values, and the cells that no field covers keep its bytes (otherwise they are erased, 0xFF).</source>
        <translation>Zaczyna od tego pliku .qb7: pola, których tekst nie podaje, zachowują jego wartości, a komórki poza polami jego bajty (inaczej są wymazane, 0xFF).</translation>
    </message>
    <message>
        <source>First read the terminal into this .qb7 file; if that fails, nothing is programmed.</source>
        <translation>Najpierw odczytuje terminal do tego pliku .qb7; jeśli to się nie uda, nic nie jest programowane.</translation>
    </message>
    <message>
        <source>Afterwards read back every cell that was written and compare; differences are listed by field and the exit code is 1.</source>
        <translation>Potem odczytuje z powrotem każdą zapisaną komórkę i porównuje; różnice są wypisane według pól, a kod wyjścia to 1.</translation>
    </message>
    <message>
        <source>Print the fields as a JSON array.</source>
        <translation>Wypisuje pola jako tablicę JSON.</translation>
    </message>
    <message>
        <source>Read the access code from the first line of FILE. Without it the code comes from the environment variable QB7_ACCESS_CODE, else it is asked on the terminal without echo. No option takes the code itself: it would show in process listings and shell history.</source>
        <translation>Czyta kod dostępu z pierwszego wiersza PLIKU. Bez niej kod pochodzi ze zmiennej środowiskowej QB7_ACCESS_CODE, a w przeciwnym razie jest pytany w terminalu bez wyświetlania. Żadna opcja nie przyjmuje samego kodu: byłby widoczny na liście procesów i w historii powłoki.</translation>
    </message>
    <message>
        <source>Write every exchange with the terminal to FILE: time in ms, bytes each way in hex, and their meaning (the access code masked).</source>
        <translation>Zapisuje do PLIKU każdą wymianę z terminalem: czas w ms, bajty w obie strony szesnastkowo i ich znaczenie (kod dostępu zamaskowany).</translation>
    </message>
    <message>
        <source>No progress bar and no notes; errors only.</source>
        <translation>Bez paska postępu i bez uwag; tylko błędy.</translation>
    </message>
    <message>
        <source>The object&apos;s name in the report&apos;s head (otherwise a line to write on).</source>
        <translation>Nazwa obiektu w nagłówku raportu (inaczej linia do wpisania).</translation>
    </message>
    <message>
        <source>The object&apos;s address in the report&apos;s head.</source>
        <translation>Adres obiektu w nagłówku raportu.</translation>
    </message>
    <message>
        <source>Who set the terminal up, in the report&apos;s head.</source>
        <translation>Kto zainstalował terminal, w nagłówku raportu.</translation>
    </message>
    <message>
        <source>List each differing cell that no field covers, not only their count.</source>
        <translation>Wypisuje każdą różniącą się komórkę poza polami, nie tylko ich liczbę.</translation>
    </message>
    <message>
        <source>This text.</source>
        <translation>Ten opis.</translation>
    </message>
    <message>
        <source> (qb7 --help)</source>
        <translation> (qb7 --help)</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>potrzebne jest polecenie</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>qb7 %1 takes %2</source>
        <translation>qb7 %1 przyjmuje %2</translation>
    </message>
    <message>
        <source>qb7 %1 needs -o FILE</source>
        <translation>qb7 %1 wymaga -o PLIK</translation>
    </message>
    <message>
        <source>%1: %2 bytes, not the 1024 of a configuration (--any-size reads its first 1024)</source>
        <translation>%1: %2 bajtów, a nie 1024 konfiguracji (--any-size czyta pierwsze 1024)</translation>
    </message>
    <message>
        <source>Read a file longer than the 1024 bytes of a configuration as its first 1024 bytes; without it such a file is refused.</source>
        <translation>Czyta plik dłuższy niż 1024 bajty konfiguracji jako jego pierwsze 1024 bajty; bez niej taki plik jest odrzucany.</translation>
    </message>
    <message>
        <source>a field does not convert: %1 (%2): %3</source>
        <translation>pole nie daje się przekształcić: %1 (%2): %3</translation>
    </message>
    <message>
        <source>the access code is longer than the %1 characters the login dialog takes</source>
        <translation>kod dostępu jest dłuższy niż %1 znaków, które przyjmuje okno logowania</translation>
    </message>
    <message>
        <source>The configuration report of a .qb7 file, to hand over at the site: A4, Polish, a head with the object&apos;s number, name and address, the installer and the date; the window&apos;s pages with their settings, the lines and reports as a table with a row each (inactive ones without their settings), the bases, phones and service numbers as small tables; the installer code masked; room for the installer&apos;s and the customer&apos;s signatures; numbered pages. -o names a .pdf or an .html file.</source>
        <translation>Raport konfiguracji pliku .qb7 do przekazania na obiekcie: A4, po polsku, nagłówek z numerem, nazwą i adresem obiektu, instalatorem i datą; strony okna z ich ustawieniami, linie i meldunki jako tabela z wierszem na każdą (nieaktywne bez ustawień), bazy, telefony i numery serwisu jako małe tabele; kod instalatora zamaskowany; miejsce na podpisy instalatora i klienta; numerowane strony. -o wskazuje plik .pdf albo .html.</translation>
    </message>
    <message>
        <source>%1: qb7 report writes a .pdf or an .html file</source>
        <translation>%1: qb7 report zapisuje plik .pdf albo .html</translation>
    </message>
    <message>
        <source>wrote the report of %1 to %2</source>
        <translation>zapisano raport %1 do %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>--set %1=%2</source>
        <translation>--set %1=%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>set again (first %1)</source>
        <translation>ustawiony ponownie (pierwszy raz: %1)</translation>
    </message>
    <message>
        <source>a value the window would refuse as incomplete is kept only where it equals the base&apos;s; to import a configuration&apos;s own export, give that configuration as --base FILE.qb7</source>
        <translation>wartość, którą okno odrzuciłoby jako niekompletną, jest zachowana tylko tam, gdzie równa się wartości bazy; aby zaimportować eksport konfiguracji, podaj tę konfigurację jako --base PLIK.qb7</translation>
    </message>
    <message>
        <source>%1: %2 error(s) in --set; nothing sent</source>
        <translation>%1: błędów w --set: %2; nic nie wysłano</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &quot;%1&quot;</source>
        <translation>--set przyjmuje KLUCZ=WARTOŚĆ, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Set the field KEY (as export names it) to VALUE after the file&apos;s values, in place of a text&apos;s line for KEY; repeatable. Checked as import checks a line, against the same base (for program, the file itself); on an error nothing is written or sent. One file then serves many objects: --set nob=1234 --set tl_s1_ME=601202303.</source>
        <translation>Ustawia pole KLUCZ (tak, jak nazywa je export) na WARTOŚĆ po wartościach pliku, zamiast wiersza tekstu dla KLUCZA; można powtarzać. Sprawdzane tak, jak import sprawdza wiersz, względem tej samej bazy (dla program: samego pliku); przy błędzie nic nie jest zapisywane ani wysyłane. Jeden plik służy wtedy wielu obiektom: --set nob=1234 --set tl_s1_ME=601202303.</translation>
    </message>
    <message>
        <source>The serial ports the system reports (device, stable name, description, maker, serial number), then the device each of COM1..COM8 opens here.</source>
        <translation>Porty szeregowe, które zgłasza system (urządzenie, stała nazwa, opis, producent, numer seryjny), potem urządzenie, które otwiera tu każdy z COM1..COM8.</translation>
    </message>
    <message>
        <source>No serial ports detected.</source>
        <translation>Nie wykryto portów szeregowych.</translation>
    </message>
    <message>
        <source>Detected serial ports:</source>
        <translation>Wykryte porty szeregowe:</translation>
    </message>
    <message>
        <source>  %1
    description:   %2
    manufacturer:  %3
    serial number: %4
    stable name:   %5</source>
        <translation>  %1
    opis:          %2
    producent:     %3
    numer seryjny: %4
    stała nazwa:   %5</translation>
    </message>
    <message>
        <source>COM1..COM8 (COMn links in %1):</source>
        <translation>COM1..COM8 (dowiązania COMn w %1):</translation>
    </message>
    <message>
        <source>  %1  %2%3</source>
        <translation>  %1  %2%3</translation>
    </message>
    <message>
        <source>  (no such device)</source>
        <translation>  (brak urządzenia)</translation>
    </message>
    <message>
        <source>list: only the entries of this object number.</source>
        <translation>list: tylko wpisy obiektu o tym numerze.</translation>
    </message>
    <message>
        <source>Record nothing in the site register (for tests and scripts that must not).</source>
        <translation>Niczego nie zapisuje w rejestrze obiektów (dla testów i skryptów, które nie powinny).</translation>
    </message>
    <message>
        <source>no register: QB7_REGISTER names none</source>
        <translation>brak rejestru: QB7_REGISTER żadnego nie wskazuje</translation>
    </message>
    <message>
        <source>%1: made by a newer qb7 (schema %2); left as it is</source>
        <translation>%1: utworzony przez nowszy qb7 (schemat %2); pozostawiony bez zmian</translation>
    </message>
    <message>
        <source>%1: not a register qb7 can read: %2</source>
        <translation>%1: to nie jest rejestr, który qb7 potrafi odczytać: %2</translation>
    </message>
    <message>
        <source>%1: the register cannot be opened: %2</source>
        <translation>%1: nie można otworzyć rejestru: %2</translation>
    </message>
    <message>
        <source>%1: the register refused the entry: %2</source>
        <translation>%1: rejestr odrzucił wpis: %2</translation>
    </message>
    <message>
        <source>not recorded in the register: %1</source>
        <translation>nie zapisano w rejestrze: %1</translation>
    </message>
    <message>
        <source>no entry %1 in the register</source>
        <translation>w rejestrze nie ma wpisu %1</translation>
    </message>
    <message>
        <source>entry %1: object %2 has no entry before it to compare with</source>
        <translation>wpis %1: obiekt %2 nie ma wcześniejszego wpisu do porównania</translation>
    </message>
    <message>
        <source>brought %1 file(s) into the register from %2</source>
        <translation>przeniesiono do rejestru plików z %2: %1</translation>
    </message>
    <message>
        <source>note added to entry %1</source>
        <translation>dodano uwagę do wpisu %1</translation>
    </message>
    <message>
        <source>%1  %2  %3  %4  object %5  %6  %7</source>
        <translation>%1  %2  %3  %4  obiekt %5  %6  %7</translation>
    </message>
    <message>
        <source>entry %1
  time:      %2
  kind:      %3
  result:    %4
  section:   %5
  message:   %6
  object:    %7
  installer: %8
  computer:  %9
  program:   %10
  port:      %11
  device:    %12
  adapter:   %13
  terminal:  %14
  sha256:    %15</source>
        <translation>wpis %1
  czas:        %2
  rodzaj:      %3
  wynik:       %4
  sekcja:      %5
  komunikat:   %6
  obiekt:      %7
  instalator:  %8
  komputer:    %9
  program:     %10
  port:        %11
  urządzenie:  %12
  przejściówka: %13
  terminal:    %14
  sha256:      %15</translation>
    </message>
    <message>
        <source>  note (%1, %2): %3</source>
        <translation>  uwaga (%1, %2): %3</translation>
    </message>
    <message>
        <source>%1; the entry waits in the local queue %2 until the register is back</source>
        <translation>%1; wpis czeka w kolejce lokalnej %2, aż rejestr znów będzie dostępny</translation>
    </message>
    <message>
        <source>    latency timer: %1 ms</source>
        <translation>    opóźnienie odbioru: %1 ms</translation>
    </message>
    <message>
        <source>the register refused the entry of %1 (object %2) waiting in %3, which keeps it set aside: %4</source>
        <translation>rejestr odrzucił wpis z %1 (obiekt %2) czekający w %3, który trzyma go odłożony: %4</translation>
    </message>
    <message>
        <source>%1: not a regular file (a pipe, a device or a folder): qb7 writes only a regular file or a new one</source>
        <translation>%1: nie jest zwykłym plikiem (to potok, urządzenie albo folder): qb7 zapisuje tylko zwykły plik albo nowy</translation>
    </message>
    <message>
        <source>%1: the same file as %2, which this command reads: choose another file to write</source>
        <translation>%1: to ten sam plik co %2, który to polecenie czyta: wybierz inny plik do zapisu</translation>
    </message>
    <message>
        <source>The site register, where every read, programming and verify is recorded by itself (in QB7_REGISTER: an SQLite file or a postgresql:// URI; else in the user&apos;s data folder). list [--object N] [--json]: the entries, newest first; show ID: one entry with its notes; get ID -o FILE.qb7: its cells as a file; diff ID [ID2|FILE]: it against another entry, a file, or the object&apos;s entry before it; import FOLDER...: .qb7 files as entries of kind file, dated by their modification time; note ID TEXT: a note beside an entry, which itself never changes; queue: the entries this computer keeps waiting for the register, and those the register refused, set aside with its reason.</source>
        <translation>Rejestr obiektów, w którym każdy odczyt, programowanie i sprawdzenie zapisuje się samo (w QB7_REGISTER: plik SQLite albo adres postgresql://; w przeciwnym razie w folderze danych użytkownika). list [--object N] [--json]: wpisy, od najnowszego; show ID: jeden wpis z jego uwagami; get ID -o PLIK.qb7: jego komórki jako plik; diff ID [ID2|PLIK]: porównanie z innym wpisem, z plikiem albo z poprzednim wpisem obiektu; import FOLDER...: pliki .qb7 jako wpisy rodzaju file, z datą ich modyfikacji; note ID TEKST: uwaga obok wpisu, który sam nigdy się nie zmienia; queue: wpisy, które ten komputer trzyma w kolejce do rejestru, i te, które rejestr odrzucił, odłożone z powodem.</translation>
    </message>
    <message>
        <source>qb7 register takes list, show, get, diff, import, note or queue</source>
        <translation>qb7 register przyjmuje list, show, get, diff, import, note albo queue</translation>
    </message>
    <message>
        <source>%1: no entry waits for the register</source>
        <translation>%1: żaden wpis nie czeka na rejestr</translation>
    </message>
    <message>
        <source>%1: %2 entries wait for the register</source>
        <translation>%1: wpisy czekające na rejestr: %2</translation>
    </message>
    <message>
        <source>%1 entries the register refused, set aside:</source>
        <translation>wpisy odrzucone przez rejestr, odłożone: %1</translation>
    </message>
    <message>
        <source>  refused: %1</source>
        <translation>  odrzucony: %1</translation>
    </message>
    <message>
        <source>%1 (damaged)</source>
        <translation>%1 (uszkodzony wpis)</translation>
    </message>
    <message>
        <source>entry %1 is damaged (%2): qb7 neither writes nor compares it</source>
        <translation>wpis %1 jest uszkodzony (%2): qb7 go nie zapisuje ani nie porównuje</translation>
    </message>
    <message>
        <source>kind &quot;%1&quot; is none qb7 records</source>
        <translation>rodzaj &quot;%1&quot; nie jest żadnym z tych, które qb7 zapisuje</translation>
    </message>
    <message>
        <source>%1 bytes of cells, not 1024</source>
        <translation>%1 bajtów komórek zamiast 1024</translation>
    </message>
    <message>
        <source>the cells are not the ones their sha256 names</source>
        <translation>komórki nie są tymi, które wskazuje ich sha256</translation>
    </message>
    <message>
        <source>the queue&apos;s copy of the entry is damaged</source>
        <translation>kopia wpisu w kolejce jest uszkodzona</translation>
    </message>
</context>
</TS>
