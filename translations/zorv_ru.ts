<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Использование: zorv [--help | --version]
Zorvelle — небольшое средство запуска: просмотр дисков, каталогов и файлов,
запуск программы или чтение текстового файла.
  --help     показать эту справку и выйти
  --version  показать версию и выйти
Поддерживаются стандартные параметры Qt (-display, -platform, -style и другие).
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: неизвестный параметр %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: нет дисплея для вывода окон (переменная DISPLAY не задана)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Система не может отслеживать изменения в каталогах (%2), начиная с %1. Вместо этого списки перечитывают такие каталоги каждые несколько секунд, поэтому изменения могут отображаться с задержкой.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Система не может отслеживать изменения в каталогах (достигнут предел числа экземпляров inotify на пользователя, %2), начиная с %1. Вместо этого списки перечитывают такие каталоги каждые несколько секунд, поэтому изменения могут отображаться с задержкой.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Система больше не может отслеживать изменения в других каталогах (достигнут предел числа наблюдений), начиная с %1. Вместо этого списки перечитывают такие каталоги каждые несколько секунд, поэтому изменения могут отображаться с задержкой.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>уровень %1, выше открытого каталога</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>уровень %1, открытый каталог</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>уровень %1, в открытом каталоге</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Не удалось принять %1: сюда можно перетаскивать только файлы с этого компьютера.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Не удалось открыть каталог %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Не удалось открыть текущий каталог: %1. Вместо него списки показывают %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Не удалось открыть текущий каталог %1: %2. Вместо него списки показывают %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Не удалось прочитать каталог %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Предыдущее совпадение (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Следующее совпадение (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>Перейти к &amp;строке:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Строка или строка:столбец для перехода</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>строка:столбец</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Закрыть панель</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Закрыть панель (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Целые слова</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Регулярное &amp;выражение</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Позиция курсора</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>скобка ( не закрыта</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>у скобки ) нет (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>скобка [ не закрыта</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>перед ним нечего повторять</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>\ в конце</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>диапазон в обратном порядке</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>неизвестная escape-последовательность</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>слишком большое или слишком глубоко вложенное</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>не распознано</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Ошибка в выражении на символе %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>продолжено с конца</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>продолжено с начала</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>подсчёт…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>совпадений: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 из не менее чем %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>совпадений: не менее %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Строка %1 пропущена: выражение обрабатывается на ней слишком долго.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Строка %1, столбец %2, выделено %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Введите номер строки или строка:столбец</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>Не удалось выполнить команду %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Запустить программу</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Показать текстовый файл</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Файл для просмотра или командная строка для запуска программы</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Запускает текст поля пути как программу. Shift+щелчок или Shift+Enter запускает его в терминале.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Не удалось показать файл %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Просмотр текстовых файлов</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Текст файла</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Пере&amp;читать</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Следить за &amp;файлом</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Перечитать</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>Файл %1 заменён новым файлом с тем же именем: показывается и отслеживается новый файл.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>Файл %1 стал короче: он прочитан заново.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>То, что добавлено в файл %1, нельзя добавить к тексту в том виде, в каком он был прочитан: файл прочитан заново.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>Файл %1 изменился на диске после того, как был прочитан.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>Файла %1 больше нет: слежение возобновится, когда появится файл с таким именем.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Слежение за файлом %1: записанные в него строки добавляются по мере поступления.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Изменения файла %1 нельзя отслеживать: достигнут системный предел наблюдаемых файлов. F5 перечитывает файл.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 О программе</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Версия 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>О программе Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Версия 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Эмблема Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Не удалось запустить %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Двойная кавычка не закрыта, поэтому часть в кавычках продолжается до конца строки.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>командная строка пуста</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>имя программы не указано</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 не существует</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 — это каталог</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 не является исполняемым файлом (доступ запрещён)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>программа %1 не найдена в пути поиска (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>Процесс %1 завершён сигналом: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>Процесс %1 завершился с кодом %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Последние выведенные строки:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>это не программа, которую система может запустить (сценарий должен указывать свой интерпретатор в первой строке, начинающейся с #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>интерпретатор %1, указанный в первой строке, не существует (неверный интерпретатор)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>не найден терминал для запуска (TERMINAL не указывает ни одного, а в пути поиска нет x-terminal-emulator)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Не удалось запустить %1: такого файла нет.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Не удалось запустить %1: это каталог.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Не удалось запустить %1: это не исполняемый файл (доступ запрещён).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Не удалось запустить %1: программы с таким именем нет в пути поиска (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (символов: %2) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Том %1 не отвечает. То, что программа у него запрашивает, ждёт ответа; всё остальное работает дальше.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Не удалось выполнить задачу программы: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>произошла ошибка неизвестного рода</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>не хватило памяти</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>не удалось запустить для этого поток (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Не удалось прочитать каталог %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Не удалось прочитать список томов: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Не удалось следить за изменениями каталога %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Не удалось прочитать файл %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Не удалось прочитать изображение %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Варианты дополнения</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>файл не удаётся прочитать (доступ запрещён)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>эта программа не может прочитать такое изображение (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Не удалось загрузить изображение %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>сжатые данные пикселей заканчиваются раньше, чем изображение</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>серия сжатых пикселей выходит за пределы строки</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>строка сжатых пикселей заканчивается, не заполнившись</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>в сжатых данных пропущена часть изображения</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>это не точечный рисунок Windows (BMP)</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>заголовок файла обрезан</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>заголовок файла имеет неизвестный этой программе формат</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>размеры изображения недопустимы</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>в нём больше 4 миллионов пикселей — это предел для этой программы</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>формат пикселей неизвестен этой программе</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>таблица цветов больше, чем допускает формат пикселей</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>таблица цветов выходит за конец файла</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>данные пикселей выходят за пределы файла</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>строки пикселей выходят за конец файла</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>эта программа не может прочитать такое изображение (это не файл)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>эта программа не может прочитать такое изображение (файл слишком большой)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>файл изменился во время чтения</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Печать невозможна: принтер по умолчанию не настроен.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Печать невозможна: принтер %1 недоступен.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Чтение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Чтение %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>прочитано байт: %1</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>чтение отменено</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>данные не поступали %n секунду</numerusform>
            <numerusform>данные не поступали %n секунды</numerusform>
            <numerusform>данные не поступали %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Текст файла %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Невозможно читать дальше конца файла %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Неверный номер файлового канала %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Файловый канал %1 не открыт.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Файловый канал %1 уже открыт.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>это каталог, а не файл</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>это FIFO (именованный канал), а не обычный файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Имя файла не указано: путь пуст.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>во время открытия файл был заменён другим</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Строка %1 из %2, столбец %3, выделено: %4</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Строка %1, столбец %2, выделено: %3</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Строка %1 из %2, столбец %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Слишком много ссылок</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Неверный формат исполняемого файла</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Исполняемый файл занят</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Слишком длинный список аргументов</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Не удаётся выделить память</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Значение слишком велико для заданного типа данных</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Системный вызов прерван</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Устаревший дескриптор файла</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Конечная точка передачи не подключена</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Обращение к повреждённой разделяемой библиотеке</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Носитель не найден</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Узел не работает</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Операция не поддерживается</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Функция не реализована</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Неверный дескриптор файла</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Структура файловой системы требует исправления</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Неверное сообщение</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Ошибка удалённого ввода-вывода</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Недопустимый или неполный многобайтовый или широкий символ</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>программа достигла своего предела в %n открытый файл</numerusform>
            <numerusform>программа достигла своего предела в %n открытых файла</numerusform>
            <numerusform>программа достигла своего предела в %n открытых файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Найти…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Найти &amp;ранее</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>Перейти к &amp;строке…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Н&amp;омера строк</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Не удалось прочитать %1: нужно %2 памяти, а свободно только %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Не удалось прочитать %1: файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Не удалось прочитать %1: система не сообщает его размер, а он продолжается дальше %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Не удалось прочитать %1: нужно %2 памяти, а ограничение адресного пространства программы в %4 оставляет только %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Не удалось прочитать %1: система отказала в нужных %2 памяти.</translation>
    </message>
</context>
</TS>
