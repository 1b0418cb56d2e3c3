<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Uso: zorv [--help | --version]
Zorvelle, um pequeno lançador para a área de trabalho: percorrer unidades,
diretórios e arquivos, iniciar um programa ou ler um arquivo de texto.
  --help     mostra esta ajuda e sai
  --version  mostra a versão e sai
As opções padrão do Qt (-display, -platform, -style e outras) são aceitas.
</translation>
    </message>
    <message>
        <source>zorv: unknown option %1</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name as it is typed: keep it.</extracomment>
        <translation>zorv: opção desconhecida %1</translation>
    </message>
    <message>
        <source>zorv: no display to show windows on (DISPLAY is not set)</source>
        <extracomment>&quot;zorv&quot; is the program&apos;s name and DISPLAY the variable&apos;s: keep them.</extracomment>
        <translation>zorv: não há tela para mostrar as janelas (DISPLAY não está definida)</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The system will not follow directories for changes (%2), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>O sistema não consegue monitorar mudanças nos diretórios (%2), a começar por %1. Em vez disso, as listas releem esses diretórios a cada poucos segundos, então as mudanças podem aparecer com atraso.</translation>
    </message>
    <message>
        <source>The system will not follow directories for changes (its limit of inotify instances per user, %2, is reached), beginning with %1. The lists read them again every few seconds instead, so changes may show late.</source>
        <translation>O sistema não consegue monitorar mudanças nos diretórios (o limite de instâncias do inotify por usuário, %2, foi atingido), a começar por %1. Em vez disso, as listas releem esses diretórios a cada poucos segundos, então as mudanças podem aparecer com atraso.</translation>
    </message>
    <message>
        <source>The system will not follow more directories for changes (its limit of watches is reached), beginning with %1. The lists read it again every few seconds instead, so changes may show late.</source>
        <translation>O sistema não consegue mais monitorar mudanças em outros diretórios (o limite de monitoramentos foi atingido), a começar por %1. Em vez disso, as listas releem esses diretórios a cada poucos segundos, então as mudanças podem aparecer com atraso.</translation>
    </message>
    <message>
        <source>level %1, above the open directory</source>
        <translation>nível %1, acima do diretório aberto</translation>
    </message>
    <message>
        <source>level %1, the open directory</source>
        <translation>nível %1, o diretório aberto</translation>
    </message>
    <message>
        <source>level %1, in the open directory</source>
        <translation>nível %1, no diretório aberto</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Cannot take %1: only files on this computer can be dropped here.</source>
        <translation>Não foi possível aceitar %1: só é possível soltar aqui arquivos deste computador.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Não foi possível abrir o diretório %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the current directory: %1. The lists start in %2.</source>
        <translation>Não foi possível abrir o diretório atual: %1. As listas mostram %2 no lugar dele.</translation>
    </message>
    <message>
        <source>Cannot open the current directory %1: %2. The lists start in %3.</source>
        <translation>Não foi possível abrir o diretório atual %1: %2. As listas mostram %3 no lugar dele.</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Não foi possível ler o diretório %1: %2.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto a localizar</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Ocorrência anterior</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Ocorrência anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Próxima ocorrência</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Próxima ocorrência (F3)</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>&amp;Ir para a linha:</translation>
    </message>
    <message>
        <source>Line, or line:column, to go to</source>
        <translation>Linha, ou linha:coluna, para onde ir</translation>
    </message>
    <message>
        <source>line:column</source>
        <translation>linha:coluna</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Fechar a barra</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Fechar a barra (Esc)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Palavras inteiras</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpressão regular</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Posição do cursor</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>um ( não foi fechado</translation>
    </message>
    <message>
        <source>a ) has no (</source>
        <translation>um ) não tem (</translation>
    </message>
    <message>
        <source>a [ is not closed</source>
        <translation>um [ não foi fechado</translation>
    </message>
    <message>
        <source>nothing before it to repeat</source>
        <translation>não há nada antes para repetir</translation>
    </message>
    <message>
        <source>a \ at the end</source>
        <translation>uma \ no final</translation>
    </message>
    <message>
        <source>a range out of order</source>
        <translation>um intervalo fora de ordem</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>um escape desconhecido</translation>
    </message>
    <message>
        <source>too large or too deeply nested</source>
        <translation>grande demais ou aninhada demais</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>não compreendido</translation>
    </message>
    <message>
        <source>Expression not valid at character %1: %2</source>
        <extracomment>%1 is the number of the character in the text typed, %2 what is wrong there.</extracomment>
        <translation>Expressão inválida no caractere %1: %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>went round to the end</source>
        <translation>continuou a partir do fim</translation>
    </message>
    <message>
        <source>went round to the start</source>
        <translation>continuou a partir do início</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>contando…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which match is selected, of how many there are: &quot;3 of 10,000&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>matches: %1</source>
        <translation>ocorrências: %1</translation>
    </message>
    <message>
        <source>%1 of at least %2</source>
        <extracomment>Which match is selected, of how many were counted, some lines not searched.</extracomment>
        <translation>%1 de pelo menos %2</translation>
    </message>
    <message>
        <source>matches: at least %1</source>
        <translation>ocorrências: pelo menos %1</translation>
    </message>
    <message>
        <source>Gave up on line %1: the expression takes too long there.</source>
        <extracomment>%1 is a line&apos;s number; the search goes on after it.</extracomment>
        <translation>A linha %1 foi deixada de lado: a expressão demora demais nela.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Line %1, column %2, selected %3</source>
        <translation>Linha %1, coluna %2, selecionados %3</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Digite um número de linha, ou linha:coluna</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>The command %1 failed: %2.</source>
        <translation>O comando %1 falhou: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Execute Program</source>
        <extracomment>A button caption: it wraps between words, never inside one. In a language written without spaces, put a zero-width space (U+200B) where it may wrap.</extracomment>
        <translation>Executar programa</translation>
    </message>
    <message>
        <source>View Text File</source>
        <extracomment>A button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Ver arquivo de texto</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Ends the program, closing every window (&quot;Quit&quot;, &quot;Exit&quot;).</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the About window; a button caption, wrapped as &quot;Execute Program&quot; is.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Diretórios</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>The file to view, or the command line to start as a program</source>
        <translation>O arquivo a ser exibido ou a linha de comando a ser executada como programa</translation>
    </message>
    <message>
        <source>Starts the path field&apos;s text as a program. Shift+click or Shift+Enter starts it in a terminal.</source>
        <translation>Inicia o texto do campo de caminho como programa. Shift+clique ou Shift+Enter o inicia em um terminal.</translation>
    </message>
    <message>
        <source>The file %1 could not be shown: %2.</source>
        <translation>Não foi possível mostrar o arquivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>ZORV 2.1 Textfile Reader</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Leitor de arquivos de texto</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Text of the file</source>
        <translation>Texto do arquivo</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <extracomment>Reads the file shown again from the disk (F5).</extracomment>
        <translation>Re&amp;carregar</translation>
    </message>
    <message>
        <source>Follo&amp;w the File</source>
        <extracomment>A toggle: while it is on, lines written to the file shown are added as they come, as &quot;tail -F&quot; shows them.</extracomment>
        <translation>&amp;Seguir o arquivo</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The button of the line that says the file changed on disk: reads it again.</extracomment>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>%1 was replaced by a new file of the same name: the new file is shown and followed.</source>
        <translation>%1 foi substituído por um novo arquivo com o mesmo nome: o novo arquivo é mostrado e seguido.</translation>
    </message>
    <message>
        <source>%1 got shorter: it was read again.</source>
        <translation>%1 ficou menor: ele foi lido de novo.</translation>
    </message>
    <message>
        <source>What was added to %1 cannot be added to the text as it was read: the file was read again.</source>
        <translation>O que foi acrescentado a %1 não pode ser acrescentado ao texto como ele foi lido: o arquivo foi lido de novo.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was read.</source>
        <translation>%1 mudou no disco desde que foi lido.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it is followed again when a file of that name appears.</source>
        <translation>%1 não existe mais: ele volta a ser seguido quando aparecer um arquivo com esse nome.</translation>
    </message>
    <message>
        <source>Following %1: lines written to it are added as they come.</source>
        <translation>Seguindo %1: as linhas escritas nele são acrescentadas à medida que chegam.</translation>
    </message>
    <message>
        <source>Changes to %1 cannot be followed: the system&apos;s limit of watched files is reached. F5 reads the file again.</source>
        <translation>Não é possível seguir as mudanças em %1: o limite do sistema de arquivos observados foi atingido. F5 lê o arquivo de novo.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ZORV 2.1 About</source>
        <extracomment>&quot;ZORV 2.1&quot; is the product&apos;s short name and version: keep it as it stands.</extracomment>
        <translation>ZORV 2.1 Sobre</translation>
    </message>
    <message>
        <source>Zorvelle  Version 2.0</source>
        <extracomment>&quot;Zorvelle&quot; is the product&apos;s name: keep it as it stands.</extracomment>
        <translation>Zorvelle  Versão 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes this window (&quot;Close&quot;); the program goes on.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About Zorvelle</source>
        <translation>Sobre o Zorvelle</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Version 2.1</source>
        <translation>Versão 2.1</translation>
    </message>
    <message>
        <source>The Zorvelle emblem</source>
        <translation>O emblema do Zorvelle</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Não foi possível iniciar %1: %2.</translation>
    </message>
    <message>
        <source> A double quote is not closed, so the quoted part runs to the end of the line.</source>
        <translation> Há aspas duplas não fechadas, então a parte entre aspas vai até o fim da linha.</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>a linha de comando está vazia</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>o nome do programa está vazio</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 é um diretório</translation>
    </message>
    <message>
        <source>%1 is not executable (permission denied)</source>
        <translation>%1 não é executável (permissão negada)</translation>
    </message>
    <message>
        <source>no program %1 on the search path (PATH)</source>
        <translation>programa %1 não encontrado no caminho de busca (PATH)</translation>
    </message>
    <message>
        <source>%1 was ended by a signal: %2.</source>
        <translation>%1 foi encerrado por um sinal: %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminou com o status %2.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>As últimas linhas que escreveu:</translation>
    </message>
    <message>
        <source>it is not a program the system can start (a script must name its interpreter on a first line beginning with #!)</source>
        <translation>não é um programa que o sistema possa iniciar (um script deve indicar seu interpretador em uma primeira linha iniciada por #!)</translation>
    </message>
    <message>
        <source>the interpreter %1 named on its first line does not exist (bad interpreter)</source>
        <translation>o interpretador %1 indicado na primeira linha não existe (interpretador inválido)</translation>
    </message>
    <message>
        <source>no terminal was found to start it in (TERMINAL names none, and there is no x-terminal-emulator on the search path)</source>
        <translation>nenhum terminal foi encontrado para iniciá-lo (TERMINAL não indica nenhum e não há x-terminal-emulator no caminho de busca)</translation>
    </message>
    <message>
        <source>Cannot start %1: it does not exist.</source>
        <translation>Não foi possível iniciar %1: o arquivo não existe.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is a directory.</source>
        <translation>Não foi possível iniciar %1: é um diretório.</translation>
    </message>
    <message>
        <source>Cannot start %1: it is not executable (permission denied).</source>
        <translation>Não foi possível iniciar %1: o arquivo não é executável (permissão negada).</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such program on the search path (PATH).</source>
        <translation>Não foi possível iniciar %1: não há programa com esse nome no caminho de busca (PATH).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1… (%2 characters) …%3</source>
        <translation>%1… (%2 caracteres) …%3</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>The volume %1 does not answer. What the program asks of it waits until it does; the rest goes on.</source>
        <translation>O volume %1 não responde. O que o programa pede a ele espera até que responda; o resto continua.</translation>
    </message>
    <message>
        <source>A piece of work failed: %1.</source>
        <translation>Uma tarefa do programa falhou: %1.</translation>
    </message>
    <message>
        <source>an error of an unknown kind occurred</source>
        <translation>ocorreu um erro de tipo desconhecido</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>não havia memória suficiente</translation>
    </message>
    <message>
        <source>no thread could be started for it (%1)</source>
        <translation>não foi possível iniciar uma thread para isso (%1)</translation>
    </message>
    <message>
        <source>The directory %1 could not be read: %2.</source>
        <translation>Não foi possível ler o diretório %1: %2.</translation>
    </message>
    <message>
        <source>The list of volumes could not be read: %1.</source>
        <translation>Não foi possível ler a lista de volumes: %1.</translation>
    </message>
    <message>
        <source>The directory %1 could not be followed for changes: %2.</source>
        <translation>Não foi possível acompanhar as mudanças do diretório %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Não foi possível ler o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Não foi possível ler a imagem %1: %2.</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Completions</source>
        <extracomment>The popup list of names that complete what is typed in the path field.</extracomment>
        <translation>Sugestões de conclusão</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>o arquivo não pode ser lido (permissão negada)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (%1)</source>
        <translation>não é uma imagem que este programa consiga ler (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Não foi possível carregar a imagem %1: %2.</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>os pixels comprimidos terminam antes da imagem</translation>
    </message>
    <message>
        <source>a run of compressed pixels goes past the end of its row</source>
        <translation>uma sequência de pixels comprimidos passa do fim da sua linha</translation>
    </message>
    <message>
        <source>a row of compressed pixels ends before it is full</source>
        <translation>uma linha de pixels comprimidos termina antes de estar completa</translation>
    </message>
    <message>
        <source>the compressed pixels skip part of the picture</source>
        <translation>os pixels comprimidos pulam parte da imagem</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>não é um bitmap do Windows</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>seu cabeçalho está cortado</translation>
    </message>
    <message>
        <source>its header is of a kind this program does not know</source>
        <translation>seu cabeçalho é de um tipo que este programa não conhece</translation>
    </message>
    <message>
        <source>its size is not a picture&apos;s</source>
        <translation>suas dimensões não são válidas para uma imagem</translation>
    </message>
    <message>
        <source>it is larger than the 4 million pixels this program shows</source>
        <translation>passa dos 4 milhões de pixels que este programa consegue mostrar</translation>
    </message>
    <message>
        <source>its kind of pixels is not one this program knows</source>
        <translation>este programa não conhece seu formato de pixels</translation>
    </message>
    <message>
        <source>its colour table is larger than its kind of pixels allows</source>
        <translation>sua tabela de cores é maior do que seu formato de pixels permite</translation>
    </message>
    <message>
        <source>its colour table goes past the end of the file</source>
        <translation>sua tabela de cores passa do fim do arquivo</translation>
    </message>
    <message>
        <source>its pixels do not lie within the file</source>
        <translation>seus pixels não ficam dentro do arquivo</translation>
    </message>
    <message>
        <source>its rows of pixels go past the end of the file</source>
        <translation>suas linhas de pixels passam do fim do arquivo</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (not a file)</source>
        <translation>não é uma imagem que este programa consiga ler (não é um arquivo)</translation>
    </message>
    <message>
        <source>it is not a picture this program can read (it is too large)</source>
        <translation>não é uma imagem que este programa consiga ler (é grande demais)</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>o arquivo mudou enquanto era lido</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no default printer is set up.</source>
        <translation>Não foi possível imprimir: nenhuma impressora padrão está configurada.</translation>
    </message>
    <message>
        <source>Cannot print: the printer %1 is not available.</source>
        <translation>Não foi possível imprimir: a impressora %1 não está disponível.</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>ZORV 2.1 Reading</source>
        <translation>ZORV 2.1 Leitura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>%1 bytes read</source>
        <translation>%1 bytes lidos</translation>
    </message>
</context>
<context>
    <name>ReadPiece</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>a leitura foi cancelada</translation>
    </message>
    <message numerus="yes">
        <source>nothing came to read for %n seconds</source>
        <translation>
            <numerusform>nenhum dado chegou em %n segundo</numerusform>
            <numerusform>nenhum dado chegou em %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Text of %1</source>
        <translation>Texto de %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cannot read past the end of %1.</source>
        <translation>Não é possível ler além do fim de %1.</translation>
    </message>
    <message>
        <source>Bad file channel number %1.</source>
        <translation>Número de canal de arquivo %1 inválido.</translation>
    </message>
    <message>
        <source>File channel %1 is not open.</source>
        <translation>O canal de arquivo %1 não está aberto.</translation>
    </message>
    <message>
        <source>File channel %1 is already open.</source>
        <translation>O canal de arquivo %1 já está aberto.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a directory, not a file</source>
        <translation>é um diretório, não um arquivo</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>é um FIFO (pipe nomeado), não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>No file name was given: the path is empty.</source>
        <translation>Nenhum nome de arquivo foi informado: o caminho está vazio.</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was being opened</source>
        <translation>ele foi substituído por outro arquivo enquanto era aberto</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Line %1 of %2, column %3, %4 selected</source>
        <extracomment>%2 is how many lines the text has, %4 how many characters are selected.</extracomment>
        <translation>Linha %1 de %2, coluna %3, %4 selecionados</translation>
    </message>
    <message>
        <source>Line %1, column %2, %3 selected</source>
        <extracomment>%3 is how many characters are selected.</extracomment>
        <translation>Linha %1, coluna %2, %3 selecionados</translation>
    </message>
    <message>
        <source>Line %1 of %2, column %3</source>
        <extracomment>%2 is how many lines the text has.</extracomment>
        <translation>Linha %1 de %2, coluna %3</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Links demais</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Formato de executável inválido</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo executável em uso</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Lista de argumentos muito longa</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Não foi possível alocar memória</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Arquivos abertos demais no sistema</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valor grande demais para o tipo de dado definido</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo ou endereço inexistente</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inexistente</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso temporariamente indisponível</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Chamada de sistema interrompida</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Identificador de arquivo obsoleto</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>O ponto final de transporte não está conectado</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Accessing a corrupted shared library</source>
        <translation>Acesso a uma biblioteca compartilhada corrompida</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Nenhuma mídia encontrada</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>O host está fora do ar</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operação não suportada</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Função não implementada</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descritor de arquivo inválido</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>A estrutura do sistema de arquivos precisa de reparo</translation>
    </message>
    <message>
        <source>Bad message</source>
        <translation>Mensagem inválida</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Erro de entrada/saída remota</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Caractere multibyte ou largo inválido ou incompleto</translation>
    </message>
    <message numerus="yes">
        <source>the program has reached its limit of %n open files</source>
        <translation>
            <numerusform>o programa atingiu seu limite de %n arquivo aberto</numerusform>
            <numerusform>o programa atingiu seu limite de %n arquivos abertos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&amp;Find…</source>
        <extracomment>The context menu's command that opens the find bar (Ctrl+F).</extracomment>
        <translation>&amp;Localizar…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar pró&amp;xima</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <extracomment>The context menu's command that asks for a line to go to (Ctrl+L).</extracomment>
        <translation>&amp;Ir para a linha…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Au&amp;mentar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir</translation>
    </message>
    <message>
        <source>Normal Si&amp;ze</source>
        <extracomment>Zoom back to the text's own size.</extracomment>
        <translation>Tamanho &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <extracomment>Shows or hides the numbers of the lines beside the text.</extracomment>
        <translation>Números de &amp;linha</translation>
    </message>
</context>
<context>
    <name>WholeFileReader</name>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that is free.</source>
        <translation>Não é possível ler %1: são necessários %2 de memória, mais do que os %3 livres.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file changed while it was being read.</source>
        <translation>Não é possível ler %1: o arquivo mudou enquanto era lido.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system tells no size for it, and it goes on past %2.</source>
        <translation>Não é possível ler %1: o sistema não informa o tamanho, e ele passa de %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it needs %2 of memory, more than the %3 that the program&apos;s address-space limit of %4 leaves.</source>
        <translation>Não é possível ler %1: são necessários %2 de memória, mais do que os %3 que o limite de espaço de endereçamento do programa, de %4, deixa.</translation>
    </message>
    <message>
        <source>Cannot read %1: the system refused the %2 of memory it needs.</source>
        <translation>Não é possível ler %1: o sistema recusou os %2 de memória necessários.</translation>
    </message>
</context>
</TS>
