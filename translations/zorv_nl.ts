<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Gebruik: zorv [--help | --version]
Zorvelle, een kleine starter voor het bureaublad: door stations, mappen en
bestanden bladeren, een programma starten of een tekstbestand lezen.
  --help     deze hulp tonen en afsluiten
  --version  de versie tonen en afsluiten
De standaardopties van Qt (-display, -platform, -style en andere) zijn ook
mogelijk.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: onbekende optie %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: geen beeldscherm om vensters op te tonen (DISPLAY is niet ingesteld)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Het systeem kan wijzigingen in mappen niet volgen (%2), te beginnen met %1. De lijsten lezen deze mappen daarom om de paar seconden opnieuw in, dus wijzigingen kunnen met vertraging verschijnen.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Het systeem kan wijzigingen in mappen niet volgen (de limiet voor inotify-instanties per gebruiker, %2, is bereikt), te beginnen met %1. De lijsten lezen deze mappen daarom om de paar seconden opnieuw in, dus wijzigingen kunnen met vertraging verschijnen.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Het systeem kan wijzigingen in meer mappen niet meer volgen (de limiet voor bewaking is bereikt), te beginnen met %1. De lijsten lezen deze mappen daarom om de paar seconden opnieuw in, dus wijzigingen kunnen met vertraging verschijnen.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>niveau %1, boven de geopende map</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>niveau %1, de geopende map</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>niveau %1, in de geopende map</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Kan %1 niet overnemen: hier kunnen alleen bestanden van deze computer worden neergezet.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Kan de map %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Kan de huidige map niet openen: %1. De lijsten tonen in plaats daarvan %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Kan de huidige map %1 niet openen: %2. De lijsten tonen in plaats daarvan %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Kan de map %1 niet lezen: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Te zoeken tekst</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorige overeenkomst</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorige overeenkomst (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Volgende overeenkomst</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Volgende overeenkomst (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>&amp;Ga naar regel:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Regel, of regel:kolom, om naartoe te gaan</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>regel:kolom</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Balk sluiten</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Balk sluiten (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Hele &amp;woorden</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Reguliere e&amp;xpressie</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Overeenkomsten</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Positie van de cursor</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>een ( wordt niet gesloten</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>een ) heeft geen (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>een [ wordt niet gesloten</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>er staat niets voor om te herhalen</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>een \ aan het eind</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>een bereik in de verkeerde volgorde</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>een onbekende escape</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>te groot of te diep genest</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>niet te begrijpen</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Expressie ongeldig bij teken %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>verder vanaf het einde</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>verder vanaf het begin</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>tellen…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>overeenkomsten: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 van ten minste %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>overeenkomsten: ten minste %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Regel %1 overgeslagen: de expressie duurt daar te lang.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Regel %1, kolom %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Regel %1, kolom %2, geselecteerd %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Typ een regelnummer, of regel:kolom</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>De opdracht %1 is mislukt: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Programma uitvoeren</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Tekstbestand bekijken</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Het bestand dat u wilt bekijken of de opdrachtregel die u als programma wilt starten</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Start de tekst van het padveld als programma. Shift+klik of Shift+Enter start hem in een terminal.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Kan het bestand %1 niet tonen: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Tekstbestandlezer</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Tekst van het bestand</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Bestand &amp;volgen</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 is vervangen door een nieuw bestand met dezelfde naam: het nieuwe bestand wordt getoond en gevolgd.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 is korter geworden: het is opnieuw gelezen.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Wat aan %1 is toegevoegd, kan niet aan de gelezen tekst worden toegevoegd: het bestand is opnieuw gelezen.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 is op de schijf gewijzigd sinds het werd gelezen.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 bestaat niet meer: het wordt weer gevolgd zodra er een bestand met die naam verschijnt.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>%1 wordt gevolgd: regels die erin worden geschreven, worden toegevoegd zodra ze komen.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Wijzigingen in %1 kunnen niet worden gevolgd: de systeemgrens voor bewaakte bestanden is bereikt. F5 leest het bestand opnieuw.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Over</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Versie 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Over Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Versie 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Het embleem van Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Kan %1 niet starten: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Een dubbel aanhalingsteken is niet gesloten, dus het deel tussen aanhalingstekens loopt door tot het einde van de regel.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>de opdrachtregel is leeg</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>de programmanaam is leeg</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 is een map</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 is niet uitvoerbaar (toegang geweigerd)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>programma %1 niet gevonden in het zoekpad (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 is beëindigd door een signaal: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 is geëindigd met status %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>De laatste regels die het schreef:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>het is geen programma dat het systeem kan starten (een script moet zijn interpreter noemen op een eerste regel die met #! begint)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>de interpreter %1 die op de eerste regel wordt genoemd bestaat niet (verkeerde interpreter)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>er is geen terminal gevonden om het in te starten (TERMINAL noemt er geen, en er is geen x-terminal-emulator in het zoekpad)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Kan %1 niet starten: het bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Kan %1 niet starten: het is een map.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Kan %1 niet starten: het is niet uitvoerbaar (toegang geweigerd).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Kan %1 niet starten: er is geen programma met die naam in het zoekpad (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 tekens) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Het volume %1 antwoordt niet. Wat het programma ervan vraagt, wacht tot het antwoordt; de rest gaat door.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Een taak van het programma is mislukt: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>er trad een fout van onbekende aard op</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>er was niet genoeg geheugen</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>er kon geen thread voor worden gestart (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Kan de map %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Kan de lijst van volumes niet lezen: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Kan de wijzigingen in de map %1 niet volgen: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Kan het bestand %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Kan de afbeelding %1 niet lezen: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Aanvullingen</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>het bestand kan niet gelezen worden (toegang geweigerd)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>het is geen afbeelding die dit programma kan lezen (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Kan de afbeelding %1 niet laden: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>de gecomprimeerde pixelgegevens eindigen vóór het einde van de afbeelding</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>een reeks gecomprimeerde pixels loopt voorbij het einde van zijn rij</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>een rij gecomprimeerde pixels eindigt voordat hij vol is</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>de gecomprimeerde pixels slaan een deel van de afbeelding over</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>het is geen Windows-bitmap</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>de header is onvolledig</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>dit programma kent dit soort header niet</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>de afmetingen zijn ongeldig voor een afbeelding</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>het heeft meer dan de 4 miljoen pixels die dit programma kan tonen</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>dit programma kent het pixelformaat niet</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>de kleurentabel is groter dan het pixelformaat toestaat</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>de kleurentabel loopt voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>de pixels liggen niet binnen het bestand</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>de rijen pixels lopen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>het is geen afbeelding die dit programma kan lezen (geen bestand)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>het is geen afbeelding die dit programma kan lezen (het is te groot)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>het bestand veranderde tijdens het lezen</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Kan niet afdrukken: er is geen standaardprinter ingesteld.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Kan niet afdrukken: de printer %1 is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Lezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wordt gelezen</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 bytes gelezen</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>het lezen is geannuleerd</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>er kwamen %n seconde lang geen gegevens binnen</numerusform>
            <numerusform>er kwamen %n seconden lang geen gegevens binnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Tekst van %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Kan niet voorbij het einde van %1 lezen.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Ongeldig bestandskanaalnummer %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Bestandskanaal %1 is niet geopend.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Bestandskanaal %1 is al geopend.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>het is een FIFO (benoemde pipe), geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Kan %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Er is geen bestandsnaam opgegeven: het pad is leeg.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>het werd tijdens het openen door een ander bestand vervangen</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Regel %1 van %2, kolom %3, %4 geselecteerd</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Regel %1, kolom %2, %3 geselecteerd</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Regel %1 van %2, kolom %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Regel %1, kolom %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Te veel koppelingen</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Ongeldige indeling van uitvoerbaar bestand</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Uitvoerbaar bestand is in gebruik</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Argumentenlijst is te lang</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Kan geen geheugen toewijzen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Te veel geopende bestanden in het systeem</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Waarde is te groot voor het vastgelegde gegevenstype</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Apparaat of adres bestaat niet</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Apparaat bestaat niet</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Bron is tijdelijk niet beschikbaar</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Systeemaanroep onderbroken</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Verouderde bestandsverwijzing</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Time-out bij verbinding</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Transporteindpunt is niet verbonden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Apparaat of bron is bezet</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ongeldig argument</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Toegang tot een beschadigde gedeelde bibliotheek</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Geen medium gevonden</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Host is niet actief</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Bewerking wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Functie is niet geïmplementeerd</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ongeldige bestandsdescriptor</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Structuur van het bestandssysteem moet worden hersteld</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Ongeldig bericht</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Invoer-/uitvoerfout op afstand</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Ongeldig of onvolledig multibyte- of breed teken</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>het programma heeft zijn grens van %n open bestand bereikt</numerusform>
            <numerusform>het programma heeft zijn grens van %n open bestanden bereikt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Zoeken…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>V&amp;olgende zoeken</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Vo&amp;rige zoeken</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>&amp;Ga naar regel…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>&amp;Normale grootte</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>&amp;Regelnummers</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Kan %1 niet lezen: daarvoor is %2 geheugen nodig, meer dan de %3 die vrij is.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Kan %1 niet lezen: het bestand is gewijzigd terwijl het werd gelezen.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Kan %1 niet lezen: het systeem geeft er geen grootte voor, en het gaat verder dan %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Kan %1 niet lezen: daarvoor is %2 geheugen nodig, meer dan de %3 die de adresruimtegrens van het programma van %4 overlaat.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Kan %1 niet lezen: het systeem weigerde de %2 geheugen die daarvoor nodig is.</translation>
    </message>
</context>
</TS>
