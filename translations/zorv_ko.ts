<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
        <translation>사용법: zorv [--help | --version]
Zorvelle은 작은 데스크톱 실행기입니다. 드라이브, 디렉터리, 파일을 둘러보고
프로그램을 실행하거나 텍스트 파일을 읽습니다.
  --help     이 도움말을 표시하고 끝냅니다
  --version  버전을 표시하고 끝냅니다
Qt의 표준 옵션(-display, -platform, -style 등)도 사용할 수 있습니다.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: 알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: 창을 표시할 디스플레이가 없습니다(DISPLAY가 설정되지 않음)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>시스템이 디렉터리의 변경을 감시할 수 없습니다(%2). %1부터는 대신 목록이 몇 초마다 디렉터리를 다시 읽으므로 변경 사항이 늦게 나타날 수 있습니다.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>사용자당 inotify 인스턴스 한도(%2)에 도달하여 시스템이 %1부터 디렉터리의 변경을 감시하지 않습니다. 대신 목록이 몇 초마다 디렉터리를 다시 읽으므로 변경 사항이 늦게 나타날 수 있습니다.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>감시 한도에 도달하여 시스템이 %1부터는 더 이상 디렉터리의 변경을 감시하지 않습니다. 대신 목록이 몇 초마다 디렉터리를 다시 읽으므로 변경 사항이 늦게 나타날 수 있습니다.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>%1단계, 열린 디렉터리의 상위</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>%1단계, 열린 디렉터리</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>%1단계, 열린 디렉터리 안</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>%1을(를) 받아들일 수 없습니다: 이 컴퓨터에 있는 파일만 여기에 끌어다 놓을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>디렉터리 %1을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>현재 디렉터리를 열 수 없습니다: %1. 대신 목록에 %2을(를) 표시합니다.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>현재 디렉터리 %1을(를) 열 수 없습니다: %2. 대신 목록에 %3을(를) 표시합니다.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>디렉터리 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>찾기(&amp;N):</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>찾을 텍스트</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>이전 일치 항목</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>이전 일치 항목 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>다음 일치 항목</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>다음 일치 항목 (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>줄로 이동(&amp;G):</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>이동할 줄 또는 줄:열</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>줄:열</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>막대 닫기</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>막대 닫기 (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>대소문자 구분(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>단어 단위(&amp;W)</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>정규 표현식(&amp;X)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>일치 항목</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>커서 위치</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>(가 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>)에 짝이 되는 (가 없습니다</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>[가 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>앞에 반복할 것이 없습니다</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>끝에 \가 있습니다</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>범위의 순서가 거꾸로입니다</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>알 수 없는 이스케이프입니다</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>너무 크거나 너무 깊이 중첩됨</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>이해할 수 없습니다</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>%1번째 문자에서 식이 올바르지 않습니다: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>끝에서 다시 시작함</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>처음에서 다시 시작함</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>세는 중…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%2개 중 %1번째</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>일치 항목: %1개</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>최소 %2개 중 %1번째</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>일치 항목: 최소 %1개</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>%1번째 줄을 건너뛰었습니다: 그 줄에서는 식이 너무 오래 걸립니다.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>%1줄, %2열</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>%1줄, %2열, 선택 %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>줄 번호나 줄:열을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>명령 %1이(가) 실패했습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>프로그램 실행</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>텍스트 파일 보기</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>볼 파일 또는 프로그램으로 시작할 명령줄</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>경로 필드의 텍스트를 프로그램으로 시작합니다. Shift+클릭 또는 Shift+Enter를 누르면 터미널에서 시작합니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>파일 %1을(를) 표시할 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 텍스트 파일 뷰어</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>파일의 텍스트</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>다시 읽기(&amp;D)</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>파일 따라가기(&amp;W)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>다시 읽기</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1이(가) 같은 이름의 새 파일로 바뀌었습니다. 새 파일을 표시하고 따라갑니다.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1이(가) 짧아져서 다시 읽었습니다.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>%1에 추가된 내용을 읽은 그대로의 텍스트에 덧붙일 수 없어서 파일을 다시 읽었습니다.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1이(가) 읽은 뒤에 디스크에서 바뀌었습니다.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1이(가) 더 이상 없습니다. 같은 이름의 파일이 나타나면 다시 따라갑니다.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>%1을(를) 따라가는 중입니다. 파일에 쓰인 줄은 들어오는 대로 추가됩니다.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>%1의 변경 사항을 따라갈 수 없습니다. 감시하는 파일 수가 시스템 한도에 이르렀습니다. F5를 누르면 파일을 다시 읽습니다.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 정보</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  버전 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Zorvelle 정보</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>버전 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>Zorvelle 엠블럼</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1을(를) 시작할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> 큰따옴표가 닫히지 않아서 따옴표로 묶인 부분이 줄 끝까지 이어집니다.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>명령줄이 비어 있습니다</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>프로그램 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1이(가) 존재하지 않습니다</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1은(는) 디렉터리입니다</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1은(는) 실행할 수 없습니다(권한 거부)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>검색 경로(PATH)에 %1 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1이(가) 신호로 종료되었습니다: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1이(가) 상태 %2(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>마지막으로 출력한 줄:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>시스템이 시작할 수 있는 프로그램이 아닙니다(스크립트는 #!로 시작하는 첫 줄에 인터프리터를 지정해야 합니다)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>첫 줄에 지정된 인터프리터 %1이(가) 없습니다(잘못된 인터프리터)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>실행할 터미널을 찾을 수 없습니다(TERMINAL이 지정하는 터미널이 없고 검색 경로에 x-terminal-emulator가 없습니다)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>%1을(를) 시작할 수 없습니다: 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>%1을(를) 시작할 수 없습니다: 디렉터리입니다.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>%1을(를) 시작할 수 없습니다: 실행할 수 없습니다(권한 거부).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>%1을(를) 시작할 수 없습니다: 검색 경로(PATH)에 그런 이름의 프로그램이 없습니다.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2자) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>볼륨 %1이(가) 응답하지 않습니다. 프로그램이 이 볼륨에 요청한 작업은 응답할 때까지 기다리며, 나머지는 계속 동작합니다.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>프로그램 작업 하나가 실패했습니다: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>알 수 없는 종류의 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>메모리가 부족했습니다</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>이를 위한 스레드를 시작할 수 없었습니다(%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>디렉터리 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>볼륨 목록을 읽을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>디렉터리 %1의 변경을 따라갈 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>그림 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>자동 완성 후보</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>파일을 읽을 수 없습니다(권한 거부)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>이 프로그램에서 읽을 수 없는 이미지입니다(%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>이미지 %1을(를) 불러올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>압축된 픽셀 데이터가 이미지 중간에서 끝납니다</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>압축된 픽셀의 연속이 그 행의 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>압축된 픽셀의 행이 다 채워지기 전에 끝납니다</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>압축된 픽셀 데이터가 이미지의 일부를 건너뜁니다</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>Windows 비트맵이 아닙니다</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>헤더가 잘려 있습니다</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>이 프로그램이 지원하지 않는 종류의 헤더입니다</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>이미지 크기가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>이 프로그램이 표시할 수 있는 400만 픽셀을 넘습니다</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>이 프로그램이 지원하지 않는 픽셀 형식입니다</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>색상표가 픽셀 형식에서 허용하는 크기보다 큽니다</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>색상표가 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>픽셀 데이터가 파일 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>픽셀 행이 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>이 프로그램에서 읽을 수 없는 이미지입니다(파일이 아님)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>이 프로그램에서 읽을 수 없는 이미지입니다(너무 큼)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>읽는 동안 파일이 바뀌었습니다</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>인쇄할 수 없습니다: 기본 프린터가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>인쇄할 수 없습니다: 프린터 %1을(를) 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 읽는 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 읽는 중</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1바이트 읽음</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>읽기가 취소되었습니다</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>%n초 동안 데이터가 들어오지 않았습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>%1의 텍스트</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>%1의 끝을 넘어서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>잘못된 파일 채널 번호 %1입니다.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>파일 채널 %1이(가) 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>파일 채널 %1이(가) 이미 열려 있습니다.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>파일이 아니라 디렉터리입니다</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>일반 파일이 아니라 FIFO(이름 있는 파이프)입니다</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>일반 파일이 아니라 소켓입니다</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>일반 파일이 아니라 장치입니다</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>파일 이름을 지정하지 않았습니다: 경로가 비어 있습니다.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>여는 동안 다른 파일로 바뀌었습니다</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>%2줄 중 %1줄, %3열, %4자 선택</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>%1줄, %2열, %3자 선택</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>%2줄 중 %1줄, %3열</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>%1줄, %2열</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않는 작업입니다</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>심볼릭 링크 단계가 너무 많습니다</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입출력 오류입니다</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>링크가 너무 많습니다</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>실행 파일 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>실행 파일이 사용 중입니다</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>인수 목록이 너무 깁니다</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>메모리를 할당할 수 없습니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>시스템에 열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>정의된 데이터 형식에 비해 값이 너무 큽니다</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>그런 장치나 주소가 없습니다</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>그런 장치가 없습니다</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>자원을 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>시스템 호출이 중단되었습니다</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>더 이상 유효하지 않은 파일 핸들입니다</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>전송 종단점이 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>장치나 자원이 사용 중입니다</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>잘못된 인수입니다</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>손상된 공유 라이브러리에 접근하려 했습니다</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>매체를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>호스트가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>지원하지 않는 작업입니다</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>구현되지 않은 기능입니다</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>잘못된 파일 기술자입니다</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>파일 시스템 구조를 복구해야 합니다</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>잘못된 메시지입니다</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>원격 입출력 오류입니다</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>잘못되었거나 불완전한 멀티바이트 또는 와이드 문자입니다</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>프로그램이 열 수 있는 파일 수 한도 %n개에 도달했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>찾기(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>다음 찾기(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>이전 찾기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>줄로 이동(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>보통 크기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>줄 번호(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>%1을(를) 읽을 수 없습니다: 메모리가 %2 필요하지만 남은 메모리는 %3입니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>%1을(를) 읽을 수 없습니다: 읽는 동안 파일이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: 시스템이 크기를 알려 주지 않으며 %2을(를) 넘어 계속됩니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>%1을(를) 읽을 수 없습니다: 메모리가 %2 필요하지만 프로그램의 주소 공간 한도 %4에서 남은 것은 %3입니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>%1을(를) 읽을 수 없습니다: 시스템이 필요한 메모리 %2을(를) 내주지 않았습니다.</translation>
    </message>
</context>
</TS>
