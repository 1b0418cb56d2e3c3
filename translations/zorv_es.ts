<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
Zorvelle, un pequeño lanzador de escritorio: recorrer unidades, directorios y
archivos, iniciar un programa o leer un archivo de texto.
  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir
Se aceptan las opciones estándar de Qt (-display, -platform, -style y otras).
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: opción desconocida %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: no hay ninguna pantalla donde mostrar las ventanas (DISPLAY no está definida)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>El sistema no puede vigilar los cambios de los directorios (%2), a partir de %1. En su lugar, las listas vuelven a leerlos cada pocos segundos, por lo que los cambios pueden aparecer con retraso.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>El sistema no puede vigilar los cambios de los directorios (se alcanzó su límite de instancias de inotify por usuario, %2), a partir de %1. En su lugar, las listas vuelven a leerlos cada pocos segundos, por lo que los cambios pueden aparecer con retraso.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>El sistema no puede vigilar los cambios de más directorios (se alcanzó su límite de vigilancias), a partir de %1. En su lugar, las listas vuelven a leerlos cada pocos segundos, por lo que los cambios pueden aparecer con retraso.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>nivel %1, por encima del directorio abierto</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>nivel %1, el directorio abierto</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>nivel %1, en el directorio abierto</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>No se puede aceptar %1: aquí solo se pueden soltar archivos de este equipo.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>No se puede abrir el directorio %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>No se puede abrir el directorio actual: %1. Las listas se abren en %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>No se puede abrir el directorio actual %1: %2. Las listas se abren en %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>No se puede leer el directorio %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>&amp;Ir a la línea:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Línea, o línea:columna, a la que ir</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>línea:columna</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Cerrar la barra</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Cerrar la barra (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Palabras completas</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpresión regular</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Posición del cursor</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>falta cerrar un (</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>un ) no tiene (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>falta cerrar un [</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>no hay nada antes que repetir</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>una \ al final</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>un intervalo en orden inverso</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>una secuencia de escape desconocida</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>demasiado grande o anidada en exceso</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>no se reconoce</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Expresión no válida en el carácter %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No se encontró</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>se continuó desde el final</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>se continuó desde el principio</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>contando…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>coincidencias: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 de al menos %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>coincidencias: al menos %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Se abandonó la línea %1: la expresión tarda demasiado en ella.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Línea %1, columna %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Línea %1, columna %2, seleccionados %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Escriba un número de línea, o línea:columna</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>Falló la orden %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Ejecutar programa</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Ver archivo de texto</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>El archivo que se mostrará o la línea de órdenes que se ejecutará como programa</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Inicia el texto del campo de ruta como programa. Mayús+clic o Mayús+Intro lo inicia en un terminal.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>No se pudo mostrar el archivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Lector de archivos de texto</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Texto del archivo</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Seguir el a&amp;rchivo</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 se ha sustituido por un archivo nuevo con el mismo nombre: se muestra y se sigue el archivo nuevo.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 se ha acortado: se ha vuelto a leer.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Lo que se ha añadido a %1 no puede añadirse al texto tal como se leyó: el archivo se ha vuelto a leer.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 ha cambiado en el disco desde que se leyó.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 ya no existe: se volverá a seguir cuando aparezca un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Siguiendo %1: las líneas que se escriben en él se añaden a medida que llegan.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>No se pueden seguir los cambios de %1: se ha alcanzado el límite del sistema de archivos vigilados. F5 vuelve a leer el archivo.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Acerca de</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Versión 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Acerca de Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Versión 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>El emblema de Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>No se puede iniciar %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Faltan unas comillas dobles de cierre, así que el texto entre comillas llega hasta el final de la línea.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>la línea de órdenes está vacía</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>el nombre del programa está vacío</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 es un directorio</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 no es ejecutable (permiso denegado)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>no se encuentra el programa %1 en la ruta de búsqueda (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 terminó por una señal: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Las últimas líneas que escribió:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>no es un programa que el sistema pueda iniciar (un script debe nombrar su intérprete en una primera línea que empiece por #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>el intérprete %1 indicado en su primera línea no existe (intérprete incorrecto)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>no se encontró ningún terminal en el que iniciarlo (TERMINAL no indica ninguno y no hay x-terminal-emulator en la ruta de búsqueda)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>No se puede iniciar %1: no existe.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>No se puede iniciar %1: es un directorio.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>No se puede iniciar %1: no es ejecutable (permiso denegado).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>No se puede iniciar %1: no hay ningún programa con ese nombre en la ruta de búsqueda (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 caracteres) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>El volumen %1 no responde. Lo que el programa le pide espera hasta que responda; lo demás continúa.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Falló una tarea del programa: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>se produjo un error de tipo desconocido</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>no había memoria suficiente</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>no se pudo iniciar ningún hilo para ello (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>No se pudo leer el directorio %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>No se pudo leer la lista de volúmenes: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>No se pueden seguir los cambios del directorio %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>No se pudo leer la imagen %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Sugerencias de completado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>el archivo no se puede leer (permiso denegado)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>no es una imagen que este programa pueda leer (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>No se puede cargar la imagen %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>los píxeles comprimidos terminan antes que la imagen</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>una serie de píxeles comprimidos sobrepasa el final de su fila</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>una fila de píxeles comprimidos termina antes de estar completa</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>los píxeles comprimidos omiten parte de la imagen</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>no es un mapa de bits de Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>su cabecera está incompleta</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>su cabecera es de un tipo que este programa no conoce</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>su tamaño no es válido para una imagen</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>supera los 4 millones de píxeles que este programa puede mostrar</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>este programa no conoce su formato de píxeles</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>su tabla de colores es mayor de lo que permite su formato de píxeles</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>su tabla de colores sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>sus píxeles quedan fuera del archivo</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>sus filas de píxeles sobrepasan el final del archivo</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>no es una imagen que este programa pueda leer (no es un archivo)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>no es una imagen que este programa pueda leer (es demasiado grande)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>No se puede imprimir: no hay ninguna impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>No se puede imprimir: la impresora %1 no está disponible.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Lectura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 bytes leídos</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lectura se canceló</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>no llegaron datos durante %n segundo</numerusform>
            <numerusform>no llegaron datos durante %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Texto de %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>No se puede leer más allá del final de %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Número de canal de archivo %1 incorrecto.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>El canal de archivo %1 no está abierto.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>El canal de archivo %1 ya está abierto.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>es un directorio, no un archivo</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>es un FIFO (tubería con nombre), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>No se ha indicado ningún nombre de archivo: la ruta está vacía.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>fue sustituido por otro archivo mientras se abría</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Línea %1 de %2, columna %3, %4 seleccionados</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Línea %1, columna %2, %3 seleccionados</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Línea %1 de %2, columna %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Línea %1, columna %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Demasiados enlaces</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Formato de ejecutable incorrecto</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>El archivo ejecutable está en uso</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Lista de argumentos demasiado larga</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>No se puede asignar memoria</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valor demasiado grande para el tipo de datos definido</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Llamada al sistema interrumpida</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Identificador de archivo obsoleto</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>El extremo de transporte no está conectado</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Acceso a una biblioteca compartida dañada</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>No se encontró ningún soporte</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se superó la cuota de disco</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>El equipo remoto no está en funcionamiento</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operación no admitida</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Función no implementada</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descriptor de archivo incorrecto</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>La estructura del sistema de archivos necesita una reparación</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Mensaje incorrecto</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Error de entrada/salida remota</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Carácter multibyte o ancho no válido o incompleto</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>el programa ha alcanzado su límite de %n archivo abierto</numerusform>
            <numerusform>el programa ha alcanzado su límite de %n archivos abiertos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>&amp;Ir a la línea…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Números de &amp;línea</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>No se puede leer %1: necesita %2 de memoria, más que los %3 libres.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>No se puede leer %1: el archivo cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>No se puede leer %1: el sistema no indica su tamaño y sigue más allá de %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>No se puede leer %1: necesita %2 de memoria, más que los %3 que deja el límite de espacio de direcciones del programa, de %4.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>No se puede leer %1: el sistema ha negado los %2 de memoria que necesita.</translation>
    </message>
</context>
</TS>
