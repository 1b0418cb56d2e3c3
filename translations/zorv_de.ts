<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Aufruf: zorv [--help | --version]
Zorvelle, ein kleiner Starter für den Desktop: Laufwerke, Verzeichnisse und
Dateien durchsuchen, ein Programm starten oder eine Textdatei lesen.
  --help     diese Hilfe anzeigen und beenden
  --version  die Version anzeigen und beenden
Die Standardoptionen von Qt (-display, -platform, -style und andere) sind
ebenfalls möglich.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: unbekannte Option %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: keine Anzeige für die Fenster vorhanden (DISPLAY ist nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Das System kann Verzeichnisse nicht auf Änderungen überwachen (%2), angefangen bei %1. Die Listen lesen diese Verzeichnisse stattdessen alle paar Sekunden neu ein; Änderungen können daher verzögert erscheinen.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Das System kann Verzeichnisse nicht auf Änderungen überwachen (die Höchstzahl an inotify-Instanzen pro Benutzer, %2, ist erreicht), angefangen bei %1. Die Listen lesen diese Verzeichnisse stattdessen alle paar Sekunden neu ein; Änderungen können daher verzögert erscheinen.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Das System kann keine weiteren Verzeichnisse auf Änderungen überwachen (die Höchstzahl an Überwachungen ist erreicht), angefangen bei %1. Die Listen lesen diese Verzeichnisse stattdessen alle paar Sekunden neu ein; Änderungen können daher verzögert erscheinen.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>Ebene %1, über dem geöffneten Verzeichnis</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>Ebene %1, das geöffnete Verzeichnis</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>Ebene %1, im geöffneten Verzeichnis</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>%1 kann nicht übernommen werden: Hier können nur Dateien dieses Computers abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Das Verzeichnis %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Das aktuelle Verzeichnis kann nicht geöffnet werden: %1. Die Listen zeigen stattdessen %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Das aktuelle Verzeichnis %1 kann nicht geöffnet werden: %2. Die Listen zeigen stattdessen %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Das Verzeichnis %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>Gehe zu &amp;Zeile:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Zeile oder Zeile:Spalte, zu der gesprungen wird</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>Zeile:Spalte</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Leiste schließen</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Leiste schließen (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer &amp;Ausdruck</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Position der Schreibmarke</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>die Klammer ( wird nicht geschlossen</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>eine ) hat keine (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>eine [ wird nicht geschlossen</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>nichts davor, das sich wiederholen ließe</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>ein \ am Ende</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>ein Bereich in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>eine unbekannte Escape-Sequenz</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>zu groß oder zu tief verschachtelt</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>nicht erkannt</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Ausdruck ungültig bei Zeichen %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>am Ende weitergesucht</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>am Anfang weitergesucht</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>wird gezählt…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>Treffer: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 von mindestens %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>Treffer: mindestens %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Zeile %1 übersprungen: Der Ausdruck braucht dort zu lange.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Zeile %1, Spalte %2, %3 ausgewählt</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Eine Zeilennummer oder Zeile:Spalte eingeben</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>Der Befehl %1 ist fehlgeschlagen: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Textdatei anzeigen</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Die anzuzeigende Datei oder die als Programm zu startende Befehlszeile</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Startet den Text des Pfadfelds als Programm. Umschalt+Klick oder Umschalt+Eingabe startet ihn in einem Terminal.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Die Datei %1 konnte nicht angezeigt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Textdatei-Betrachter</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Text der Datei</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Datei &amp;folgen</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 wurde durch eine neue Datei gleichen Namens ersetzt: Die neue Datei wird angezeigt und verfolgt.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 ist kürzer geworden: Die Datei wurde neu gelesen.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Was an %1 angefügt wurde, lässt sich nicht an den gelesenen Text anfügen: Die Datei wurde neu gelesen.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit die Datei gelesen wurde.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 ist nicht mehr vorhanden: Sobald eine Datei dieses Namens erscheint, wird sie wieder verfolgt.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>%1 wird verfolgt: Neu geschriebene Zeilen werden angefügt, sobald sie kommen.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Änderungen an %1 können nicht verfolgt werden: Die Systemgrenze für überwachte Dateien ist erreicht. F5 liest die Datei neu.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Info</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Version 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Über Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Version 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Das Zorvelle-Emblem</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 kann nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Ein doppeltes Anführungszeichen wurde nicht geschlossen, daher reicht der Teil in Anführungszeichen bis zum Zeilenende.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>die Befehlszeile ist leer</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>der Programmname ist leer</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 ist nicht ausführbar (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>Programm %1 wurde im Suchpfad (PATH) nicht gefunden</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 wurde durch ein Signal beendet: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 wurde mit dem Status %2 beendet.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Die letzten Zeilen, die es ausgab:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>es ist kein Programm, das das System starten kann (ein Skript muss seinen Interpreter in einer ersten Zeile nennen, die mit #! beginnt)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>der in der ersten Zeile genannte Interpreter %1 existiert nicht (falscher Interpreter)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>es wurde kein Terminal gefunden, um es darin zu starten (TERMINAL nennt keines, und im Suchpfad gibt es kein x-terminal-emulator)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>%1 kann nicht gestartet werden: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>%1 kann nicht gestartet werden: Es ist ein Verzeichnis.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>%1 kann nicht gestartet werden: Die Datei ist nicht ausführbar (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>%1 kann nicht gestartet werden: Ein Programm dieses Namens wurde im Suchpfad (PATH) nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 Zeichen) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Der Datenträger %1 antwortet nicht. Was das Programm von ihm anfordert, wartet, bis er antwortet; alles andere läuft weiter.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Eine Arbeit des Programms ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>Es ist ein Fehler unbekannter Art aufgetreten</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>Es war nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>Dafür konnte kein Thread gestartet werden (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Das Verzeichnis %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Die Liste der Datenträger konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Änderungen im Verzeichnis %1 können nicht verfolgt werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Vervollständigungen</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>die Datei kann nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>es ist kein Bild, das dieses Programm lesen kann (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Das Bild %1 kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>die komprimierten Pixeldaten enden vor dem Ende des Bildes</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>eine Folge komprimierter Pixel reicht über das Ende ihrer Zeile hinaus</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>eine Zeile komprimierter Pixel endet, bevor sie vollständig ist</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>die komprimierten Pixel überspringen einen Teil des Bildes</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>es ist keine Windows-Bitmap</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>der Dateikopf ist unvollständig</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>der Dateikopf hat ein Format, das dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>die angegebene Größe ist keine gültige Bildgröße</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>es hat mehr als die 4 Millionen Pixel, die dieses Programm höchstens anzeigt</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>dieses Pixelformat kennt das Programm nicht</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>die Farbtabelle ist größer, als das Pixelformat erlaubt</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>die Farbtabelle reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>die Pixeldaten liegen nicht innerhalb der Datei</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>die Pixelzeilen reichen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>es ist kein Bild, das dieses Programm lesen kann (keine Datei)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>es ist kein Bild, das dieses Programm lesen kann (es ist zu groß)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>die Datei hat sich während des Lesens geändert</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Drucken nicht möglich: Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Drucken nicht möglich: Der Drucker %1 ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Lesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 Bytes gelesen</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>%n Sekunde lang kamen keine Daten</numerusform>
            <numerusform>%n Sekunden lang kamen keine Daten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Text von %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Über das Ende von %1 hinaus kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Ungültige Dateikanalnummer %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Dateikanal %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Dateikanal %1 ist bereits geöffnet.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>es ist ein Verzeichnis, keine Datei</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>es ist ein FIFO (benannte Pipe), keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Es wurde kein Dateiname angegeben: Der Pfad ist leer.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>sie wurde beim Öffnen durch eine andere Datei ersetzt</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Zeile %1 von %2, Spalte %3, %4 ausgewählt</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Zeile %1, Spalte %2, %3 ausgewählt</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Zeile %1 von %2, Spalte %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Falsches Format der ausführbaren Datei</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die ausführbare Datei wird gerade benutzt</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Die Argumentliste ist zu lang</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Speicher kann nicht zugeteilt werden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Wert zu groß für den festgelegten Datentyp</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Unterbrochener Systemaufruf</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateiverweis</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Der Transportendpunkt ist nicht verbunden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Zugriff auf eine beschädigte gemeinsame Bibliothek</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Kein Medium gefunden</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Kontingent auf dem Datenträger ist überschritten</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Der Rechner ist nicht in Betrieb</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Die Operation wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Die Funktion ist nicht implementiert</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Die Struktur des Dateisystems muss bereinigt werden</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Ungültige Nachricht</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Ein-/Ausgabefehler auf der Gegenseite</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Ungültiges oder unvollständiges Mehrbyte- oder breites Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>das Programm hat seine Grenze von %n offenen Datei erreicht</numerusform>
            <numerusform>das Programm hat seine Grenze von %n offenen Dateien erreicht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächster Treffer</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorheriger Treffer</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>Gehe zu &amp;Zeile…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Zeilennu&amp;mmern</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>%1 kann nicht gelesen werden: Dafür werden %2 Arbeitsspeicher gebraucht, frei sind nur %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>%1 kann nicht gelesen werden: Die Datei wurde während des Lesens geändert.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>%1 kann nicht gelesen werden: Das System nennt keine Größe dafür, und die Datei geht über %2 hinaus.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>%1 kann nicht gelesen werden: Dafür werden %2 Arbeitsspeicher gebraucht, mehr als die %3, die die Adressraumgrenze des Programms von %4 noch lässt.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>%1 kann nicht gelesen werden: Das System hat die nötigen %2 Arbeitsspeicher verweigert.</translation>
    </message>
</context>
</TS>
