<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：zorv [--help | --version]
Zorvelle，一个小巧的桌面启动器：浏览驱动器、目录和文件，
启动程序或阅读文本文件。
  --help     显示此帮助并退出
  --version  显示版本并退出
接受 Qt 的标准选项（-display、-platform、-style 等）。
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv：未知选项 %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv：没有可显示窗口的显示器（未设置 DISPLAY）</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>系统无法监视目录的变化（%2）。从 %1 起，列表将改为每隔几秒重新读取这些目录，因此变化可能会延迟显示。</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>已达到每个用户的 inotify 实例数量上限（%2），从 %1 起不再监视目录的变化。列表将改为每隔几秒重新读取这些目录，因此变化可能会延迟显示。</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>已达到系统的监视数量上限，从 %1 起不再监视更多目录的变化。列表将改为每隔几秒重新读取这些目录，因此变化可能会延迟显示。</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>第 %1 级，在打开的目录之上</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>第 %1 级，打开的目录</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>第 %1 级，在打开的目录中</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>无法接收 %1：只能将本计算机上的文件拖放到此处。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>无法打开目录 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>无法打开当前目录：%1。列表改为显示 %2。</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>无法打开当前目录 %1：%2。列表改为显示 %3。</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>无法读取目录 %1：%2。</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>查找(&amp;N):</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>要查找的文本</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>上一个匹配项 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>下一个匹配项</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>下一个匹配项 (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>转到行(&amp;G):</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>要转到的行，或 行:列</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>行:列</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>关闭栏</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>关闭栏 (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>区分大小写(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>正则表达式(&amp;X)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配项</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>光标位置</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>( 未闭合</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>) 没有对应的 (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>[ 未闭合</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>前面没有可重复的内容</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>末尾有 \</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>范围顺序颠倒</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>未知的转义序列</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>过大或嵌套过深</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>无法理解</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>表达式在第 %1 个字符处无效：%2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>已从末尾继续</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>已从开头继续</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>正在计数…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>匹配项：%1 个</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>第 %1 个，共至少 %2 个</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>匹配项：至少 %1 个</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>已放弃第 %1 行：表达式在该行耗时过长。</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>第 %1 行，第 %2 列，已选 %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>请输入行号，或 行:列</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>命令 %1 失败：%2。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>执行​程序</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>查看​文本文件</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>要查看的文件，或要作为程序启动的命令行</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>将路径栏中的文本作为程序启动。按住 Shift 单击或按 Shift+Enter 可在终端中启动。</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>无法显示文件 %1：%2。</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 文本文件阅读器</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>文件的文本</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>重新加载(&amp;D)</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>跟踪文件(&amp;W)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 已被同名的新文件替换：现在显示并跟踪新文件。</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 变短了：已重新读取。</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>添加到 %1 的内容无法接到已读取的文本之后：已重新读取该文件。</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 在读取之后已在磁盘上更改。</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 已不存在：出现同名文件时将重新跟踪。</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>正在跟踪 %1：写入其中的行一到即添加。</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>无法跟踪 %1 的更改：已达到系统监视文件数的上限。按 F5 可重新读取该文件。</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 关于</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  版本 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>关于 Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>版本 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Zorvelle 徽标</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>无法启动 %1：%2。</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation>双引号未闭合，因此引号内的部分一直延续到行尾。</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>命令行为空</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>程序名称为空</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 是一个目录</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 不可执行（权限不足）</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>在搜索路径 (PATH) 中找不到程序 %1</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 被信号终止：%2。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 以状态 %2 结束。</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>它最后输出的几行：</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>它不是系统能够启动的程序（脚本必须在以 #! 开头的第一行中指明其解释器）</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>第一行指定的解释器 %1 不存在（解释器错误）</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>找不到用来启动它的终端（TERMINAL 未指定任何终端，搜索路径中也没有 x-terminal-emulator）</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>无法启动 %1：它不存在。</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>无法启动 %1：它是一个目录。</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>无法启动 %1：它不可执行（权限不足）。</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>无法启动 %1：在搜索路径 (PATH) 中没有这个程序。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1…（%2 个字符）…%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>卷 %1 没有响应。程序对它的请求会一直等到它响应；其余部分照常运行。</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>程序的一项工作失败：%1。</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>发生了未知类型的错误</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>无法为其启动线程（%1）</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>无法读取目录 %1：%2。</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>无法读取卷列表：%1。</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>无法跟踪目录 %1 的变化：%2。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>无法读取文件 %1：%2。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>无法读取图片 %1：%2。</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>补全建议</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>无法读取该文件（权限不足）</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>它不是本程序能读取的图片（%1）</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>无法加载图片 %1：%2。</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>压缩像素在图片结束之前就结束了</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>一段压缩像素超出了所在行的末尾</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>一行压缩像素在填满之前就结束了</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>压缩像素跳过了图片的一部分</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>它不是 Windows 位图</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>文件头不完整</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>本程序不支持该类型的文件头</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>图片尺寸无效</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>它超过了本程序能显示的 400 万像素</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>本程序不支持其像素格式</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>颜色表大于像素格式所允许的大小</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>颜色表超出了文件末尾</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>像素数据超出了文件范围</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>像素行超出了文件末尾</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>它不是本程序能读取的图片（不是文件）</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>它不是本程序能读取的图片（太大）</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>文件在读取时发生了变化</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>无法打印：未设置默认打印机。</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>无法打印：打印机 %1 不可用。</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 正在读取</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>已读取 %1 字节</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>读取已取消</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>%n 秒内没有收到任何数据</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>%1 的文本</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>无法读取超出 %1 末尾的内容。</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>文件通道号 %1 无效。</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>文件通道 %1 未打开。</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>文件通道 %1 已经打开。</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>它是目录，不是文件</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>它是 FIFO（命名管道），不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>未提供文件名：路径为空。</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>它在打开过程中被另一个文件替换了</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>第 %1 行（共 %2 行），第 %3 列，已选 %4</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>第 %1 行，第 %2 列，已选 %3</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>第 %1 行（共 %2 行），第 %3 列</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接的层数过多</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>链接过多</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>可执行文件格式错误</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>可执行文件正在使用中</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>参数列表过长</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>无法分配内存</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>系统中打开的文件过多</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>值对于所定义的数据类型而言过大</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>没有那个设备或地址</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>没有那个设备</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>系统调用被中断</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>文件句柄已失效</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>传输端点尚未连接</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>访问了损坏的共享库</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>找不到介质</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>主机已关闭</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>不支持的操作</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>功能未实现</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>错误的文件描述符</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>文件系统结构需要修复</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>错误的消息</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>远程输入/输出错误</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>无效或不完整的多字节字符或宽字符</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>程序已达到其 %n 个打开文件的上限</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>查找(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>查找上一个(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>转到行(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>正常大小(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>行号(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>无法读取 %1：需要 %2 内存，超过了可用的 %3。</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>无法读取 %1：读取期间文件已更改。</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>无法读取 %1：系统未给出其大小，且内容超过了 %2。</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>无法读取 %1：需要 %2 内存，超过了程序 %4 的地址空间上限所剩的 %3。</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>无法读取 %1：系统拒绝分配所需的 %2 内存。</translation>
    </message>
</context>
</TS>
