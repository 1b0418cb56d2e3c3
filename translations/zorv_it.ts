<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Uso: zorv [--help | --version]
Zorvelle, un piccolo avviatore per il desktop: esplorare unità, cartelle e
file, avviare un programma o leggere un file di testo.
  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce
Sono accettate le opzioni standard di Qt (-display, -platform, -style e altre).
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: nessuno schermo su cui mostrare le finestre (DISPLAY non è impostata)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Il sistema non può sorvegliare le modifiche delle cartelle (%2), a partire da %1. Gli elenchi rileggono quindi queste cartelle ogni pochi secondi, perciò le modifiche potrebbero comparire in ritardo.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Il sistema non può sorvegliare le modifiche delle cartelle (è stato raggiunto il limite di istanze inotify per utente, %2), a partire da %1. Gli elenchi rileggono quindi queste cartelle ogni pochi secondi, perciò le modifiche potrebbero comparire in ritardo.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Il sistema non può più sorvegliare le modifiche di altre cartelle (è stato raggiunto il limite di sorveglianze), a partire da %1. Gli elenchi rileggono quindi queste cartelle ogni pochi secondi, perciò le modifiche potrebbero comparire in ritardo.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>livello %1, sopra la cartella aperta</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>livello %1, la cartella aperta</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>livello %1, nella cartella aperta</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Impossibile accettare %1: qui si possono rilasciare solo file di questo computer.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Impossibile aprire la cartella %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Impossibile aprire la cartella corrente: %1. Gli elenchi mostrano invece %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Impossibile aprire la cartella corrente %1: %2. Gli elenchi mostrano invece %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Impossibile leggere la cartella %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Testo da trovare</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Corrispondenza precedente</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Corrispondenza precedente (Maiusc+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Corrispondenza successiva</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Corrispondenza successiva (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>&amp;Vai alla riga:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Riga, o riga:colonna, a cui andare</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>riga:colonna</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Chiudi la barra</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Chiudi la barra (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Parole &amp;intere</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Espressione re&amp;golare</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Corrispondenze</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Posizione del cursore</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>una ( non è chiusa</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>una ) non ha una (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>una [ non è chiusa</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>niente prima da ripetere</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>una \ alla fine</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>un intervallo in ordine inverso</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>una sequenza di escape sconosciuta</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>troppo grande o annidata troppo in profondità</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>non comprensibile</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Espressione non valida al carattere %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>ripreso dalla fine</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>ripreso dall’inizio</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>conteggio…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>corrispondenze: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 di almeno %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>corrispondenze: almeno %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Riga %1 abbandonata: lì l’espressione impiega troppo tempo.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Riga %1, colonna %2, selezionati %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Digitare un numero di riga, o riga:colonna</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>Il comando %1 non è riuscito: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Esegui programma</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Visualizza file di testo</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Il file da visualizzare o la riga di comando da eseguire come programma</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Avvia il testo del campo percorso come programma. Maiusc+clic o Maiusc+Invio lo avvia in un terminale.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Impossibile mostrare il file %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Lettore di file di testo</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Testo del file</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Ri&amp;carica</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Segui il &amp;file</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 è stato sostituito da un nuovo file con lo stesso nome: il nuovo file viene mostrato e seguito.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 si è accorciato: è stato letto di nuovo.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Ciò che è stato aggiunto a %1 non può essere aggiunto al testo così come è stato letto: il file è stato letto di nuovo.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 è cambiato sul disco da quando è stato letto.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 non esiste più: sarà seguito di nuovo quando comparirà un file con quel nome.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Si segue %1: le righe scritte nel file vengono aggiunte man mano che arrivano.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Le modifiche a %1 non possono essere seguite: è stato raggiunto il limite di sistema dei file sorvegliati. F5 rilegge il file.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Informazioni</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Versione 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Informazioni su Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Versione 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>L’emblema di Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Impossibile avviare %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Le virgolette doppie non sono chiuse, quindi la parte tra virgolette arriva fino alla fine della riga.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>la riga di comando è vuota</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>il nome del programma è vuoto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 non è eseguibile (permesso negato)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>nessun programma %1 nel percorso di ricerca (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 è stato terminato da un segnale: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 è terminato con lo stato %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Le ultime righe che ha scritto:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>non è un programma che il sistema possa avviare (uno script deve indicare il suo interprete in una prima riga che inizia con #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>l&apos;interprete %1 indicato nella sua prima riga non esiste (interprete errato)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>non è stato trovato alcun terminale in cui avviarlo (TERMINAL non ne indica nessuno e non c&apos;è x-terminal-emulator nel percorso di ricerca)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Impossibile avviare %1: non esiste.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Impossibile avviare %1: è una cartella.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Impossibile avviare %1: non è eseguibile (permesso negato).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Impossibile avviare %1: nessun programma con questo nome nel percorso di ricerca (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 caratteri) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Il volume %1 non risponde. Ciò che il programma gli chiede attende finché non risponde; il resto continua.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Un&apos;operazione del programma non è riuscita: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>si è verificato un errore di tipo sconosciuto</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>la memoria non era sufficiente</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>non è stato possibile avviare un thread (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Impossibile leggere la cartella %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Impossibile leggere l&apos;elenco dei volumi: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Impossibile seguire le modifiche della cartella %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Impossibile leggere il file %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Impossibile leggere l&apos;immagine %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Completamenti</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>il file non può essere letto (permesso negato)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>non è un’immagine che questo programma sa leggere (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Impossibile caricare l’immagine %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>i pixel compressi finiscono prima dell’immagine</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>una sequenza di pixel compressi va oltre la fine della sua riga</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>una riga di pixel compressi finisce prima di essere completa</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>i pixel compressi saltano una parte dell’immagine</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>non è una bitmap di Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>la sua intestazione è troncata</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>la sua intestazione è di un tipo che questo programma non conosce</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>le sue dimensioni non sono quelle di un’immagine</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>supera i 4 milioni di pixel che questo programma può mostrare</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>questo programma non conosce il suo formato dei pixel</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>la sua tabella dei colori è più grande di quanto consenta il formato dei pixel</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>la sua tabella dei colori va oltre la fine del file</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>i suoi pixel non si trovano all’interno del file</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>le sue righe di pixel vanno oltre la fine del file</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>non è un’immagine che questo programma sa leggere (non è un file)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>non è un’immagine che questo programma sa leggere (è troppo grande)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>il file è cambiato durante la lettura</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Impossibile stampare: non è configurata alcuna stampante predefinita.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Impossibile stampare: la stampante %1 non è disponibile.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Lettura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 byte letti</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lettura è stata annullata</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>nessun dato ricevuto per %n secondo</numerusform>
            <numerusform>nessun dato ricevuto per %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Testo di %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Impossibile leggere oltre la fine di %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Numero di canale file %1 non valido.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Il canale file %1 non è aperto.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Il canale file %1 è già aperto.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>è una FIFO (pipe con nome), non un file normale</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Nessun nome di file indicato: il percorso è vuoto.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>è stato sostituito da un altro file mentre veniva aperto</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Riga %1 di %2, colonna %3, %4 selezionati</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Riga %1, colonna %2, %3 selezionati</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Riga %1 di %2, colonna %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non consentita</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Troppi collegamenti</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Formato dell’eseguibile non valido</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>File eseguibile in uso</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Elenco degli argomenti troppo lungo</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossibile allocare memoria</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Troppi file aperti nel sistema</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valore troppo grande per il tipo di dati definito</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo o indirizzo inesistente</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inesistente</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Risorsa temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Chiamata di sistema interrotta</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Riferimento al file non più valido</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo di connessione scaduto</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Il punto terminale del trasporto non è connesso</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupati</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Accesso a una libreria condivisa danneggiata</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Nessun supporto trovato</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>L’host non è attivo</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operazione non supportata</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Funzione non implementata</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descrittore di file non valido</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>La struttura del file system deve essere riparata</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Messaggio non valido</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Errore di input/output remoto</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Carattere multibyte o esteso non valido o incompleto</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>il programma ha raggiunto il suo limite di %n file aperto</numerusform>
            <numerusform>il programma ha raggiunto il suo limite di %n file aperti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>T&amp;rova…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>&amp;Vai alla riga…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>Dimensione &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Numeri di &amp;riga</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Impossibile leggere %1: servono %2 di memoria, più dei %3 liberi.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Impossibile leggere %1: il file è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Impossibile leggere %1: il sistema non ne indica la dimensione e va oltre %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Impossibile leggere %1: servono %2 di memoria, più dei %3 che lascia il limite dello spazio di indirizzamento del programma, di %4.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Impossibile leggere %1: il sistema ha rifiutato i %2 di memoria necessari.</translation>
    </message>
</context>
</TS>
