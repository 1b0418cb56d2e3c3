<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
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
        <translation>उपयोग: zorv [--help | --version]
Zorvelle, डेस्कटॉप के लिए एक छोटा लॉन्चर: ड्राइव, निर्देशिकाएँ और फ़ाइलें देखें,
कोई प्रोग्राम चलाएँ या कोई टेक्स्ट फ़ाइल पढ़ें।
  --help     यह सहायता दिखाएँ और बाहर निकलें
  --version  संस्करण दिखाएँ और बाहर निकलें
Qt के मानक विकल्प (-display, -platform, -style और अन्य) स्वीकार किए जाते हैं।
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: अज्ञात विकल्प %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: विंडो दिखाने के लिए कोई डिस्प्ले नहीं है (DISPLAY सेट नहीं है)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>सिस्टम %1 से आगे की निर्देशिकाओं में बदलावों पर नज़र नहीं रख सकता (%2)। इसके बजाय सूचियाँ इन निर्देशिकाओं को हर कुछ सेकंड में फिर से पढ़ती हैं, इसलिए बदलाव देर से दिख सकते हैं।</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>प्रति उपयोगकर्ता inotify इंस्टेंस की सीमा (%2) पूरी हो जाने के कारण सिस्टम %1 से आगे की निर्देशिकाओं में बदलावों पर नज़र नहीं रख सकता। इसके बजाय सूचियाँ इन निर्देशिकाओं को हर कुछ सेकंड में फिर से पढ़ती हैं, इसलिए बदलाव देर से दिख सकते हैं।</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>निगरानी की सीमा पूरी हो जाने के कारण सिस्टम %1 से आगे की निर्देशिकाओं में बदलावों पर नज़र नहीं रख सकता। इसके बजाय सूचियाँ इन निर्देशिकाओं को हर कुछ सेकंड में फिर से पढ़ती हैं, इसलिए बदलाव देर से दिख सकते हैं।</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>स्तर %1, खुली निर्देशिका के ऊपर</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>स्तर %1, खुली निर्देशिका</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>स्तर %1, खुली निर्देशिका के अंदर</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>%1 स्वीकार नहीं किया जा सका: यहाँ केवल इसी कंप्यूटर की फ़ाइलें छोड़ी जा सकती हैं।</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>निर्देशिका %1 नहीं खोली जा सकी: %2।</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>वर्तमान निर्देशिका नहीं खोली जा सकी: %1। इसके बजाय सूचियाँ %2 दिखा रही हैं।</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>वर्तमान निर्देशिका %1 नहीं खोली जा सकी: %2। इसके बजाय सूचियाँ %3 दिखा रही हैं।</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>निर्देशिका %1 नहीं पढ़ी जा सकी: %2।</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>खोजें(&amp;N):</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>खोजने के लिए पाठ</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>पिछला मिलान</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>पिछला मिलान (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>अगला मिलान</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>अगला मिलान (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>पंक्ति पर जाएँ(&amp;G):</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>जाने के लिए पंक्ति, या पंक्ति:स्तंभ</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>पंक्ति:स्तंभ</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>पट्टी बंद करें</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>पट्टी बंद करें (Escape)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>अक्षर-स्थिति मिलाएँ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>पूरे शब्द(&amp;W)</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>रेगुलर एक्सप्रेशन(&amp;X)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>मिलान</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>कर्सर की स्थिति</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>एक ( बंद नहीं है</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>एक ) का कोई ( नहीं है</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>एक [ बंद नहीं है</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>उससे पहले दोहराने को कुछ नहीं है</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>अंत में एक \</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>उलटे क्रम की एक श्रेणी</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>एक अज्ञात एस्केप</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>बहुत बड़ा या बहुत गहराई तक नेस्टेड</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>समझ में नहीं आया</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>वर्ण %1 पर एक्सप्रेशन अमान्य: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>अंत से फिर शुरू</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>शुरुआत से फिर शुरू</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>गिनती हो रही है…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>मिलान: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>कम से कम %2 में से %1</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>मिलान: कम से कम %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>पंक्ति %1 छोड़ दी गई: वहाँ व्यंजक बहुत अधिक समय लेता है।</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>पंक्ति %1, स्तंभ %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>पंक्ति %1, स्तंभ %2, चयनित %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>पंक्ति संख्या, या पंक्ति:स्तंभ लिखें</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>आदेश %1 विफल रहा: %2।</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>प्रोग्राम चलाएँ</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>टेक्स्ट फ़ाइल देखें</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>निर्देशिकाएँ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>देखने के लिए फ़ाइल, या प्रोग्राम के रूप में चलाने के लिए कमांड लाइन</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>पथ फ़ील्ड के पाठ को प्रोग्राम के रूप में शुरू करता है। Shift+क्लिक या Shift+Enter इसे टर्मिनल में शुरू करता है।</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>फ़ाइल %1 दिखाई नहीं जा सकी: %2।</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 टेक्स्ट फ़ाइल रीडर</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>फ़ाइल का टेक्स्ट</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>फिर से लोड करें(&amp;D)</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>फ़ाइल का अनुसरण करें(&amp;W)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>फिर से लोड करें</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 को उसी नाम की एक नई फ़ाइल से बदल दिया गया: नई फ़ाइल दिखाई जा रही है और उसी का अनुसरण हो रहा है।</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 छोटी हो गई: उसे फिर से पढ़ा गया।</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>%1 में जो जोड़ा गया, वह पढ़े गए पाठ में जोड़ा नहीं जा सकता: फ़ाइल फिर से पढ़ी गई।</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>पढ़े जाने के बाद से %1 डिस्क पर बदल गई है।</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 अब मौजूद नहीं है: उस नाम की फ़ाइल आने पर उसका फिर से अनुसरण होगा।</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>%1 का अनुसरण हो रहा है: उसमें लिखी गई पंक्तियाँ आते ही जोड़ दी जाती हैं।</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>%1 में हुए बदलावों का अनुसरण नहीं हो सकता: निगरानी वाली फ़ाइलों की सिस्टम सीमा पूरी हो गई है। F5 फ़ाइल को फिर से पढ़ता है।</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 परिचय</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  संस्करण 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Zorvelle का परिचय</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>संस्करण 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Zorvelle का प्रतीक</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 शुरू नहीं किया जा सका: %2।</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> एक दोहरा उद्धरण चिह्न बंद नहीं है, इसलिए उद्धृत भाग पंक्ति के अंत तक जाता है।</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>कमांड लाइन खाली है</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>प्रोग्राम का नाम खाली है</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 मौजूद नहीं है</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 एक निर्देशिका है</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 चलाया नहीं जा सकता (अनुमति अस्वीकृत)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>खोज पथ (PATH) में प्रोग्राम %1 नहीं मिला</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 एक सिग्नल द्वारा समाप्त किया गया: %2।</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 स्थिति %2 के साथ समाप्त हुआ।</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>इसके द्वारा लिखी गई अंतिम पंक्तियाँ:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>यह ऐसा प्रोग्राम नहीं है जिसे सिस्टम शुरू कर सके (स्क्रिप्ट को #! से शुरू होने वाली पहली पंक्ति में अपने इंटरप्रेटर का नाम देना चाहिए)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>पहली पंक्ति में बताया गया इंटरप्रेटर %1 मौजूद नहीं है (ग़लत इंटरप्रेटर)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>इसे शुरू करने के लिए कोई टर्मिनल नहीं मिला (TERMINAL किसी का नाम नहीं देता, और खोज पथ पर कोई x-terminal-emulator नहीं है)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>%1 शुरू नहीं किया जा सका: यह मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>%1 शुरू नहीं किया जा सका: यह एक निर्देशिका है।</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>%1 शुरू नहीं किया जा सका: इसे चलाया नहीं जा सकता (अनुमति अस्वीकृत)।</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>%1 शुरू नहीं किया जा सका: खोज पथ (PATH) में इस नाम का कोई प्रोग्राम नहीं है।</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 वर्ण) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>वॉल्यूम %1 जवाब नहीं दे रहा। प्रोग्राम उससे जो माँगता है, वह उसके जवाब देने तक रुका रहता है; बाकी सब चलता रहता है।</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>प्रोग्राम का एक काम विफल रहा: %1।</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>अज्ञात प्रकार की त्रुटि हुई</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>पर्याप्त मेमोरी नहीं थी</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>इसके लिए कोई थ्रेड शुरू नहीं किया जा सका (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>निर्देशिका %1 पढ़ी नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>वॉल्यूम की सूची पढ़ी नहीं जा सकी: %1।</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>निर्देशिका %1 के बदलावों पर नज़र नहीं रखी जा सकी: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>चित्र %1 पढ़ा नहीं जा सका: %2।</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>पूर्ति के सुझाव</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती (अनुमति अस्वीकृत)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>यह ऐसा चित्र नहीं है जिसे यह प्रोग्राम पढ़ सके (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>चित्र %1 लोड नहीं किया जा सका: %2।</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>संपीड़ित पिक्सेल चित्र से पहले ही समाप्त हो जाते हैं</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>संपीड़ित पिक्सेल की एक शृंखला अपनी पंक्ति के अंत से आगे जाती है</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>संपीड़ित पिक्सेल की एक पंक्ति भरने से पहले ही समाप्त हो जाती है</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>संपीड़ित पिक्सेल चित्र का कुछ भाग छोड़ देते हैं</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>यह Windows बिटमैप नहीं है</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>इसका हेडर अधूरा है</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>यह प्रोग्राम इस प्रकार के हेडर को नहीं पहचानता</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>इसकी माप किसी चित्र के लिए मान्य नहीं है</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>इसमें 40 लाख से अधिक पिक्सेल हैं, जबकि यह प्रोग्राम अधिकतम इतने ही दिखाता है</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>यह प्रोग्राम इसके पिक्सेल प्रारूप को नहीं पहचानता</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>इसकी रंग तालिका पिक्सेल प्रारूप की अनुमति से बड़ी है</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>इसकी रंग तालिका फ़ाइल के अंत से आगे जाती है</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>इसके पिक्सेल फ़ाइल के भीतर नहीं हैं</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>इसकी पिक्सेल पंक्तियाँ फ़ाइल के अंत से आगे जाती हैं</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>यह ऐसा चित्र नहीं है जिसे यह प्रोग्राम पढ़ सके (यह फ़ाइल नहीं है)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>यह ऐसा चित्र नहीं है जिसे यह प्रोग्राम पढ़ सके (यह बहुत बड़ा है)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>पढ़ते समय फ़ाइल बदल गई</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>प्रिंट नहीं किया जा सकता: कोई डिफ़ॉल्ट प्रिंटर सेट नहीं है।</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>प्रिंट नहीं किया जा सकता: प्रिंटर %1 उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 पढ़ना</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 पढ़ा जा रहा है</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 बाइट पढ़े गए</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 नहीं पढ़ी जा सकी: %2।</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>पढ़ना रद्द कर दिया गया</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>%n सेकंड तक कोई डेटा नहीं आया</numerusform>
            <numerusform>%n सेकंड तक कोई डेटा नहीं आया</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>%1 का टेक्स्ट</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>%1 के अंत से आगे नहीं पढ़ा जा सकता।</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>अमान्य फ़ाइल चैनल संख्या %1।</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>फ़ाइल चैनल %1 खुला नहीं है।</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>फ़ाइल चैनल %1 पहले से खुला है।</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>यह एक निर्देशिका है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>यह एक FIFO (नामित पाइप) है, सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>यह एक सॉकेट है, सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>यह एक डिवाइस है, सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>यह सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 नहीं खोली जा सकी: %2।</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>कोई फ़ाइल नाम नहीं दिया गया: पथ खाली है।</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>खोले जाते समय इसे किसी दूसरी फ़ाइल से बदल दिया गया</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>पंक्ति %1 (कुल %2), स्तंभ %3, %4 चयनित</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>पंक्ति %1, स्तंभ %2, %3 चयनित</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>पंक्ति %1 (कुल %2), स्तंभ %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>पंक्ति %1, स्तंभ %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>ऐसी कोई फ़ाइल या निर्देशिका नहीं है</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>अनुमति नहीं है</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>यह कार्रवाई अनुमत नहीं है</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>यह एक निर्देशिका है</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>यह निर्देशिका नहीं है</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फ़ाइल का नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>प्रतीकात्मक लिंक के बहुत अधिक स्तर</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>इनपुट/आउटपुट त्रुटि</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिवाइस पर कोई जगह नहीं बची है</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>बहुत अधिक लिंक</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>निष्पादन योग्य फ़ाइल का प्रारूप गलत है</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>निष्पादन योग्य फ़ाइल उपयोग में है</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>तर्कों की सूची बहुत लंबी है</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>मेमोरी आवंटित नहीं की जा सकती</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>बहुत अधिक फ़ाइलें खुली हैं</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>सिस्टम में बहुत अधिक फ़ाइलें खुली हैं</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>मान निर्धारित डेटा प्रकार के लिए बहुत बड़ा है</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>ऐसा कोई डिवाइस या पता नहीं है</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>ऐसा कोई डिवाइस नहीं है</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>संसाधन अस्थायी रूप से उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>सिस्टम कॉल बाधित हुई</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>फ़ाइल हैंडल अब मान्य नहीं है</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>कनेक्शन का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>ट्रांसपोर्ट एंडपॉइंट जुड़ा नहीं है</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>केवल पढ़ने योग्य फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>डिवाइस या संसाधन व्यस्त है</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>अमान्य तर्क</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>एक क्षतिग्रस्त साझा लाइब्रेरी तक पहुँच</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>कोई मीडिया नहीं मिला</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>डिस्क कोटा पार हो गया</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>होस्ट बंद है</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>यह कार्रवाई समर्थित नहीं है</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>फ़ंक्शन लागू नहीं किया गया है</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>अमान्य फ़ाइल डिस्क्रिप्टर</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>फ़ाइल सिस्टम की संरचना को सुधारने की आवश्यकता है</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>अमान्य संदेश</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>दूरस्थ इनपुट/आउटपुट त्रुटि</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>अमान्य या अधूरा मल्टीबाइट या वाइड वर्ण</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>प्रोग्राम खुली फ़ाइलों की अपनी %n की सीमा तक पहुँच गया है</numerusform>
            <numerusform>प्रोग्राम खुली फ़ाइलों की अपनी %n की सीमा तक पहुँच गया है</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>खोजें(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>अगला खोजें(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>पिछला खोजें(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>पंक्ति पर जाएँ(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>बड़ा करें(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>छोटा करें(&amp;O)</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>सामान्य आकार(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>पंक्ति संख्याएँ(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>%1 नहीं पढ़ी जा सकी: इसके लिए %2 मेमोरी चाहिए, जो खाली %3 से अधिक है।</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>%1 नहीं पढ़ी जा सकी: पढ़ते समय फ़ाइल बदल गई।</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>%1 नहीं पढ़ी जा सकी: सिस्टम इसका आकार नहीं बताता, और यह %2 से आगे चलती है।</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>%1 नहीं पढ़ी जा सकी: इसके लिए %2 मेमोरी चाहिए, जो प्रोग्राम की %4 की पता-स्थान सीमा में बचे %3 से अधिक है।</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>%1 नहीं पढ़ी जा सकी: सिस्टम ने ज़रूरी %2 मेमोरी देने से मना कर दिया।</translation>
    </message>
</context>
</TS>
