<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Використання: zorv [--help | --version]
Zorvelle — невеликий засіб запуску: перегляд дисків, каталогів і файлів,
запуск програми або читання текстового файлу.
  --help     показати цю довідку й вийти
  --version  показати версію й вийти
Підтримуються стандартні параметри Qt (-display, -platform, -style та інші).
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: невідомий параметр %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: немає дисплея для показу вікон (змінну DISPLAY не задано)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Система не може стежити за змінами в каталогах (%2), починаючи з %1. Натомість списки перечитують такі каталоги кожні кілька секунд, тому зміни можуть з’являтися із запізненням.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Система не може стежити за змінами в каталогах (досягнуто межі кількості екземплярів inotify на користувача, %2), починаючи з %1. Натомість списки перечитують такі каталоги кожні кілька секунд, тому зміни можуть з’являтися із запізненням.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Система більше не може стежити за змінами в інших каталогах (досягнуто межі кількості спостережень), починаючи з %1. Натомість списки перечитують такі каталоги кожні кілька секунд, тому зміни можуть з’являтися із запізненням.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>рівень %1, вище відкритого каталогу</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>рівень %1, відкритий каталог</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>рівень %1, у відкритому каталозі</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Не вдалося прийняти %1: сюди можна перетягувати лише файли з цього комп’ютера.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Не вдалося відкрити каталог %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Не вдалося відкрити поточний каталог: %1. Замість нього списки показують %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Не вдалося відкрити поточний каталог %1: %2. Замість нього списки показують %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Не вдалося прочитати каталог %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Текст для пошуку</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Попередній збіг</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Попередній збіг (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Наступний збіг</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Наступний збіг (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>Перейти до &amp;рядка:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Рядок або рядок:стовпець для переходу</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>рядок:стовпець</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Закрити панель</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Закрити панель (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Враховувати регістр</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Цілі слова</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Регулярний в&amp;ираз</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Збіги</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Позиція курсора</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>дужку ( не закрито</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>дужка ) не має (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>дужку [ не закрито</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>перед ним нічого повторювати</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>\ у кінці</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>діапазон у зворотному порядку</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>невідома escape-послідовність</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>завеликий або надто глибоко вкладений</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>незрозуміло</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Вираз неправильний у символі %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>продовжено з кінця</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>продовжено з початку</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>підрахунок…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>збігів: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 з щонайменше %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>збігів: щонайменше %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>Рядок %1 пропущено: вираз обробляється на ньому надто довго.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Рядок %1, стовпець %2, виділено %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Введіть номер рядка або рядок:стовпець</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>Не вдалося виконати команду %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Запустити програму</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Переглянути текстовий файл</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Про програму</translation>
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
        <translation>Файли</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Файл для перегляду або командний рядок для запуску як програми</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Запускає текст поля шляху як програму. Shift+клацання або Shift+Enter запускає його в терміналі.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Не вдалося показати файл %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Переглядач текстових файлів</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Текст файлу</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Пере&amp;читати</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Стежити за &amp;файлом</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Перечитати</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>Файл %1 замінено новим файлом з тією самою назвою: показується і відстежується новий файл.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>Файл %1 став коротшим: його прочитано заново.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>Те, що додано до файлу %1, не можна додати до тексту в тому вигляді, в якому його прочитано: файл прочитано заново.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>Файл %1 змінився на диску відтоді, як його прочитано.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>Файлу %1 більше немає: стеження відновиться, коли з’явиться файл з такою назвою.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Стеження за файлом %1: записані до нього рядки додаються в міру надходження.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Зміни файлу %1 не можна відстежувати: досягнуто системного обмеження на відстежувані файли. F5 перечитує файл.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Про програму</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Версія 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Про програму Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Версія 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Емблема Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Не вдалося запустити %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Подвійні лапки не закрито, тому частина в лапках триває до кінця рядка.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>командний рядок порожній</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>назву програми не вказано</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 не існує</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 — це каталог</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 не є виконуваним файлом (доступ заборонено)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>програми %1 немає у шляху пошуку (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>Процес %1 завершено сигналом: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>Процес %1 завершився з кодом %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Останні виведені рядки:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>це не програма, яку система може запустити (сценарій має вказувати свій інтерпретатор у першому рядку, що починається з #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>інтерпретатор %1, вказаний у першому рядку, не існує (неправильний інтерпретатор)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>не знайдено термінала для запуску (TERMINAL не вказує жодного, а в шляху пошуку немає x-terminal-emulator)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Не вдалося запустити %1: такого файлу немає.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Не вдалося запустити %1: це каталог.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Не вдалося запустити %1: це не виконуваний файл (доступ заборонено).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Не вдалося запустити %1: програми з такою назвою немає у шляху пошуку (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (символів: %2) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>Том %1 не відповідає. Те, що програма в нього запитує, чекає на відповідь; усе інше працює далі.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Не вдалося виконати завдання програми: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>сталася помилка невідомого роду</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>не вистачило пам’яті</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>не вдалося запустити для цього потік (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Не вдалося прочитати каталог %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Не вдалося прочитати список томів: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Не вдалося стежити за змінами каталогу %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Не вдалося прочитати файл %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Не вдалося прочитати зображення %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Варіанти доповнення</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>файл не вдається прочитати (доступ заборонено)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>ця програма не може прочитати таке зображення (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Не вдалося завантажити зображення %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>стиснені пікселі закінчуються раніше за зображення</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>серія стиснених пікселів виходить за кінець свого рядка</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>рядок стиснених пікселів закінчується, не заповнившись</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>стиснені пікселі пропускають частину зображення</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>це не растрове зображення Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>заголовок файлу обрізано</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>заголовок файлу має невідомий цій програмі формат</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>розміри зображення неприпустимі</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>у ньому понад 4 мільйони пікселів — це межа для цієї програми</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>формат пікселів невідомий цій програмі</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>таблиця кольорів більша, ніж дозволяє формат пікселів</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>таблиця кольорів виходить за кінець файлу</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>дані пікселів виходять за межі файлу</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>рядки пікселів виходять за кінець файлу</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>ця програма не може прочитати таке зображення (це не файл)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>ця програма не може прочитати таке зображення (файл завеликий)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>файл змінився під час читання</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Друк неможливий: типовий принтер не налаштовано.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Друк неможливий: принтер %1 недоступний.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Читання</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Читання %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>прочитано байтів: %1</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не вдалося прочитати %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>читання було скасовано</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>дані не надходили %n секунду</numerusform>
            <numerusform>дані не надходили %n секунди</numerusform>
            <numerusform>дані не надходили %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Текст файлу %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Неможливо читати далі кінця файлу %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Неправильний номер файлового каналу %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>Файловий канал %1 не відкрито.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>Файловий канал %1 уже відкрито.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>це каталог, а не файл</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>це FIFO (іменований канал), а не звичайний файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>це сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>це пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не вдалося відкрити %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Назву файлу не вказано: шлях порожній.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>його замінили іншим файлом під час відкриття</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Рядок %1 з %2, стовпець %3, виділено: %4</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Рядок %1, стовпець %2, виділено: %3</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Рядок %1 з %2, стовпець %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Немає такого файла або каталогу</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Дію не дозволено</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Це каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Це не каталог</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Задовга назва файла</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Забагато рівнів символічних посилань</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Помилка введення-виведення</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На пристрої не лишилося вільного місця</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Забагато посилань</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Неправильний формат виконуваного файла</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Виконуваний файл зайнятий</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Задовгий список аргументів</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Не вдається виділити пам’ять</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Забагато відкритих файлів</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Забагато відкритих файлів у системі</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл завеликий</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Значення завелике для визначеного типу даних</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Немає такого пристрою або адреси</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Немає такого пристрою</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс тимчасово недоступний</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Системний виклик перервано</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Застарілий дескриптор файла</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Час очікування з’єднання вичерпано</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Кінцеву точку передавання не з’єднано</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файлова система лише для читання</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Пристрій або ресурс зайнятий</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Неприпустимий аргумент</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Звернення до пошкодженої спільної бібліотеки</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Носій не знайдено</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Перевищено дискову квоту</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Вузол не працює</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Дія не підтримується</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Функцію не реалізовано</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Неправильний дескриптор файла</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Структура файлової системи потребує виправлення</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Неправильне повідомлення</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Помилка віддаленого введення-виведення</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Неприпустимий або неповний багатобайтовий чи широкий символ</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>програма досягла своєї межі в %n відкритий файл</numerusform>
            <numerusform>програма досягла своєї межі в %n відкриті файли</numerusform>
            <numerusform>програма досягла своєї межі в %n відкритих файлів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Знайти…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Знайти &amp;далі</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Знайти &amp;раніше</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>Перейти до &amp;рядка…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>З&amp;більшити</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>З&amp;меншити</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>&amp;Звичайний розмір</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>&amp;Номери рядків</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Не вдалося прочитати %1: потрібно %2 пам’яті, а вільно лише %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Не вдалося прочитати %1: файл змінився під час читання.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Не вдалося прочитати %1: система не повідомляє його розмір, а він триває далі %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Не вдалося прочитати %1: потрібно %2 пам’яті, а обмеження адресного простору програми в %4 залишає лише %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Не вдалося прочитати %1: система відмовила в потрібних %2 пам’яті.</translation>
    </message>
</context>
</TS>
