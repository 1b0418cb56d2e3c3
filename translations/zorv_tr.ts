<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>Kullanım: zorv [--help | --version]
Zorvelle, küçük bir masaüstü başlatıcısı: sürücüler, dizinler ve dosyalar
arasında gezinin, bir program başlatın ya da bir metin dosyası okuyun.
  --help     bu yardımı gösterir ve çıkar
  --version  sürümü gösterir ve çıkar
Qt’nin standart seçenekleri (-display, -platform, -style ve diğerleri) kabul
edilir.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: pencereleri gösterecek ekran yok (DISPLAY ayarlanmamış)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Sistem, %1 ile başlayarak dizinlerdeki değişiklikleri izleyemiyor (%2). Listeler bunun yerine bu dizinleri birkaç saniyede bir yeniden okur; bu yüzden değişiklikler gecikmeli görünebilir.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>Kullanıcı başına inotify örneği sınırına (%2) ulaşıldığı için sistem, %1 ile başlayarak dizinlerdeki değişiklikleri izleyemiyor. Listeler bunun yerine bu dizinleri birkaç saniyede bir yeniden okur; bu yüzden değişiklikler gecikmeli görünebilir.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>İzleme sınırına ulaşıldığı için sistem, %1 ile başlayarak başka dizinlerdeki değişiklikleri izleyemiyor. Listeler bunun yerine bu dizinleri birkaç saniyede bir yeniden okur; bu yüzden değişiklikler gecikmeli görünebilir.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>düzey %1, açık dizinin üstünde</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>düzey %1, açık dizin</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>düzey %1, açık dizinin içinde</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>%1 alınamıyor: buraya yalnızca bu bilgisayardaki dosyalar bırakılabilir.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>%1 dizini açılamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Geçerli dizin açılamıyor: %1. Listeler bunun yerine %2 konumunu gösteriyor.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Geçerli dizin %1 açılamıyor: %2. Listeler bunun yerine %3 konumunu gösteriyor.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>%1 dizini okunamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Bul:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Aranacak metin</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Önceki eşleşme</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Önceki eşleşme (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Sonraki eşleşme</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Sonraki eşleşme (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>&amp;Satıra git:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Gidilecek satır ya da satır:sütun</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>satır:sütun</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Çubuğu kapat</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Çubuğu kapat (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>Büyük/küçük &amp;harf duyarlı</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Tam sözcükler</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>&amp;Düzenli ifade</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Eşleşmeler</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>İmleç konumu</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>bir ( kapatılmamış</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>bir )&apos;nin (&apos;i yok</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>bir [ kapatılmamış</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>öncesinde yinelenecek bir şey yok</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>sonda bir \</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>sırası ters bir aralık</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>bilinmeyen bir kaçış dizisi</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>çok büyük ya da çok derin iç içe</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>anlaşılamadı</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>İfade %1. karakterde geçersiz: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>sondan devam edildi</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>baştan devam edildi</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>sayılıyor…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>eşleşme: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 / en az %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>eşleşme: en az %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>%1. satır atlandı: ifade orada çok uzun sürüyor.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Satır %1, sütun %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Satır %1, sütun %2, seçili %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Bir satır numarası ya da satır:sütun yazın</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>%1 komutu başarısız oldu: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Programı Çalıştır</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Metin Dosyasını Göster</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dizinler</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>Görüntülenecek dosya ya da program olarak başlatılacak komut satırı</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Yol alanındaki metni program olarak başlatır. Shift+tıklama veya Shift+Enter onu bir uçbirimde başlatır.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>%1 dosyası gösterilemedi: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Metin Dosyası Okuyucu</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Dosyanın metni</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>&amp;Yeniden yükle</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>Dosyayı &amp;izle</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 aynı adlı yeni bir dosyayla değiştirildi: yeni dosya gösteriliyor ve izleniyor.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 kısaldı: dosya yeniden okundu.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>%1 dosyasına eklenenler, metne okunduğu haliyle eklenemiyor: dosya yeniden okundu.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1, okunduğundan beri diskte değişti.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 artık yok: bu adda bir dosya göründüğünde yeniden izlenecek.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>%1 izleniyor: dosyaya yazılan satırlar geldikçe ekleniyor.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>%1 dosyasındaki değişiklikler izlenemiyor: sistemin izlenen dosya sınırına ulaşıldı. F5 dosyayı yeniden okur.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Hakkında</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Sürüm 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Zorvelle Hakkında</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Sürüm 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Zorvelle amblemi</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 başlatılamıyor: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Bir çift tırnak kapatılmamış, bu yüzden tırnak içindeki kısım satırın sonuna kadar sürüyor.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>komut satırı boş</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>program adı boş</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 yok</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 bir dizin</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 çalıştırılabilir değil (erişim reddedildi)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>%1 adlı program arama yolunda (PATH) bulunamadı</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 bir sinyalle sonlandırıldı: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1, %2 durum koduyla sona erdi.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Yazdığı son satırlar:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>sistemin başlatabileceği bir program değil (bir betik, yorumlayıcısını #! ile başlayan ilk satırda belirtmelidir)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>ilk satırında belirtilen %1 yorumlayıcısı yok (hatalı yorumlayıcı)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>içinde başlatılacak bir uçbirim bulunamadı (TERMINAL hiçbirini belirtmiyor ve arama yolunda x-terminal-emulator yok)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>%1 başlatılamıyor: böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>%1 başlatılamıyor: bu bir dizin.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>%1 başlatılamıyor: dosya çalıştırılabilir değil (erişim reddedildi).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>%1 başlatılamıyor: arama yolunda (PATH) bu adda bir program yok.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 karakter) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>%1 birimi yanıt vermiyor. Programın ondan istedikleri, yanıt verene kadar bekliyor; geri kalanı devam ediyor.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Programın bir işi başarısız oldu: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>bilinmeyen türde bir hata oluştu</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>yeterli bellek yoktu</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>bunun için iş parçacığı başlatılamadı (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>%1 dizini okunamadı: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Birim listesi okunamadı: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>%1 dizinindeki değişiklikler izlenemedi: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>%1 dosyası okunamadı: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>%1 resmi okunamadı: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Tamamlamalar</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>dosya okunamıyor (erişim reddedildi)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>bu programın okuyabildiği bir resim değil (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>%1 resmi yüklenemiyor: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>sıkıştırılmış pikseller resimden önce bitiyor</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>bir sıkıştırılmış piksel dizisi satırının sonunu aşıyor</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>bir sıkıştırılmış piksel satırı dolmadan bitiyor</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>sıkıştırılmış pikseller resmin bir kısmını atlıyor</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>bir Windows bit eşlemi değil</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>dosya başlığı eksik</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>dosya başlığı bu programın tanımadığı türde</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>boyutları geçerli bir resim boyutu değil</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>bu programın gösterebildiği 4 milyon pikseli aşıyor</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>bu program piksel biçimini tanımıyor</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>renk tablosu, piksel biçiminin izin verdiğinden büyük</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>renk tablosu dosyanın sonunu aşıyor</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>pikselleri dosyanın içinde değil</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>piksel satırları dosyanın sonunu aşıyor</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>bu programın okuyabildiği bir resim değil (dosya değil)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>bu programın okuyabildiği bir resim değil (çok büyük)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>dosya okunurken değişti</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Yazdırılamıyor: varsayılan yazıcı ayarlanmamış.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Yazdırılamıyor: %1 yazıcısı kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Okuma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 okunuyor</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 bayt okundu</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>okuma iptal edildi</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>%n saniye boyunca hiç veri gelmedi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>%1 metni</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>%1 sonundan öteye okunamaz.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Geçersiz dosya kanalı numarası: %1.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>%1 numaralı dosya kanalı açık değil.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>%1 numaralı dosya kanalı zaten açık.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>bu bir dizin, dosya değil</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>bu bir FIFO (adlandırılmış boru), normal dosya değil</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>bu bir soket, normal dosya değil</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>bu bir aygıt, normal dosya değil</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>bu normal bir dosya değil</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 açılamıyor: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Dosya adı verilmedi: yol boş.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>açılırken başka bir dosyayla değiştirildi</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Satır %1 / %2, sütun %3, %4 seçili</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Satır %1, sütun %2, %3 seçili</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Satır %1 / %2, sütun %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Satır %1, sütun %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin verilmedi</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmedi</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bir dizin</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bir dizin değil</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Çok fazla sembolik bağlantı düzeyi</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Çok fazla bağlantı</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Çalıştırılabilir dosya biçimi hatalı</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Çalıştırılabilir dosya kullanımda</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Argüman listesi çok uzun</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Bellek ayrılamıyor</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Sistemde çok fazla açık dosya</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Değer, tanımlı veri türü için çok büyük</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Böyle bir aygıt ya da adres yok</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Böyle bir aygıt yok</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Kaynak geçici olarak kullanılamıyor</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Sistem çağrısı kesildi</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Dosya tanıtıcısı artık geçerli değil</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Aktarım uç noktası bağlı değil</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Aygıt ya da kaynak meşgul</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Geçersiz argüman</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Bozuk bir paylaşılan kitaplığa erişiliyor</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Ortam bulunamadı</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası aşıldı</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Ana makine çalışmıyor</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>İşlem desteklenmiyor</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>İşlev uygulanmamış</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Hatalı dosya tanımlayıcısı</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Dosya sistemi yapısının onarılması gerekiyor</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Hatalı ileti</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Uzak girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Geçersiz ya da eksik çok baytlı veya geniş karakter</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>program %n açık dosya sınırına ulaştı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Bul…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Sonrakini bul</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Ö&amp;ncekini bul</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>S&amp;atıra git…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>&amp;Normal boyut</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Satır &amp;numaraları</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>%1 okunamıyor: %2 bellek gerekiyor, boş olan ise yalnızca %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>%1 okunamıyor: dosya okunurken değişti.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>%1 okunamıyor: sistem boyutunu bildirmiyor ve %2 sınırını aşıyor.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>%1 okunamıyor: %2 bellek gerekiyor, programın %4 olan adres alanı sınırının bıraktığı ise yalnızca %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>%1 okunamıyor: sistem gereken %2 belleği vermedi.</translation>
    </message>
</context>
</TS>
