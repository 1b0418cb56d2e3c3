<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: zorv [--help | --version]
Zorvelle, a small desktop launcher: walk the drives, directories and files, start
a program or read a text file.
  --help     show this help and exit
  --version  show the version and exit
Qt&apos;s standard options (-display, -platform, -style and others) are accepted.
</source>
        <extracomment>The program&apos;s name &quot;zorv&quot; and the options (--help, --version, -display, -platform, -style) are typed as they stand: keep them. Lines under 80 characters.</extracomment>
        <translation>Użycie: zorv [--help | --version]
Zorvelle, mały program uruchamiający: przeglądaj napędy, katalogi i pliki,
uruchamiaj programy lub czytaj pliki tekstowe.
  --help     pokaż tę pomoc i zakończ
  --version  pokaż wersję i zakończ
Akceptowane są standardowe opcje Qt (-display, -platform, -style i inne).
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: nieznana opcja %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: brak ekranu do wyświetlenia okien (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>System nie może śledzić zmian w katalogach (%2), począwszy od %1. Zamiast tego listy odczytują te katalogi ponownie co kilka sekund, więc zmiany mogą pojawiać się z opóźnieniem.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>System nie może śledzić zmian w katalogach (osiągnięto limit instancji inotify na użytkownika, %2), począwszy od %1. Zamiast tego listy odczytują te katalogi ponownie co kilka sekund, więc zmiany mogą pojawiać się z opóźnieniem.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>System nie może już śledzić zmian w kolejnych katalogach (osiągnięto limit obserwacji), począwszy od %1. Zamiast tego listy odczytują te katalogi ponownie co kilka sekund, więc zmiany mogą pojawiać się z opóźnieniem.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>poziom %1, nad otwartym katalogiem</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>poziom %1, otwarty katalog</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>poziom %1, w otwartym katalogu</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Nie można przyjąć %1: tutaj można upuszczać tylko pliki z tego komputera.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Nie można otworzyć katalogu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Nie można otworzyć bieżącego katalogu: %1. Listy pokazują zamiast niego %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Nie można otworzyć bieżącego katalogu %1: %2. Listy pokazują zamiast niego %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Nie można odczytać katalogu %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Tekst do znalezienia</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Poprzednie wystąpienie</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Poprzednie wystąpienie (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Następne wystąpienie</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Następne wystąpienie (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>Przejdź do &amp;wiersza:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Wiersz lub wiersz:kolumna, do którego przejść</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>wiersz:kolumna</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Zamknij pasek</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Zamknij pasek (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Całe &amp;słowa</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Wyrażenie &amp;regularne</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Wystąpienia</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Położenie kursora</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>nawias ( nie jest zamknięty</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>nawias ) nie ma pary (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>nawias [ nie jest zamknięty</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>przed nim nie ma czego powtarzać</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>\ na końcu</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>zakres w odwrotnej kolejności</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>nieznana sekwencja ucieczki</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>zbyt duże lub zbyt głęboko zagnieżdżone</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>niezrozumiałe</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Wyrażenie niepoprawne przy znaku %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>kontynuowano od końca</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>kontynuowano od początku</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>liczenie…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>wystąpienia: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 z co najmniej %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>wystąpienia: co najmniej %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Pominięto wiersz %1: wyrażenie trwa w nim zbyt długo.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Wiersz %1, kolumna %2, zaznaczono %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Wpisz numer wiersza lub wiersz:kolumna</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>Polecenie %1 nie powiodło się: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Uruchom program</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Pokaż plik tekstowy</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Plik do wyświetlenia lub wiersz poleceń do uruchomienia jako program</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Uruchamia tekst pola ścieżki jako program. Shift+kliknięcie lub Shift+Enter uruchamia go w terminalu.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Nie można wyświetlić pliku %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Przeglądarka plików tekstowych</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Tekst pliku</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Wczytaj &amp;ponownie</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Śledź p&amp;lik</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>Plik %1 został zastąpiony nowym plikiem o tej samej nazwie: nowy plik jest wyświetlany i śledzony.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>Plik %1 został skrócony: wczytano go ponownie.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Tego, co dopisano do pliku %1, nie można dołączyć do tekstu w postaci, w jakiej go wczytano: plik wczytano ponownie.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>Plik %1 zmienił się na dysku od chwili wczytania.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>Pliku %1 już nie ma: będzie znowu śledzony, gdy pojawi się plik o tej nazwie.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Śledzenie pliku %1: dopisywane do niego wiersze są dodawane na bieżąco.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Nie można śledzić zmian pliku %1: osiągnięto systemowy limit obserwowanych plików. F5 wczytuje plik ponownie.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 O programie</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Wersja 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>O programie Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Wersja 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Logo Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Nie można uruchomić %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Cudzysłów nie został zamknięty, więc część w cudzysłowie sięga do końca wiersza.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>wiersz poleceń jest pusty</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>nazwa programu jest pusta</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 jest katalogiem</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 nie jest plikiem wykonywalnym (brak uprawnień)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>nie znaleziono programu %1 w ścieżce wyszukiwania (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 został zakończony sygnałem: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 zakończył się ze statusem %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Ostatnie wiersze, które wypisał:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>nie jest to program, który system może uruchomić (skrypt musi podawać swój interpreter w pierwszym wierszu zaczynającym się od #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>interpreter %1 podany w pierwszym wierszu nie istnieje (zły interpreter)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>nie znaleziono terminala, w którym można go uruchomić (TERMINAL nie wskazuje żadnego, a w ścieżce wyszukiwania nie ma x-terminal-emulator)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Nie można uruchomić %1: ten plik nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Nie można uruchomić %1: to jest katalog.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Nie można uruchomić %1: to nie jest plik wykonywalny (brak uprawnień).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Nie można uruchomić %1: w ścieżce wyszukiwania (PATH) nie ma programu o tej nazwie.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (znaków: %2) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Wolumin %1 nie odpowiada. To, o co program go prosi, czeka na odpowiedź; reszta działa dalej.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Zadanie programu nie powiodło się: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>wystąpił błąd nieznanego rodzaju</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>zabrakło pamięci</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>nie można było uruchomić wątku (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Nie można odczytać katalogu %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Nie można odczytać listy woluminów: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Nie można śledzić zmian w katalogu %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Nie można odczytać pliku %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Nie można odczytać obrazu %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Uzupełnienia</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>nie można odczytać pliku (brak uprawnień)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>to nie jest obraz, który ten program potrafi odczytać (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Nie można wczytać obrazu %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>skompresowane piksele kończą się przed końcem obrazu</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>ciąg skompresowanych pikseli wychodzi poza koniec swojego wiersza</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>wiersz skompresowanych pikseli kończy się, zanim zostanie wypełniony</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>skompresowane piksele pomijają część obrazu</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>to nie jest mapa bitowa Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>jego nagłówek jest ucięty</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>ten program nie zna rodzaju jego nagłówka</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>jego wymiary są nieprawidłowe dla obrazu</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>ma więcej niż 4 miliony pikseli, które najwyżej pokazuje ten program</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>ten program nie zna jego formatu pikseli</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>jego tabela kolorów jest większa, niż pozwala format pikseli</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>jego tabela kolorów wychodzi poza koniec pliku</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>jego piksele wychodzą poza plik</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>jego wiersze pikseli wychodzą poza koniec pliku</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>to nie jest obraz, który ten program potrafi odczytać (to nie jest plik)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>to nie jest obraz, który ten program potrafi odczytać (jest za duży)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>plik zmienił się podczas odczytu</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Nie można drukować: nie ustawiono domyślnej drukarki.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Nie można drukować: drukarka %1 jest niedostępna.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Odczyt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>odczytano bajtów: %1</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>odczyt został anulowany</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>przez %n sekundę nie nadeszły żadne dane</numerusform>
            <numerusform>przez %n sekundy nie nadeszły żadne dane</numerusform>
            <numerusform>przez %n sekund nie nadeszły żadne dane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Tekst pliku %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Nie można czytać za końcem pliku %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Błędny numer kanału pliku %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Kanał pliku %1 nie jest otwarty.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Kanał pliku %1 jest już otwarty.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>to katalog, a nie plik</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>to FIFO (potok nazwany), a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>to gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>to urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Nie podano nazwy pliku: ścieżka jest pusta.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>został zastąpiony innym plikiem podczas otwierania</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Wiersz %1 z %2, kolumna %3, zaznaczono %4</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Wiersz %1, kolumna %2, zaznaczono %3</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Wiersz %1 z %2, kolumna %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Jest katalogiem</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nie jest katalogiem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Za dużo poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak wolnego miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Za dużo dowiązań</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Błędny format pliku wykonywalnego</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Plik wykonywalny jest w użyciu</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Lista argumentów jest za długa</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nie można przydzielić pamięci</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Za dużo otwartych plików w systemie</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Wartość za duża dla określonego typu danych</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Nie ma takiego urządzenia ani adresu</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Nie ma takiego urządzenia</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Zasób chwilowo niedostępny</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Przerwane wywołanie systemowe</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Nieaktualny uchwyt pliku</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Przekroczony czas oczekiwania na połączenie</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Punkt końcowy transportu nie jest połączony</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób jest zajęty</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Nieprawidłowy argument</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Dostęp do uszkodzonej biblioteki współdzielonej</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Nie znaleziono nośnika</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony przydział dyskowy</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Host nie działa</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operacja nie jest obsługiwana</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Funkcja nie jest zaimplementowana</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Nieprawidłowy deskryptor pliku</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Struktura systemu plików wymaga naprawy</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Nieprawidłowy komunikat</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Zdalny błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Nieprawidłowy lub niepełny znak wielobajtowy lub szeroki</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>program osiągnął swój limit %n otwartego pliku</numerusform>
            <numerusform>program osiągnął swój limit %n otwartych plików</numerusform>
            <numerusform>program osiągnął swój limit %n otwartych plików</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Znajdź…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Znajdź &amp;następne</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Znajdź &amp;poprzednie</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>Przejdź do &amp;wiersza…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>Rozmiar &amp;normalny</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Numery &amp;wierszy</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Nie można odczytać %1: potrzeba %2 pamięci, a wolne jest tylko %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Nie można odczytać %1: plik zmienił się podczas odczytu.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Nie można odczytać %1: system nie podaje jego rozmiaru, a ciągnie się dalej niż %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Nie można odczytać %1: potrzeba %2 pamięci, a limit przestrzeni adresowej programu wynoszący %4 zostawia tylko %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Nie można odczytać %1: system odmówił potrzebnych %2 pamięci.</translation>
    </message>
</context>
</TS>
