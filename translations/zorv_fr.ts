<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Utilisation&#xa0;: zorv [--help | --version]
Zorvelle, un petit lanceur pour le bureau&#xa0;: parcourir les lecteurs, dossiers
et fichiers, lancer un programme ou lire un fichier texte.
  --help     afficher cette aide et quitter
  --version  afficher la version et quitter
Les options standard de Qt (-display, -platform, -style et autres) sont
acceptées.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv&#xa0;: option inconnue %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv&#xa0;: aucun écran sur lequel afficher les fenêtres (DISPLAY n’est pas défini)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Le système ne peut pas surveiller les modifications des dossiers (%2), à commencer par %1. Les listes relisent donc ces dossiers toutes les quelques secondes, et les modifications peuvent apparaître avec du retard.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Le système ne peut pas surveiller les modifications des dossiers (sa limite d’instances inotify par utilisateur, %2, est atteinte), à commencer par %1. Les listes relisent donc ces dossiers toutes les quelques secondes, et les modifications peuvent apparaître avec du retard.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Le système ne peut plus surveiller les modifications d’autres dossiers (sa limite de surveillances est atteinte), à commencer par %1. Les listes relisent donc ces dossiers toutes les quelques secondes, et les modifications peuvent apparaître avec du retard.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>niveau %1, au-dessus du dossier ouvert</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>niveau %1, le dossier ouvert</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>niveau %1, dans le dossier ouvert</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Impossible d’accepter %1&#xa0;: seuls les fichiers de cet ordinateur peuvent être déposés ici.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Impossible d’ouvrir le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Impossible d’ouvrir le dossier courant&#xa0;: %1. Les listes s’ouvrent sur %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Impossible d’ouvrir le dossier courant %1&#xa0;: %2. Les listes s’ouvrent sur %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Impossible de lire le dossier %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Rec&amp;hercher :</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>Aller à la &amp;ligne :</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Ligne, ou ligne:colonne, où aller</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>ligne:colonne</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Fermer la barre</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Fermer la barre (Échap)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpression régulière</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Position du curseur</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>une ( n’est pas fermée</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>une ) n’a pas de (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>un [ n’est pas fermé</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>rien à répéter avant ce signe</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>un \ à la fin</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>une plage dans le désordre</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>une séquence d’échappement inconnue</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>trop grande ou trop imbriquée</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>incompréhensible</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Expression non valide au caractère %1 : %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>reprise depuis la fin</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>reprise depuis le début</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>décompte…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>occurrences : %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 sur au moins %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>occurrences : au moins %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Ligne %1 abandonnée : l’expression y prend trop de temps.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Ligne %1, colonne %2, sélection %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Tapez un numéro de ligne, ou ligne:colonne</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>La commande %1 a échoué&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Exécuter le programme</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Afficher le fichier texte</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Le fichier à afficher ou la ligne de commande à exécuter comme programme</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Lance le texte du champ de chemin comme programme. Maj+clic ou Maj+Entrée le lance dans un terminal.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Impossible d’afficher le fichier %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Visionneuse de fichiers texte</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Texte du fichier</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Rechar&amp;ger</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Suivre le &amp;fichier</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 a été remplacé par un nouveau fichier du même nom : le nouveau fichier est affiché et suivi.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 a raccourci : il a été relu.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Ce qui a été ajouté à %1 ne peut pas s’ajouter au texte tel qu’il a été lu : le fichier a été relu.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 a été modifié sur le disque depuis sa lecture.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 n’existe plus : il sera de nouveau suivi dès qu’un fichier de ce nom apparaîtra.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Suivi de %1 : les lignes qui y sont écrites s’ajoutent au fur et à mesure.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Les modifications de %1 ne peuvent pas être suivies : la limite du système pour les fichiers surveillés est atteinte. F5 relit le fichier.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 À propos</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Version 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>À propos de Zorvelle</translation>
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
        <translation>L’emblème de Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Impossible de lancer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Un guillemet double n’est pas fermé&#xa0;: la partie entre guillemets s’étend jusqu’à la fin de la ligne.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>la ligne de commande est vide</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>le nom du programme est vide</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 n’est pas exécutable (permission refusée)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>aucun programme %1 dans le chemin de recherche (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 a été arrêté par un signal&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s’est terminé avec le statut %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Les dernières lignes qu’il a écrites&#xa0;:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>ce n’est pas un programme que le système peut lancer (un script doit nommer son interpréteur sur une première ligne commençant par #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>l’interpréteur %1 nommé sur sa première ligne n’existe pas (mauvais interpréteur)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>aucun terminal n’a été trouvé pour l’y lancer (TERMINAL n’en nomme aucun, et il n’y a pas de x-terminal-emulator dans le chemin de recherche)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Impossible de lancer %1&#xa0;: ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Impossible de lancer %1&#xa0;: c’est un dossier.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Impossible de lancer %1&#xa0;: ce fichier n’est pas exécutable (permission refusée).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Impossible de lancer %1&#xa0;: aucun programme de ce nom dans le chemin de recherche (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 caractères) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Le volume %1 ne répond pas. Ce que le programme lui demande attend sa réponse ; le reste continue.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Une tâche du programme a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>une erreur d’un type inconnu s’est produite</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>la mémoire était insuffisante</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>aucun thread n’a pu être lancé pour cela (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Impossible de lire le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Impossible de lire la liste des volumes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Impossible de suivre les changements du dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Impossible de lire l’image %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Complétions</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>le fichier ne peut pas être lu (permission refusée)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>ce programme ne sait pas lire cette image (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Impossible de charger l’image %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>les pixels compressés s’arrêtent avant la fin de l’image</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>une suite de pixels compressés dépasse la fin de sa ligne</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>une ligne de pixels compressés s’arrête avant d’être complète</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>les pixels compressés omettent une partie de l’image</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>ce n’est pas un bitmap Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>son en-tête est d’un type que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>ses dimensions ne sont pas valables pour une image</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>l’image dépasse les 4 millions de pixels que ce programme peut afficher</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>ce programme ne connaît pas son format de pixels</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>sa table des couleurs est plus grande que ne le permet son format de pixels</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>sa table des couleurs dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>ses pixels se trouvent en dehors du fichier</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>ses lignes de pixels dépassent la fin du fichier</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>ce programme ne sait pas lire cette image (ce n’est pas un fichier)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>ce programme ne sait pas lire cette image (le fichier est trop volumineux)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Impossible d’imprimer&#xa0;: aucune imprimante par défaut n’est configurée.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Impossible d’imprimer&#xa0;: l’imprimante %1 n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Lecture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 octets lus</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lecture a été annulée</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>aucune donnée n’est arrivée pendant %n seconde</numerusform>
            <numerusform>aucune donnée n’est arrivée pendant %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Texte de %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Impossible de lire au-delà de la fin de %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Numéro de canal de fichier %1 incorrect.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Le canal de fichier %1 n’est pas ouvert.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Le canal de fichier %1 est déjà ouvert.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>c’est un FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Aucun nom de fichier n’a été indiqué&#xa0;: le chemin est vide.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>il a été remplacé par un autre fichier pendant son ouverture</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Ligne %1 sur %2, colonne %3, %4 sélectionnés</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Ligne %1, colonne %2, %3 sélectionnés</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Ligne %1 sur %2, colonne %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Trop de liens</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Format d’exécutable incorrect</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier exécutable en cours d’utilisation</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Liste d’arguments trop longue</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d’allouer de la mémoire</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valeur trop grande pour le type de données défini</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ou adresse de ce nom</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Aucun périphérique de ce nom</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Appel système interrompu</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Référence de fichier périmée</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Le point de terminaison du transport n’est pas connecté</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Accès à une bibliothèque partagée endommagée</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Aucun support trouvé</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>L’hôte est hors service</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Opération non prise en charge</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Fonction non implémentée</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descripteur de fichier incorrect</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>La structure du système de fichiers doit être réparée</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Message incorrect</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Erreur d’entrée/sortie distante</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Caractère multioctet ou large invalide ou incomplet</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>le programme a atteint sa limite de %n fichier ouvert</numerusform>
            <numerusform>le programme a atteint sa limite de %n fichiers ouverts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>Rec&amp;hercher…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Occurrence pré&amp;cédente</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>Aller à la &amp;ligne…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Numéros de &amp;ligne</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Impossible de lire %1 : il faut %2 de mémoire, plus que les %3 disponibles.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Impossible de lire %1 : le fichier a été modifié pendant sa lecture.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Impossible de lire %1 : le système n’en indique pas la taille, et il dépasse %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Impossible de lire %1 : il faut %2 de mémoire, plus que les %3 que laisse la limite d’espace d’adressage du programme, fixée à %4.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Impossible de lire %1 : le système a refusé les %2 de mémoire nécessaires.</translation>
    </message>
</context>
</TS>
