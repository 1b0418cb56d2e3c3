<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>Sistem, %1 ile başlayarak daha fazla dizindeki değişiklikleri izlemeyecek (izleme sınırına ulaşıldı). Listeler bunun yerine onu birkaç saniyede bir yeniden okur; bu yüzden değişiklikler geç görünebilir.</translation>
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
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>%1 dizini açılamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Geçerli dizin açılamıyor: %1. Listeler %2 konumunda başlıyor.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Geçerli dizin %1 açılamıyor: %2. Listeler %3 konumunda başlıyor.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>%1 dizini okunamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <translation>Programı Çalıştır</translation>
    </message>
    <message>
        <source>View Text File</source>
        <translation>Metin Dosyasını Göster</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About</source>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Dosyanın metni</translation>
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
        <translation>Tamam</translation>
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
        <translation>programın adı boş</translation>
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
        <translation>arama yolunda (PATH) %1 adlı program yok</translation>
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
            <numerusform>%n saniye boyunca okunacak bir şey gelmedi</numerusform>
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
    <name>TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <source>The text is too long to show: it has %L1 characters, and a text box holds at most %L2.</source>
        <translation>Metin gösterilemeyecek kadar uzun: %L1 karakter içeriyor, bir metin kutusu en fazla %L2 karakter alır.</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot open %1: it is larger than %2 MiB, the most this program reads.</source>
        <translation>%1 açılamıyor: %2 MiB’tan büyük; bu program en fazla bu kadarını okur.</translation>
    </message>
</context>
</TS>
