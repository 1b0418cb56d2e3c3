<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>使い方: zorv [--help | --version]
Zorvelle は小さなデスクトップ用ランチャーです。ドライブ、ディレクトリ、
ファイルをたどり、プログラムを起動したりテキストファイルを読んだりします。
  --help     このヘルプを表示して終了します
  --version  バージョンを表示して終了します
Qt の標準オプション (-display、-platform、-style など) も使えます。
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: 不明なオプション %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: ウィンドウを表示するディスプレイがありません (DISPLAY が設定されていません)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>システムがディレクトリの変更を監視できません（%2）。%1 以降のディレクトリは代わりに数秒ごとにリストを読み直すので、変更の反映が遅れることがあります。</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>ユーザーごとの inotify インスタンス数の上限（%2）に達したため、%1 以降のディレクトリの変更は監視されません。代わりに数秒ごとにリストを読み直すので、変更の反映が遅れることがあります。</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>監視数の上限に達したため、%1 以降のディレクトリの変更は監視されません。代わりに数秒ごとにリストを読み直すので、変更の反映が遅れることがあります。</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>レベル %1、開いているディレクトリの上位</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>レベル %1、開いているディレクトリ</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>レベル %1、開いているディレクトリの中</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>%1 は受け付けられません: ここにドロップできるのはこのコンピューター上のファイルだけです。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>ディレクトリ %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>現在のディレクトリを開けません: %1。代わりに %2 を表示します。</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>現在のディレクトリ %1 を開けません: %2。代わりに %3 を表示します。</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>ディレクトリ %1 を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>検索(&amp;N):</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>検索する文字列</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>前の一致</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>前の一致 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>次の一致</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>次の一致 (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>行へ移動(&amp;G):</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>移動先の行、または行:桁</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>行:桁</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>バーを閉じる</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>バーを閉じる (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>大文字と小文字を区別(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>単語単位(&amp;W)</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>正規表現(&amp;X)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>カーソル位置</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>( が閉じていません</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>) に対応する ( がありません</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>[ が閉じていません</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>その前に繰り返すものがありません</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>末尾に \ があります</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>範囲の順序が逆です</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>不明なエスケープです</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>大きすぎるか、入れ子が深すぎます</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>解釈できません</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>%1 文字目で式が正しくありません: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>末尾から続けました</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>先頭から続けました</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>数えています…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 / %2 件</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>一致: %1 件</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 / %2 件以上</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>一致: %1 件以上</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>%1 行目を飛ばしました: その行では式の処理に時間がかかりすぎます。</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>%1 行、%2 桁</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>%1 行、%2 桁、選択 %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>行番号、または 行:桁 を入力してください</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>コマンド %1 が失敗しました: %2。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>プログラム​実行</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>テキスト​表示</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>バージョン​情報</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>表示するファイル、またはプログラムとして起動するコマンドライン</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>パス欄のテキストをプログラムとして起動します。Shift+クリックまたは Shift+Enter で端末内で起動します。</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>ファイル %1 を表示できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 テキストファイルビューア</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>ファイルのテキスト</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>再読み込み(&amp;D)</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>ファイルを追跡(&amp;W)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 は同じ名前の新しいファイルに置き換えられました。新しいファイルを表示し、追跡しています。</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 が短くなったため、読み込み直しました。</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>%1 に追加された内容は、読み込んだときのテキストに追加できないため、ファイルを読み込み直しました。</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 は読み込んだ後にディスク上で変更されました。</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 はもうありません。その名前のファイルが現れると、再び追跡します。</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>%1 を追跡しています。書き込まれた行は届きしだい追加されます。</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>%1 の変更は追跡できません。システムの監視ファイル数の上限に達しています。F5 でファイルを読み込み直せます。</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 バージョン情報</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  バージョン 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Zorvelle について</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>バージョン 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Zorvelle のエンブレム</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 を起動できません: %2。</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation>二重引用符が閉じられていないため、引用部分は行末まで続きます。</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>コマンドラインが空です</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>プログラム名が空です</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 はディレクトリです</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 は実行できません (アクセスが拒否されました)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>検索パス (PATH) にプログラム %1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 はシグナルで終了しました: %2。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 は終了ステータス %2 で終了しました。</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>最後に出力された行:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>システムが起動できるプログラムではありません (スクリプトは #! で始まる最初の行でインタープリターを指定する必要があります)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>最初の行で指定されたインタープリター %1 が存在しません (不正なインタープリター)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>起動に使う端末が見つかりません (TERMINAL が何も指定しておらず、検索パスに x-terminal-emulator がありません)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>%1 を起動できません: 存在しません。</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>%1 を起動できません: ディレクトリです。</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>%1 を起動できません: 実行できません (アクセスが拒否されました)。</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>%1 を起動できません: 検索パス (PATH) にその名前のプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 文字) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>ボリューム %1 が応答しません。プログラムがこのボリュームに求めている処理は応答があるまで待機します。それ以外は動作を続けます。</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>プログラムの処理が失敗しました: %1。</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>種類のわからないエラーが起きました</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>メモリが足りませんでした</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>そのためのスレッドを開始できませんでした (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>ディレクトリ %1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>ボリュームの一覧を読み込めませんでした: %1。</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>ディレクトリ %1 の変更を追えませんでした: %2。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>ファイル %1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>画像 %1 を読み込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>補完候補</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>ファイルを読み込めません (アクセス拒否)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>このプログラムでは読み込めない画像です (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>画像 %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>圧縮ピクセルデータが画像の途中で終わっています</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>圧縮ピクセルの連続が行末を越えています</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>圧縮ピクセルの行が途中で終わっています</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>圧縮ピクセルデータが画像の一部を飛ばしています</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>Windows ビットマップではありません</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>このプログラムが対応していない種類のヘッダーです</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>画像として不正なサイズです</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>このプログラムで表示できる 400 万ピクセルを超えています</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>このプログラムが対応していないピクセル形式です</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>カラーテーブルがピクセル形式で許される大きさを超えています</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>カラーテーブルがファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>ピクセルデータがファイルの範囲外にあります</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>ピクセルの行がファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>このプログラムでは読み込めない画像です (ファイルではありません)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>このプログラムでは読み込めない画像です (大きすぎます)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>読み込み中にファイルが変更されました</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>印刷できません: 既定のプリンターが設定されていません。</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>印刷できません: プリンター %1 を使用できません。</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 読み込み中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 バイト読み込みました</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>読み込みは取り消されました</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>%n 秒間データが届きませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>%1 のテキスト</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>%1 の末尾を越えて読み込むことはできません。</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>ファイルチャネル番号 %1 が不正です。</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>ファイルチャネル %1 は開かれていません。</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>ファイルチャネル %1 はすでに開かれています。</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>ファイルではなくディレクトリです</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>通常のファイルではなく FIFO (名前付きパイプ) です</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>ファイル名が指定されていません: パスが空です。</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>開く途中で別のファイルに置き換えられました</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>%2 行中 %1 行、%3 桁、%4 文字を選択</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>%1 行、%2 桁、%3 文字を選択</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>%2 行中 %1 行、%3 桁</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>%1 行、%2 桁</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>操作は許可されていません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>リンクが多すぎます</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>実行形式が正しくありません</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>実行ファイルが使用中です</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>引数リストが長すぎます</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>メモリを割り当てられません</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>システム全体で開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>定義されたデータ型に対して値が大きすぎます</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>そのようなデバイスやアドレスはありません</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>そのようなデバイスはありません</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>リソースが一時的に利用できません</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>システムコールが中断されました</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>ファイルハンドルが古くなっています</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>トランスポートエンドポイントが接続されていません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースが使用中です</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>引数が無効です</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>壊れた共有ライブラリにアクセスしようとしました</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>メディアが見つかりません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスククォータを超えました</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>ホストが停止しています</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>操作はサポートされていません</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>機能が実装されていません</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>ファイル記述子が無効です</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>ファイルシステムの構造を修復する必要があります</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>不正なメッセージです</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>リモートの入出力エラーです</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>無効または不完全なマルチバイト文字またはワイド文字です</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>プログラムが開けるファイル数の上限 %n に達しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>検索(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>前を検索(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>行へ移動(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>標準のサイズ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>行番号(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>%1 を読み込めません: %2 のメモリが必要ですが、空きは %3 しかありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>%1 を読み込めません: 読み込み中にファイルが変更されました。</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>%1 を読み込めません: システムがサイズを示さず、%2 を超えても続いています。</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>%1 を読み込めません: %2 のメモリーが必要ですが、プログラムのアドレス空間の上限 %4 で残っているのは %3 だけです。</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>%1 を読み込めません: 必要な %2 のメモリーをシステムが割り当てませんでした。</translation>
    </message>
</context>
</TS>
