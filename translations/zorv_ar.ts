<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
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
        <translation>الاستخدام: zorv [--help | --version]
Zorvelle، مُشغِّل صغير لسطح المكتب: تصفّح الأقراص والمجلدات والملفات، وشغّل
برنامجًا أو اقرأ ملفًا نصيًا.
  --help     اعرض هذه المساعدة واخرج
  --version  اعرض الإصدار واخرج
تُقبل خيارات Qt القياسية (-display، -platform، -style وغيرها).
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: خيار غير معروف %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: لا توجد شاشة لعرض النوافذ عليها (المتغير DISPLAY غير مضبوط)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>لا يستطيع النظام مراقبة التغييرات في المجلدات (%2)، بدءًا من %1. لذلك تعيد القوائم قراءة هذه المجلدات كل بضع ثوانٍ، وقد تظهر التغييرات متأخرة.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>لا يستطيع النظام مراقبة التغييرات في المجلدات (بلغ الحد الأقصى لعدد مثيلات inotify لكل مستخدم، %2)، بدءًا من %1. لذلك تعيد القوائم قراءة هذه المجلدات كل بضع ثوانٍ، وقد تظهر التغييرات متأخرة.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>لم يعد النظام قادرًا على مراقبة التغييرات في مجلدات أخرى (بلغ الحد الأقصى لعدد المراقبات)، بدءًا من %1. لذلك تعيد القوائم قراءة هذه المجلدات كل بضع ثوانٍ، وقد تظهر التغييرات متأخرة.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>المستوى %1، فوق المجلد المفتوح</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>المستوى %1، المجلد المفتوح</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>المستوى %1، داخل المجلد المفتوح</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>تعذّر قبول %1: لا يمكن أن يُفلَت هنا إلا ملفات من هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>تعذّر فتح المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>تعذّر فتح المجلد الحالي: %1. تعرض القوائم %2 بدلًا منه.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>تعذّر فتح المجلد الحالي %1: %2. تعرض القوائم %3 بدلًا منه.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>تعذّرت قراءة المجلد %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>النص المراد البحث عنه</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>التطابق السابق</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>التطابق السابق (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>التطابق التالي</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>التطابق التالي (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>الانتقال إلى ال&amp;سطر:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>السطر، أو السطر:العمود، المراد الانتقال إليه</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>السطر:العمود</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>إغلاق الشريط</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>إغلاق الشريط (Escape)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>مطابقة حالة الأ&amp;حرف</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>كلمات &amp;كاملة</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>تعبير &amp;نمطي</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>التطابقات</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>موضع المؤشر</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>قوس ( غير مغلق</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>قوس ) بلا (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>قوس [ غير مغلق</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>لا شيء قبله لتكراره</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>\ في النهاية</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>نطاق بترتيب معكوس</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>تسلسل هروب غير معروف</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>كبير جدًا أو متداخل بعمق زائد</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>غير مفهوم</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>التعبير غير صالح عند المحرف %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>تمت المتابعة من النهاية</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>تمت المتابعة من البداية</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>جارٍ العدّ…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>التطابقات: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 من %2 على الأقل</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>التطابقات: %1 على الأقل</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>تم التخلي عن السطر %1: يستغرق التعبير فيه وقتًا أطول من اللازم.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>السطر %1، العمود %2، المحدد %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>اكتب رقم سطر، أو السطر:العمود</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>فشل الأمر %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>تشغيل البرنامج</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>عرض ملف نصي</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>الأقراص</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>الملف المراد عرضه، أو سطر الأوامر المراد تشغيله برنامجًا</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>يشغّل نص حقل المسار كبرنامج. Shift+نقرة أو Shift+Enter يشغّله في طرفية.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>تعذّر عرض الملف %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 قارئ الملفات النصية</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>نص الملف</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>إعادة ال&amp;تحميل</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>متابعة ال&amp;ملف</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>استُبدل الملف %1 بملف جديد بالاسم نفسه: يُعرض الملف الجديد ويُتابَع.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>صار الملف %1 أقصر: أُعيدت قراءته.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>لا يمكن إضافة ما أُضيف إلى الملف %1 إلى النص كما قُرئ: أُعيدت قراءة الملف.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>تغيّر الملف %1 على القرص منذ قراءته.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>لم يعد الملف %1 موجودًا: ستُستأنف متابعته عندما يظهر ملف بهذا الاسم.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>متابعة الملف %1: تُضاف الأسطر المكتوبة فيه حال وصولها.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>لا يمكن متابعة تغييرات الملف %1: بلغ النظام حدّه الأقصى للملفات المراقَبة. يعيد F5 قراءة الملف.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 حول</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  الإصدار 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>حول Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>الإصدار 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>شعار Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>تعذّر تشغيل %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> علامة الاقتباس المزدوجة غير مغلقة، لذا يمتد الجزء المقتبس حتى نهاية السطر.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>سطر الأوامر فارغ</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>اسم البرنامج فارغ</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 غير موجود</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 هو مجلد</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 غير قابل للتنفيذ (الإذن مرفوض)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>لا يوجد برنامج %1 في مسار البحث (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>أُنهي %1 بإشارة: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>انتهى %1 بالحالة %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>آخر الأسطر التي كتبها:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>ليس برنامجًا يستطيع النظام تشغيله (يجب أن يسمّي النص البرمجي مفسّره في سطر أول يبدأ بـ #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>المفسّر %1 المذكور في سطره الأول غير موجود (مفسّر غير صالح)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>لم يُعثر على طرفية لتشغيله فيها (لا يسمّي TERMINAL أيّ طرفية، ولا يوجد x-terminal-emulator في مسار البحث)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>تعذّر تشغيل %1: إنه غير موجود.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>تعذّر تشغيل %1: إنه مجلد.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>تعذّر تشغيل %1: إنه غير قابل للتنفيذ (الإذن مرفوض).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>تعذّر تشغيل %1: لا يوجد برنامج بهذا الاسم في مسار البحث (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (عدد الأحرف: %2) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>وحدة التخزين %1 لا تستجيب. ما يطلبه البرنامج منها ينتظر حتى تستجيب؛ ويستمر الباقي.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>فشلت مهمة من مهام البرنامج: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>حدث خطأ من نوع غير معروف</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>لم تكن الذاكرة كافية</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>تعذّر بدء خيط لها (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>تعذّرت قراءة المجلد %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>تعذّرت قراءة قائمة وحدات التخزين: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>تعذّرت متابعة التغييرات في المجلد %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>تعذّرت قراءة الملف %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>تعذّرت قراءة الصورة %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>اقتراحات الإكمال</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>تتعذّر قراءة الملف (الإذن مرفوض)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>ليس صورة يمكن لهذا البرنامج قراءتها (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>تعذّر تحميل الصورة %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>تنتهي البكسلات المضغوطة قبل أن تنتهي الصورة</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>سلسلة من البكسلات المضغوطة تتجاوز نهاية صفها</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>صف من البكسلات المضغوطة ينتهي قبل أن يكتمل</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>تتخطى البكسلات المضغوطة جزءًا من الصورة</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>ليس صورة نقطية من Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>ترويسة الملف ناقصة</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>ترويسة الملف من نوع لا يدعمه هذا البرنامج</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>أبعاد الصورة غير صالحة</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>أكبر من 4 ملايين بكسل، وهو أقصى ما يعرضه هذا البرنامج</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>تنسيق البكسلات غير مدعوم في هذا البرنامج</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>جدول الألوان أكبر مما يسمح به تنسيق البكسلات</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>جدول الألوان يتجاوز نهاية الملف</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>بيانات البكسلات تقع خارج الملف</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>صفوف البكسلات تتجاوز نهاية الملف</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>ليس صورة يمكن لهذا البرنامج قراءتها (ليس ملفًا)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>ليس صورة يمكن لهذا البرنامج قراءتها (حجمه كبير جدًا)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>تغيّر الملف في أثناء قراءته</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>تتعذّر الطباعة: لم تُضبط طابعة افتراضية.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>تتعذّر الطباعة: الطابعة %1 غير متاحة.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 قراءة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>قُرئ %1 بايت</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>أُلغيت القراءة</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>لم تصل أي بيانات خلال %n ثانية</numerusform>
            <numerusform>لم تصل أي بيانات خلال ثانية واحدة</numerusform>
            <numerusform>لم تصل أي بيانات خلال ثانيتين</numerusform>
            <numerusform>لم تصل أي بيانات خلال %n ثوانٍ</numerusform>
            <numerusform>لم تصل أي بيانات خلال %n ثانية</numerusform>
            <numerusform>لم تصل أي بيانات خلال %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>نص %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>تتعذّر القراءة بعد نهاية الملف %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>رقم قناة الملف %1 غير صالح.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>قناة الملف %1 غير مفتوحة.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>قناة الملف %1 مفتوحة بالفعل.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>إنه FIFO (أنبوب مسمّى) وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>إنه مقبس وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>إنه جهاز وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>تعذّر فتح %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>لم يُحدَّد اسم ملف: المسار فارغ.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>استُبدل به ملف آخر في أثناء فتحه</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>السطر %1 من %2، العمود %3، المحدد %4</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>السطر %1، العمود %2، المحدد %3</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>السطر %1 من %2، العمود %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>السطر %1، العمود %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>مستويات كثيرة جدًا من الروابط الرمزية</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لم تتبقَّ مساحة على الجهاز</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>روابط كثيرة جدًا</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>صيغة الملف التنفيذي خاطئة</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>الملف التنفيذي قيد الاستخدام</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>قائمة الوسائط طويلة جدًا</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>تعذّر تخصيص الذاكرة</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>ملفات مفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>ملفات مفتوحة كثيرة جدًا في النظام</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>القيمة أكبر مما يتسع له نوع البيانات المعرَّف</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>لا يوجد جهاز أو عنوان بهذا الاسم</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>لا يوجد جهاز بهذا الاسم</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>المورد غير متاح مؤقتًا</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>انقطع استدعاء النظام</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>مقبض الملف لم يعد صالحًا</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>نقطة النقل الطرفية غير متصلة</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>الجهاز أو المورد مشغول</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>وسيط غير صالح</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>محاولة الوصول إلى مكتبة مشتركة تالفة</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>لم يُعثر على وسيط تخزين</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>المضيف متوقف عن العمل</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>العملية غير مدعومة</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>الدالة غير منفَّذة</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>واصف ملف غير صالح</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>بنية نظام الملفات تحتاج إلى إصلاح</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>رسالة غير صالحة</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>خطأ في الإدخال/الإخراج البعيد</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>محرف متعدد البايتات أو عريض غير صالح أو غير مكتمل</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>بلغ البرنامج حدّه من الملفات المفتوحة وهو %n ملف</numerusform>
            <numerusform>بلغ البرنامج حدّه من الملفات المفتوحة وهو ملف واحد</numerusform>
            <numerusform>بلغ البرنامج حدّه من الملفات المفتوحة وهو ملفان</numerusform>
            <numerusform>بلغ البرنامج حدّه من الملفات المفتوحة وهو %n ملفات</numerusform>
            <numerusform>بلغ البرنامج حدّه من الملفات المفتوحة وهو %n ملفًا</numerusform>
            <numerusform>بلغ البرنامج حدّه من الملفات المفتوحة وهو %n ملف</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;بحث…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>البحث عن ال&amp;تالي</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>البحث عن ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>الانتقال إلى ال&amp;سطر…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ت&amp;كبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>الحجم ال&amp;عادي</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>أرقام الأ&amp;سطر</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>تعذّرت قراءة %1: تحتاج إلى %2 من الذاكرة، والمتاح منها %3 فقط.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>تعذّرت قراءة %1: تغيّر الملف في أثناء قراءته.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>تعذّرت قراءة %1: لا يذكر النظام حجمًا له، وهو يتجاوز %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>تعذّرت قراءة %1: تحتاج إلى %2 من الذاكرة، وهذا أكثر من %3 التي يتركها حدّ مساحة العناوين للبرنامج البالغ %4.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>تعذّرت قراءة %1: رفض النظام إعطاء %2 من الذاكرة التي تحتاج إليها.</translation>
    </message>
</context>
</TS>
