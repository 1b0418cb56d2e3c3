<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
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
        <translation>שימוש: zorv [--help | --version]
Zorvelle, משגר קטן לשולחן העבודה: מעבר בין כוננים, תיקיות וקבצים, הפעלת
תוכנית או קריאת קובץ טקסט.
  --help     הצגת עזרה זו ויציאה
  --version  הצגת הגרסה ויציאה
האפשרויות הרגילות של Qt (-display, -platform, -style ואחרות) מתקבלות.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: אפשרות לא מוכרת %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: אין תצוגה שבה אפשר להציג חלונות (DISPLAY אינו מוגדר)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>המערכת אינה יכולה לעקוב אחר שינויים בתיקיות (%2), החל מ־%1. במקום זאת הרשימות קוראות תיקיות אלה מחדש כל כמה שניות, ולכן שינויים עשויים להופיע באיחור.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>המערכת אינה יכולה לעקוב אחר שינויים בתיקיות (הגיעה למגבלת מופעי inotify לכל משתמש, %2), החל מ־%1. במקום זאת הרשימות קוראות תיקיות אלה מחדש כל כמה שניות, ולכן שינויים עשויים להופיע באיחור.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>המערכת אינה יכולה לעקוב עוד אחר שינויים בתיקיות נוספות (הגיעה למגבלת המעקבים), החל מ־%1. במקום זאת הרשימות קוראות תיקיות אלה מחדש כל כמה שניות, ולכן שינויים עשויים להופיע באיחור.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>רמה %1, מעל התיקייה הפתוחה</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>רמה %1, התיקייה הפתוחה</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>רמה %1, בתוך התיקייה הפתוחה</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>לא ניתן לקבל את %1: ניתן לשחרר כאן רק קבצים שנמצאים במחשב זה.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>לא ניתן לפתוח את התיקייה %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>לא ניתן לפתוח את התיקייה הנוכחית: %1. במקומה הרשימות מציגות את %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>לא ניתן לפתוח את התיקייה הנוכחית %1: %2. במקומה הרשימות מציגות את %3.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>לא ניתן לקרוא את התיקייה %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;חיפוש:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>הטקסט לחיפוש</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>ההתאמה הקודמת</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>ההתאמה הקודמת (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>ההתאמה הבאה</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>ההתאמה הבאה (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>מעבר ל&amp;שורה:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>שורה, או שורה:עמודה, שאליה לעבור</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>שורה:עמודה</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>סגירת הסרגל</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>סגירת הסרגל (Escape)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>התאמת &amp;רישיות</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>מילים &amp;שלמות</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>ביטוי &amp;רגולרי</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>התאמות</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>מיקום הסמן</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>( שלא נסגר</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>) ללא (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>[ שלא נסגר</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>אין לפניו דבר לחזור עליו</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>\ בסוף</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>טווח בסדר הפוך</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>רצף בריחה לא מוכר</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>גדול מדי או מקונן לעומק רב מדי</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>לא מובן</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>הביטוי אינו תקין בתו %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>המשיך מהסוף</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>המשיך מההתחלה</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>סופר…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 מתוך %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>התאמות: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 מתוך %2 לפחות</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>התאמות: לפחות %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>השורה %1 דולגה: הביטוי אורך בה זמן רב מדי.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>שורה %1, עמודה %2, נבחרו %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>יש להקליד מספר שורה, או שורה:עמודה</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>הפקודה %1 נכשלה: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>הפעלת תוכנית</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>הצגת קובץ טקסט</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>כוננים</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>הקובץ להצגה, או שורת הפקודה להפעלה כתוכנית</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>מפעיל את הטקסט שבשדה הנתיב כתוכנית. Shift+לחיצה או Shift+Enter מפעילים אותו במסוף.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>לא ניתן היה להציג את הקובץ %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 מציג קובצי טקסט</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>טקסט הקובץ</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>&amp;טעינה מחדש</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>&amp;מעקב אחר הקובץ</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>טעינה מחדש</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>הקובץ %1 הוחלף בקובץ חדש באותו שם: הקובץ החדש מוצג ונמצא במעקב.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>הקובץ %1 התקצר: הוא נקרא מחדש.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>את מה שנוסף לקובץ %1 לא ניתן להוסיף לטקסט כפי שנקרא: הקובץ נקרא מחדש.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>הקובץ %1 השתנה בדיסק מאז שנקרא.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>הקובץ %1 כבר לא קיים: המעקב יתחדש כשיופיע קובץ בשם הזה.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>מעקב אחר %1: שורות שנכתבות אליו מתווספות עם הגעתן.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>לא ניתן לעקוב אחר שינויים ב־%1: הושגה מגבלת המערכת לקבצים במעקב. F5 קורא את הקובץ מחדש.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 על אודות</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  גרסה 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>על אודות Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>גרסה 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>הסמל של Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>לא ניתן להפעיל את %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> מירכאות כפולות לא נסגרו, ולכן החלק שבמירכאות נמשך עד סוף השורה.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>שורת הפקודה ריקה</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>שם התוכנית ריק</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 לא קיים</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 היא תיקייה</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 אינו בר־הפעלה (הגישה נדחתה)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>התוכנית %1 לא נמצאה בנתיב החיפוש (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 הופסק על ידי אות: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 הסתיים עם מצב %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>השורות האחרונות שכתב:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>זו אינה תוכנית שהמערכת יכולה להפעיל (סקריפט חייב לציין את המפרש שלו בשורה ראשונה שמתחילה ב־#!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>המפרש %1 שצוין בשורה הראשונה שלו אינו קיים (מפרש שגוי)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>לא נמצא מסוף להפעלה בו (TERMINAL אינו מציין אף מסוף, ואין x-terminal-emulator בנתיב החיפוש)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>לא ניתן להפעיל את %1: הוא לא קיים.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>לא ניתן להפעיל את %1: זוהי תיקייה.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>לא ניתן להפעיל את %1: הוא אינו בר־הפעלה (הגישה נדחתה).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>לא ניתן להפעיל את %1: אין תוכנית בשם זה בנתיב החיפוש (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 תווים) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>אמצעי האחסון %1 אינו עונה. מה שהתוכנית מבקשת ממנו ממתין עד שיענה; כל השאר ממשיך.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>משימה של התוכנית נכשלה: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>אירעה שגיאה מסוג לא ידוע</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>לא היה די זיכרון</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>לא ניתן היה להפעיל עבורה תהליכון (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>לא ניתן היה לקרוא את התיקייה %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>לא ניתן היה לקרוא את רשימת אמצעי האחסון: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>לא ניתן לעקוב אחר שינויים בתיקייה %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>לא ניתן היה לקרוא את הקובץ %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>לא ניתן היה לקרוא את התמונה %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>השלמות</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>הקובץ לא קיים</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>לא ניתן לקרוא את הקובץ (ההרשאה נדחתה)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>זו אינה תמונה שתוכנית זו יודעת לקרוא (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>לא ניתן לטעון את התמונה %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>נתוני הפיקסלים הדחוסים נגמרים לפני סוף התמונה</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>רצף של פיקסלים דחוסים חורג מסוף השורה שלו</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>שורה של פיקסלים דחוסים נגמרת לפני שהיא מלאה</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>הפיקסלים הדחוסים מדלגים על חלק מהתמונה</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>זו אינה מפת סיביות של Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>הכותרת קטועה</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>הכותרת מסוג שתוכנית זו אינה מכירה</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>מידות התמונה אינן תקינות</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>יש בה יותר מ־4 מיליון הפיקסלים שתוכנית זו יכולה להציג</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>תוכנית זו אינה מכירה את תבנית הפיקסלים</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>טבלת הצבעים גדולה ממה שתבנית הפיקסלים מתירה</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>טבלת הצבעים חורגת מסוף הקובץ</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>הפיקסלים אינם נמצאים בתוך הקובץ</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>שורות הפיקסלים חורגות מסוף הקובץ</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>זו אינה תמונה שתוכנית זו יודעת לקרוא (זה אינו קובץ)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>זו אינה תמונה שתוכנית זו יודעת לקרוא (היא גדולה מדי)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>הקובץ השתנה בזמן שנקרא</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>לא ניתן להדפיס: לא הוגדרה מדפסת ברירת מחדל.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>לא ניתן להדפיס: המדפסת %1 אינה זמינה.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 קריאה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>קריאת %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>נקראו %1 בתים</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>לא ניתן לקרוא את %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>הקריאה בוטלה</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>לא התקבלו נתונים במשך שנייה אחת</numerusform>
            <numerusform>לא התקבלו נתונים במשך %n שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>הטקסט של %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>לא ניתן לקרוא מעבר לסוף של %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>מספר ערוץ קובץ שגוי: %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>ערוץ הקובץ %1 אינו פתוח.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>ערוץ הקובץ %1 כבר פתוח.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>זו תיקייה, לא קובץ</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>זהו FIFO (צינור בעל שם), לא קובץ רגיל</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>זהו שקע, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>זהו התקן, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>זה אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>לא ניתן לפתוח את %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>לא צוין שם קובץ: הנתיב ריק.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>הוא הוחלף בקובץ אחר בזמן שנפתח</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>שורה %1 מתוך %2, עמודה %3, %4 נבחרו</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>שורה %1, עמודה %2, %3 נבחרו</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>שורה %1 מתוך %2, עמודה %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>אין קובץ או תיקייה בשם זה</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>הגישה נדחתה</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>הפעולה אינה מורשית</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>זוהי תיקייה</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>זו אינה תיקייה</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>שם הקובץ ארוך מדי</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>יותר מדי רמות של קישורים סימבוליים</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>שגיאת קלט/פלט</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>לא נותר מקום בהתקן</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>יותר מדי קישורים</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>תבנית קובץ ההפעלה שגויה</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>קובץ ההפעלה נמצא בשימוש</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>רשימת הארגומנטים ארוכה מדי</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>לא ניתן להקצות זיכרון</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>יותר מדי קבצים פתוחים</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>יותר מדי קבצים פתוחים במערכת</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>הערך גדול מדי עבור סוג הנתונים המוגדר</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>אין התקן או כתובת כאלה</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>אין התקן כזה</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>המשאב אינו זמין זמנית</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>קריאת המערכת נקטעה</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>מזהה הקובץ אינו תקף עוד</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>תם הזמן הקצוב להתחברות</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>נקודת הקצה של התעבורה אינה מחוברת</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>מערכת קבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>ההתקן או המשאב תפוסים</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>ארגומנט לא תקין</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>גישה לספרייה משותפת פגומה</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>לא נמצאה מדיה</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>חריגה ממכסת הדיסק</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>המארח אינו פעיל</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>הפעולה אינה נתמכת</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>הפונקציה אינה ממומשת</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>מתאר קובץ שגוי</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>מבנה מערכת הקבצים דורש תיקון</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>הודעה שגויה</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>שגיאת קלט/פלט מרוחקת</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>תו מרובה בתים או תו רחב שגוי או חלקי</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>התוכנית הגיעה למגבלה של קובץ פתוח אחד</numerusform>
            <numerusform>התוכנית הגיעה למגבלה של %n קבצים פתוחים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;חיפוש…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>חיפוש ה&amp;בא</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>חיפוש ה&amp;קודם</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>מעבר ל&amp;שורה…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ה&amp;גדלה</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ה&amp;קטנה</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>גודל &amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>מספרי &amp;שורות</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>לא ניתן לקרוא את %1: נדרשים %2 של זיכרון, יותר מ־%3 הפנויים.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>לא ניתן לקרוא את %1: הקובץ השתנה בזמן הקריאה.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>לא ניתן לקרוא את %1: המערכת אינה מציינת את גודלו, והוא נמשך מעבר ל־%2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>לא ניתן לקרוא את %1: נדרשים %2 של זיכרון, יותר מ־%3 שמשאירה מגבלת מרחב הכתובות של התוכנית, %4.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>לא ניתן לקרוא את %1: המערכת סירבה לתת את %2 הזיכרון הנדרשים.</translation>
    </message>
</context>
</TS>
