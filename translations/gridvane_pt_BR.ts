<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation>Comparado com: %1</translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation>%1 (real)</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>Não é possível ler as versões: %1</translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation>Não é possível guardar o rótulo: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir recen&amp;tes</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Comparar com...</translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation>Parar de c&amp;omparar</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>&amp;Diferenças</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Salvar como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>Re&amp;verter tudo</translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation>&amp;Próximo campo</translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation>Campo &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation>O Gridvane usará o idioma escolhido na próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation>Reverter ao valor original</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferenças</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Este valor</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Outro valor</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation>Nenhum setup aberto: as versões aparecem assim que um setup for aberto ou salvo.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>Arquivos JSON (*.json)|*.json|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>&amp;Garage...</source>
        <translation>&amp;Garagem...</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garagem</translation>
    </message>
    <message>
        <source>Garage Folder</source>
        <translation>Pasta da garagem</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation>Campo de nome</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>No track</source>
        <translation>Sem pista</translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation>Todas as pistas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation>Pesquisar nos caminhos, campos de nome e comentários</translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation>Alterar &amp;pasta...</translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation>Comparar &amp;lado a lado</translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation>&amp;Copiar para pistas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation>Lendo os setups de %1</translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation>Leitura cancelada: %1 setups de %2</translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation>%1 de %2 setups em %3</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copiar para pistas</translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation>Copiar %1 para as pastas destas pistas:</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Somente &amp;diferenças</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Copiar como &amp;CSV</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 em relação a %2</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>The caption of the value&apos;s edit box: room for about 7 characters on one line.</extracomment>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>The caption of the value in hexadecimal: room for about 4 characters on one line.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation>Valor decimal</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Valor hex</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>No printer is installed. Export the setup sheet instead?</source>
        <translation>Nenhuma impressora está instalada. Exportar a ficha de setup em vez disso?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Usage: gridvane [FILE | gridvane:CODE]

Opens the car setup FILE (.stg, .st1) in the Gridvane window, or starts with
no setup open. A gridvane: link (Edit &gt; Copy Setup Link) puts its setup into
the boxes as Edit &gt; Paste Setup does, unsaved; it writes nothing. The window
shows the 33 parameters of a setup, coloured by the rules of each, edits them
one at a time and saves the setup back byte for byte. gridvane-cli reads,
checks and compares setups without the window.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit

Qt&apos;s standard options, such as -platform NAME, are accepted as well.
</source>
        <translation>Uso: gridvane [FILE | gridvane:CODE]

Abre o arquivo de setup de carro FILE (.stg, .st1) na janela do Gridvane, ou
inicia sem nenhum setup aberto. Um link gridvane: (Editar &gt; Copiar link de
setup) coloca seu setup nas caixas como Editar &gt; Colar setup faz, sem salvar;
ele não grava nada. A janela mostra os 33 parâmetros de um setup, coloridos
pelas regras de cada um, edita-os um de cada vez e salva o setup de volta byte
a byte. O gridvane-cli lê, verifica e compara setups sem a janela.

Opções:
  -h, --help    mostra esta ajuda e sai
  --version     mostra a versão e sai

As opções padrão do Qt, como -platform NAME, também são aceitas.
</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Code</source>
        <translation>Copiar &amp;código de setup</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Link</source>
        <translation>Copiar &amp;link de setup</translation>
    </message>
    <message>
        <source>&amp;Paste Setup</source>
        <translation>Colar &amp;setup</translation>
    </message>
    <message>
        <source>The run cannot be changed: %1</source>
        <translation>Não é possível alterar a sessão: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>%1 (fastest)</source>
        <translation>%1 (mais rápida)</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Registrada</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Delete Run</source>
        <translation>&amp;Excluir sessão</translation>
    </message>
    <message>
        <source>&amp;Log a Run...</source>
        <translation>Registrar &amp;uma sessão...</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Registrar uma sessão</translation>
    </message>
    <message>
        <source>&amp;Best lap:</source>
        <translation>&amp;Melhor volta:</translation>
    </message>
    <message>
        <source>15.432 or 1:02.345</source>
        <translation>15.432 ou 1:02.345</translation>
    </message>
    <message>
        <source>&amp;Laps:</source>
        <translation>&amp;Voltas:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message>
        <source>first version</source>
        <translation>primeira versão</translation>
    </message>
    <message>
        <source>name field changed</source>
        <translation>campo de nome alterado</translation>
    </message>
    <message>
        <source>comment changed</source>
        <translation>comentário alterado</translation>
    </message>
    <message>
        <source>no parameter changed</source>
        <translation>nenhum parâmetro alterado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A parameter&apos;s name and how much it changed: &quot;RF Camber +0.20&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>write JSON instead of text</source>
        <translation>escreve JSON em vez de texto</translation>
    </message>
    <message>
        <source>replace OUT when it exists</source>
        <translation>substitui OUT se ele existir</translation>
    </message>
    <message>
        <source>a track NAME</source>
        <translation>um NAME de pista</translation>
    </message>
    <message>
        <source>judge against this track (Atlanta, Bristol, Charlotte, ...;
case does not matter)</source>
        <translation>avalia em relação a esta pista (Atlanta, Bristol,
Charlotte, ...; sem distinguir maiúsculas e minúsculas)</translation>
    </message>
    <message>
        <source>every parameter, also those where all setups agree</source>
        <translation>todos os parâmetros, mesmo onde todos os setups coincidem</translation>
    </message>
    <message>
        <source>only the setups of this track (case does not matter), or
&quot;none&quot; for those whose path names no track</source>
        <translation>só os setups desta pista (sem distinguir maiúsculas), ou
&quot;none&quot; para os que não têm pista no caminho</translation>
    </message>
    <message>
        <source>a TEXT</source>
        <translation>um TEXT</translation>
    </message>
    <message>
        <source>only the setups whose path, name field or comment holds
TEXT (case does not matter)</source>
        <translation>só os setups cujo caminho, campo de nome ou comentário
contém TEXT (sem distinguir maiúsculas)</translation>
    </message>
    <message>
        <source>a COLUMN</source>
        <translation>uma COLUMN</translation>
    </message>
    <message>
        <source>sort by file (the default; case does not matter), track,
name_field, comment, size, modified, red, dark_grey, error
or a field number 0 to 32; equal rows by file</source>
        <translation>ordena por file (o padrão; sem distinguir maiúsculas), track,
name_field, comment, size, modified, red, dark_grey, error
ou um número de campo de 0 a 32; linhas iguais por file</translation>
    </message>
    <message>
        <source>sort the other way round: largest, latest or last first</source>
        <translation>ordena ao contrário: maior, mais recente ou último primeiro</translation>
    </message>
    <message>
        <source>a FORMAT</source>
        <translation>um FORMAT</translation>
    </message>
    <message>
        <source>an OUT file</source>
        <translation>um arquivo OUT</translation>
    </message>
    <message>
        <source>write to OUT, a file that does not exist yet</source>
        <translation>escreve em OUT, um arquivo que ainda não existe</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never FILE itself)</source>
        <translation>substitui OUT se ele existir (nunca o próprio FILE)</translation>
    </message>
    <message>
        <source>Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
</source>
        <translation>Mostra os 33 parâmetros de um setup pelo nome, com seus valores armazenados, o
campo de nome e o comentário. Um parâmetro armazenado em centésimos ou
milésimos também mostra seu valor real: uma Cambagem DD armazenada de -270 é
-2.70.
</translation>
    </message>
    <message>
        <source>The JSON is one object:
  &quot;file&quot;            the FILE as given
  &quot;parameters&quot;      33 objects in field order (0 to 32), each with
                    &quot;field&quot; (0 to 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot; (stored
                    whole number), &quot;decimals&quot; (0, 2 or 3) and &quot;real&quot; (the
                    value with its decimals, equal to &quot;value&quot; for 0)
  &quot;name_field&quot;      the 8-byte name field as text, trailing zero bytes dropped
  &quot;name_field_hex&quot;  the same 8 bytes in hex (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         the comment, each line end a line feed

Exit status: 0 success; 2 when FILE cannot be read.
</source>
        <translation>O JSON é um objeto:
  &quot;file&quot;            o FILE como foi dado
  &quot;parameters&quot;      33 objetos na ordem dos campos (0 a 32), cada um com
                    &quot;field&quot; (0 a 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot; (número
                    inteiro armazenado), &quot;decimals&quot; (0, 2 ou 3) e &quot;real&quot; (o
                    valor com seus decimais, igual a &quot;value&quot; para 0)
  &quot;name_field&quot;      o campo de nome de 8 bytes como texto, sem os bytes zero
                    finais
  &quot;name_field_hex&quot;  os mesmos 8 bytes em hex (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         o comentário, cada fim de linha como um line feed (LF)

Código de saída: 0 sucesso; 2 quando FILE não pode ser lido.
</translation>
    </message>
    <message>
        <source>Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file&apos;s path as the window finds it, else
none (both are then judged against 0).
</source>
        <translation>Avalia cada campo de cada setup como a janela colore a caixa dele após abrir o
arquivo: branco ou cinza-claro é bom, vermelho ou cinza-escuro não. O spoiler
dianteiro e o stagger são avaliados em relação à pista: a indicada por --track,
senão a encontrada no caminho do arquivo como a janela a encontra, senão
nenhuma (ambos são então avaliados em relação a 0).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
</source>
        <translation>Código de saída: 0 quando nenhum campo de nenhum FILE ficaria vermelho ou
cinza-escuro; 1 quando algum ficaria; 2 quando um FILE não pode ser lido ou a
pista é desconhecida (os outros arquivos são verificados mesmo assim).
</translation>
    </message>
    <message>
        <source>Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
</source>
        <translation>Mostra os parâmetros cujos valores diferem entre os setups A e B, com os dois
valores e a diferença B - A (e os valores reais onde o parâmetro é armazenado
em centésimos ou milésimos), e se os comentários diferem.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
</source>
        <translation>Código de saída: 0 quando os setups coincidem; 1 quando diferem; 2 quando A ou
B não pode ser lido.
</translation>
    </message>
    <message>
        <source>Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup&apos;s value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
</source>
        <translation>Mostra de 2 a 8 setups lado a lado, com A como referência: para cada parâmetro
em que diferem, o valor de cada setup (e seu valor real onde o parâmetro é
armazenado em centésimos ou milésimos) e, após cada setup exceto A, sua
diferença em relação a A (B - A, C - A, ...); depois, se os comentários
diferem.
Os arquivos são chamados A, B, C, ... na ordem em que foram dados.
</translation>
    </message>
    <message>
        <source>The JSON is one object:
  &quot;files&quot;    the files as given, A first
  &quot;rows&quot;     one object per parameter shown, each with &quot;field&quot; (0 to 32),
             &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (the stored whole numbers,
             one per file), &quot;real&quot; (the same with their decimals, or null
             for a parameter stored whole), &quot;differences&quot; (each value minus
             A&apos;s, 0 for A), &quot;real_differences&quot; (the same with decimals, or
             null) and &quot;differs&quot; (whether any two files disagree)
  &quot;comment&quot;  {&quot;values&quot; (the comments, each line end CR LF), &quot;differences&quot;
             (whether each differs from A&apos;s), &quot;differs&quot;}

Exit status: 0 success; 2 when a file cannot be read, or fewer than 2 or
more than 8 files are given.
</source>
        <translation>O JSON é um objeto:
  &quot;files&quot;    os arquivos como foram dados, A primeiro
  &quot;rows&quot;     um objeto por parâmetro mostrado, cada um com &quot;field&quot; (0 a 32),
             &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (os números inteiros
             armazenados, um por arquivo), &quot;real&quot; (os mesmos com seus
             decimais, ou null para um parâmetro armazenado inteiro),
             &quot;differences&quot; (cada valor menos o de A, 0 para A),
             &quot;real_differences&quot; (o mesmo com decimais, ou null) e &quot;differs&quot;
             (se quaisquer dois arquivos discordam)
  &quot;comment&quot;  {&quot;values&quot; (os comentários, cada fim de linha como CR LF),
             &quot;differences&quot; (se cada um difere do de A), &quot;differs&quot;}

Código de saída: 0 sucesso; 2 quando um arquivo não pode ser lido, ou quando
são dados menos de 2 ou mais de 8 arquivos.
</translation>
    </message>
    <message>
        <source>Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as &apos;gridvane-cli COMMAND
--help&apos; does. &apos;gridvane-cli help tracks&apos; shows how a setup&apos;s track is found in
its path, with each track&apos;s key.
</source>
        <translation>Mostra a ajuda do gridvane-cli, ou a ajuda de COMMAND (dump, check, diff,
compare, list, history, restore, export, import ou help), como faz
&apos;gridvane-cli COMMAND --help&apos;. &apos;gridvane-cli help tracks&apos; mostra como a pista
de um setup é encontrada em seu caminho, com a chave de cada pista.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when COMMAND is unknown.
</source>
        <translation>Código de saída: 0 sucesso; 2 quando COMMAND é desconhecido.
</translation>
    </message>
    <message>
        <source>Lists every setup file (a name ending in .stg or .st1, any case) in FOLDER
and the folders below it, one line each: the file, its track, the name field,
the verdict, the modification time (UTC) and the first line of the comment,
separated by tabs. The track is the one whose key is found in the file&apos;s
path, as the window finds it (&quot;-&quot; for none; a key is not always the track&apos;s
name: see &apos;gridvane-cli help tracks&apos;); the verdict counts the fields the
window would colour red and dark grey at that track, or is the window&apos;s
message for a file that cannot be opened as a setup, followed by the reason
in brackets, as in: Error in opening file! (too short: 11 bytes of the 144
every setup has). Nothing is written.
</source>
        <translation>Lista cada arquivo de setup (um nome terminado em .stg ou .st1, em maiúsculas
ou minúsculas) em FOLDER e nas pastas abaixo dela, um por linha: o arquivo, sua
pista, o campo de nome, a avaliação, a data de modificação (UTC) e a primeira
linha do comentário, separados por tabulações. A pista é aquela cuja chave é
encontrada no caminho do arquivo, como a janela a encontra (&quot;-&quot; para nenhuma;
uma chave nem sempre é o nome da pista: veja &apos;gridvane-cli help tracks&apos;); a
avaliação conta os campos que a janela coloriria de vermelho e de cinza-escuro
nessa pista, ou é a mensagem da janela para um arquivo que não pode ser aberto
como setup, seguida do motivo entre parênteses, como em: Erro ao abrir o
arquivo! (curto demais: 11 bytes dos 144 que todo setup tem). Nada é gravado.
</translation>
    </message>
    <message>
        <source>
check --track and list --track take a track&apos;s name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
</source>
        <translation>
check --track e list --track recebem o nome de uma pista, não sua chave (sem
distinguir maiúsculas e minúsculas); list --track none mantém os setups cujo
caminho não contém nenhuma chave.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
</source>
        <translation>Código de saída: 0 sucesso (também quando nenhuma versão está guardada); 2
quando o repositório de versões não pode ser lido.
</translation>
    </message>
    <message>
        <source>Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in &quot;.ST&quot; and one more character. The version&apos;s bytes
are written as they were kept, its name field included.
</source>
        <translation>Escreve a versão guardada ID (veja history) no arquivo de setup OUT pelas
regras de um salvamento: OUT deve terminar em &quot;.ST&quot; e mais um caractere. Os
bytes da versão são escritos como foram guardados, incluindo seu campo de nome.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe quando qualquer coisa tem esse nome: um arquivo, uma pasta, um link
simbólico, mesmo um que não leva a lugar nenhum. Com --force, um link que não
leva a lugar nenhum é substituído pelo novo arquivo: nenhum arquivo é criado no
lugar para onde ele aponta.

Código de saída: 0 sucesso; 2 quando não há versão ID guardada, OUT é o
repositório de versões, OUT existe e --force não foi dado, ou OUT não pode ser
gravado.
</translation>
    </message>
    <message>
        <source>Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
</source>
        <translation>Escreve o setup em FILE para compartilhar, na saída padrão ou em OUT. FORMAT:
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe quando qualquer coisa tem esse nome: um arquivo, uma pasta, um link
simbólico, mesmo um que não leva a lugar nenhum. Com --force, um link que não
leva a lugar nenhum é substituído pelo novo arquivo: nenhum arquivo é criado no
lugar para onde ele aponta.

Código de saída: 0 sucesso; 2 quando FILE não pode ser lido, OUT é FILE, OUT
existe e --force não foi dado, ou OUT não pode ser gravado.
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never INPUT itself)</source>
        <translation>substitui OUT se ele existir (nunca o próprio INPUT)</translation>
    </message>
    <message>
        <source>Usage: gridvane-cli COMMAND [ARGUMENTS]

Reads Gridvane car setup files (.stg, .st1) without the window.

Commands:
  dump FILE [--json]            the 33 parameters, the name field and the comment
  check FILE... [--track NAME]  each field judged by the window&apos;s colour rules
  diff A B                      the parameters that differ between two setups
  compare A B [C...] [OPTIONS]  2 to 8 setups side by side, each against A
  list FOLDER [OPTIONS]         every setup of a folder tree with its track and verdict
  history FILE [--json]         the versions of a setup Gridvane has kept
  restore ID OUT [--force]      a kept version written to a setup file
  export FILE --format FORMAT [-o OUT]
                                a setup as a sheet, chat text, code, JSON or CSV
  import INPUT OUT [--force]    a setup file made from JSON or a setup code
  help [COMMAND]                this help, or the help of a command
  help tracks                   how a setup&apos;s track is found: each track&apos;s key

Options:
  -h, --help    show this help; after a command, that command&apos;s help
  --version     show the version

Names, comments and labels from files and the version store, in results and
in messages, are shown with their control characters written out (ESC as
\x1B, U+009B as \u009B; a comment keeps its line ends), so that none
reaches the terminal. JSON output escapes those below U+0020 as JSON does.

Exit status: 0 success; 1 when check finds a red or dark grey field or diff
finds a difference; 2 when a file (for list, the folder) cannot be read or
written, the arguments are wrong, or standard output cannot be written (a
full disk): then, whatever a command found, it is 2 with a message.
</source>
        <translation>Uso: gridvane-cli COMMAND [ARGUMENTS]

Lê arquivos de setup de carro do Gridvane (.stg, .st1) sem a janela.

Comandos:
  dump FILE [--json]            os 33 parâmetros, o campo de nome e o comentário
  check FILE... [--track NAME]  cada campo julgado pelas regras de cor da janela
  diff A B                      os parâmetros que diferem entre dois setups
  compare A B [C...] [OPTIONS]  2 a 8 setups lado a lado, cada um contra A
  list FOLDER [OPTIONS]         cada setup sob uma pasta, com pista e avaliação
  history FILE [--json]         as versões de um setup que o Gridvane guardou
  restore ID OUT [--force]      uma versão guardada escrita num arquivo de setup
  export FILE --format FORMAT [-o OUT]
                                um setup como ficha, texto de chat, código,
                                JSON ou CSV
  import INPUT OUT [--force]    um arquivo de setup criado a partir de JSON ou
                                de um código de setup
  help [COMMAND]                esta ajuda, ou a ajuda de um comando
  help tracks                   como a pista é encontrada: a chave de cada pista

Opções:
  -h, --help    mostra esta ajuda; após um comando, a ajuda desse comando
  --version     mostra a versão

Nomes, comentários e rótulos vindos dos arquivos e do repositório de versões,
nos resultados e nas mensagens, aparecem com seus caracteres de controle
escritos por extenso (ESC como \x1B, U+009B como \u009B; um comentário mantém
suas quebras de linha), para que nenhum chegue ao terminal. A saída JSON escapa
os que ficam abaixo de U+0020 como o JSON faz.

Código de saída: 0 sucesso; 1 quando check encontra um campo vermelho ou
cinza-escuro ou diff encontra uma diferença; 2 quando um arquivo (para list, a
pasta) não pode ser lido ou gravado, os argumentos estão errados, ou a saída
padrão não pode ser gravada (disco cheio): nesse caso, seja o que for que o
comando tenha encontrado, o código é 2, com uma mensagem.
</translation>
    </message>
    <message>
        <source>Writes the setup file OUT from INPUT, a file or - for standard input.
INPUT is a JSON setup (the form of dump --json and export --format json)
when its first character past blanks is &quot;{&quot; (or it is blank); OUT&apos;s name
field is then the JSON&apos;s. Every value is checked as typing it into the
window would be: a whole number the file can store. Each line end of the
comment (a line feed, a carriage return, or the two as Windows writes them)
is one line end, as in the comments box. Any other INPUT is a text holding a
setup code (export --format code or text, Edit &gt; Copy Setup Code, a
gridvane: link), such as a saved chat message: its last word that begins
with GV and a digit is the code. OUT is then the code&apos;s setup byte for
byte, its name field the one a save to OUT writes. An INPUT that gives no
setup (no valid JSON setup; no code, or one cut short, damaged, of an
unknown version or too long) gets one message saying which and no file;
one of more than 1048576 bytes (1 MiB, far more than any setup&apos;s) is
refused unread.
</source>
        <translation>Escreve o arquivo de setup OUT a partir de INPUT, um arquivo ou - para a
entrada padrão. INPUT é um setup em JSON (a forma de dump --json e
export --format json) quando seu primeiro caractere após os espaços em branco é
&quot;{&quot; (ou quando está em branco); o campo de nome de OUT é então o do JSON. Cada
valor é verificado como seria ao digitá-lo na janela: um número inteiro que o
arquivo pode armazenar. Cada fim de linha do comentário (um line feed, um
carriage return, ou os dois como o Windows os escreve) é um fim de linha, como
na caixa de comentários. Qualquer outro INPUT é um texto que contém um código
de setup (export --format code ou text, Editar &gt; Copiar código de setup, um
link gridvane:), como uma mensagem de chat salva: sua última palavra que começa
com GV e um dígito é o código. OUT é então o setup do código byte a byte, com o
campo de nome que um salvamento em OUT grava. Um INPUT que não dá nenhum setup
(nenhum setup JSON válido; nenhum código, ou um cortado, danificado, de versão
desconhecida ou longo demais) recebe uma mensagem dizendo qual o motivo e
nenhum arquivo; um de mais de 1048576 bytes (1 MiB, muito mais do que o de
qualquer setup) é recusado sem ser lido.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when INPUT gives no setup, OUT is INPUT, OUT
exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe quando qualquer coisa tem esse nome: um arquivo, uma pasta, um link
simbólico, mesmo um que não leva a lugar nenhum. Com --force, um link que não
leva a lugar nenhum é substituído pelo novo arquivo: nenhum arquivo é criado no
lugar para onde ele aponta.

Código de saída: 0 sucesso; 2 quando INPUT não dá nenhum setup, OUT é INPUT,
OUT existe e --force não foi dado, ou OUT não pode ser gravado.
</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} with &quot;source&quot; one of
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, and &quot;best_ms&quot;
null without runs</source>
        <translation>escreve JSON em vez de texto:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} com &quot;source&quot; sendo
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot; ou &quot;garage&quot;, e &quot;best_ms&quot;
null sem sessões</translation>
    </message>
    <message>
        <source>a lap TIME</source>
        <translation>um tempo de volta TIME</translation>
    </message>
    <message>
        <source>the best lap: 15.432 (seconds) or 1:02.345</source>
        <translation>a melhor volta: 15.432 (segundos) ou 1:02.345</translation>
    </message>
    <message>
        <source>a number of laps N</source>
        <translation>um número de voltas N</translation>
    </message>
    <message>
        <source>how many laps were driven, from 1 up</source>
        <translation>quantas voltas foram dadas, a partir de 1</translation>
    </message>
    <message>
        <source>a note TEXT</source>
        <translation>uma nota TEXT</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>uma nota</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} with &quot;laps&quot; null when not told</source>
        <translation>escreve JSON em vez de texto:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} com &quot;laps&quot; null quando não informado</translation>
    </message>
    <message>
        <source>The JSON is one object:
  &quot;folder&quot;  FOLDER as given
  &quot;rows&quot;    one object per setup, each with &quot;file&quot; (from FOLDER, &quot;/&quot;
            between folders), &quot;track&quot; (the track&apos;s name, or null),
            &quot;name_field&quot;, &quot;comment&quot; (its first line), &quot;size&quot; (bytes),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null, or the window&apos;s message when the file cannot be
            opened), &quot;reason&quot; (null, or why it cannot: {&quot;kind&quot;, &quot;text&quot;},
            &quot;kind&quot; one of &quot;missing&quot;, &quot;empty&quot;, &quot;too_short&quot;,
            &quot;not_a_regular_file&quot;, &quot;no_permission&quot;, &quot;link_loop&quot;,
            &quot;not_a_setup&quot;, &quot;other&quot;) and &quot;values&quot; (the 33 stored whole
            numbers by field); where a version store is kept, also
            &quot;best_ms&quot; (the best lap logged for the setup, null for none)

Sorted by name_field, comment, red, dark_grey or a field, the setups that
cannot be read come last, with --desc too: they hold nothing to sort by.

Every folder below FOLDER is searched, however deep; a linked folder is
searched once, so a link loop ends. A setup whose path is longer than the
system takes (4,096 bytes on Linux, 260 characters on Windows) is listed
with its error and the system&apos;s reason; a folder whose path is too long to
list is named on standard error, as is any folder that cannot be read.

Exit status: 0, also when some setups cannot be read (each is listed with
its error); 2 when FOLDER cannot be read, or the track or column is unknown.
A folder inside FOLDER that cannot be read is named on standard error.
</source>
        <translation>O JSON é um objeto:
  &quot;folder&quot;  FOLDER como foi dado
  &quot;rows&quot;    um objeto por setup, cada um com &quot;file&quot; (a partir de FOLDER, &quot;/&quot;
            entre pastas), &quot;track&quot; (o nome da pista, ou null),
            &quot;name_field&quot;, &quot;comment&quot; (sua primeira linha), &quot;size&quot; (bytes),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null, ou a mensagem da janela quando o arquivo não pode
            ser aberto), &quot;reason&quot; (null, ou por que não pode: {&quot;kind&quot;,
            &quot;text&quot;}, &quot;kind&quot; sendo &quot;missing&quot;, &quot;empty&quot;, &quot;too_short&quot;,
            &quot;not_a_regular_file&quot;, &quot;no_permission&quot;, &quot;link_loop&quot;,
            &quot;not_a_setup&quot;, &quot;other&quot;) e &quot;values&quot; (os 33 números inteiros
            armazenados, por campo); onde há um repositório de versões,
            também &quot;best_ms&quot; (a melhor volta registrada para o setup, null
            se nenhuma)

Na ordenação por name_field, comment, red, dark_grey ou por um campo, os setups
que não podem ser lidos vêm por último, também com --desc: não têm nada pelo
que ordenar.

Todas as pastas abaixo de FOLDER são pesquisadas, seja qual for a profundidade;
uma pasta vinculada é pesquisada uma só vez, de modo que um ciclo de links
termina. Um setup cujo caminho é mais longo do que o sistema aceita (4.096
bytes no Linux, 260 caracteres no Windows) é listado com seu erro e o motivo
dado pelo sistema; uma pasta cujo caminho é longo demais para ser listada é
indicada na saída de erro padrão, assim como qualquer pasta que não possa ser
lida.

Código de saída: 0, também quando alguns setups não podem ser lidos (cada um é
listado com seu erro); 2 quando FOLDER não pode ser lida, ou a pista ou a
coluna é desconhecida.
Uma pasta dentro de FOLDER que não pode ser lida é indicada na saída de erro
padrão.
</translation>
    </message>
    <message>
        <source>Lists the versions of the setup at FILE that Gridvane has kept, newest
first: each with its ID, its time (UTC), where it came from (opened, saved,
changed by another program, seen in the garage), what changed against the
version before it, and its label. FILE need not exist any more. The versions
are read from the version store in the data folder ($GRIDVANE_DATA_DIR,
else $XDG_DATA_HOME/gridvane, else ~/.local/share/gridvane); of
gridvane-cli&apos;s commands only log-run adds to it.

A version with runs logged (see log-run) shows its best lap and how many,
and the fastest version of the setup is marked &quot;fastest&quot;.

Every version with a label or a run is kept; of the others, each setup
keeps its newest 10000. Once older ones have been let go, a last line says
how many (&quot;Older versions were let go: 12&quot;); with --json, &quot;let_go&quot; holds the
number (0 when none).
</source>
        <translation>Lista as versões do setup em FILE que o Gridvane guardou, da mais nova para a
mais antiga: cada uma com seu ID, sua hora (UTC), sua origem (aberto, salvo,
alterado por outro programa, visto na garagem), o que mudou em relação à versão
anterior, e seu rótulo. FILE não precisa mais existir. As versões são lidas do
repositório de versões na pasta de dados ($GRIDVANE_DATA_DIR, senão
$XDG_DATA_HOME/gridvane, senão ~/.local/share/gridvane); dos comandos do
gridvane-cli, só log-run acrescenta algo a ele.

Uma versão com sessões registradas (veja log-run) mostra sua melhor volta e
quantas são, e a versão mais rápida do setup é marcada com &quot;mais rápida&quot;.

Toda versão com rótulo ou sessão é guardada; das outras, cada setup guarda as
10000 mais novas. Depois que versões mais antigas forem descartadas, uma última
linha diz quantas (&quot;Versões mais antigas descartadas: 12&quot;); com --json,
&quot;let_go&quot; contém o número (0 quando nenhuma).
</translation>
    </message>
    <message>
        <source>Logs a run of the setup at FILE in the diary of the version store: its
best lap, and optionally how many laps were driven and a note. The run
belongs to the version FILE holds now, which is kept first when the store
does not have it as the setup&apos;s latest. A version with runs is never let go.
</source>
        <translation>Registra uma sessão do setup em FILE no diário do repositório de versões: sua
melhor volta e, opcionalmente, quantas voltas foram dadas e uma nota. A sessão
pertence à versão que FILE contém agora, que é guardada antes se o repositório
não a tiver como a mais recente do setup. Uma versão com sessões nunca é
descartada.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when TIME is no lap time or N no number of laps
(nothing is written), FILE cannot be read, or the version store cannot be
written.
</source>
        <translation>Código de saída: 0 sucesso; 2 quando TIME não é um tempo de volta ou N não é
um número de voltas (nada é gravado), FILE não pode ser lido, ou o repositório
de versões não pode ser gravado.
</translation>
    </message>
    <message>
        <source>Lists the runs logged for the versions of the setup at FILE, newest first:
each with its version&apos;s ID (see history), when it was logged (UTC), the best
lap as racers write it, the laps driven and the note. FILE need not exist
any more. The runs are read from the version store, never written.
</source>
        <translation>Lista as sessões registradas para as versões do setup em FILE, da mais nova
para a mais antiga: cada uma com o ID da sua versão (veja history), quando foi
registrada (UTC), a melhor volta como os pilotos a escrevem, as voltas dadas e
a nota. FILE não precisa mais existir. As sessões são lidas do repositório de
versões, nunca gravadas.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no run is logged); 2 when the version
store cannot be read.
</source>
        <translation>Código de saída: 0 sucesso (também quando nenhuma sessão foi registrada); 2
quando o repositório de versões não pode ser lido.
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>dump takes exactly one FILE</source>
        <translation>dump recebe exatamente um FILE</translation>
    </message>
    <message>
        <source>check takes at least one FILE</source>
        <translation>check recebe pelo menos um FILE</translation>
    </message>
    <message>
        <source>diff takes exactly two FILEs, A and B</source>
        <translation>diff recebe exatamente dois FILEs, A e B</translation>
    </message>
    <message>
        <source>compare takes 2 to 8 FILEs</source>
        <translation>compare recebe de 2 a 8 FILEs</translation>
    </message>
    <message>
        <source>list takes exactly one FOLDER</source>
        <translation>list recebe exatamente uma FOLDER</translation>
    </message>
    <message>
        <source>history takes exactly one FILE</source>
        <translation>history recebe exatamente um FILE</translation>
    </message>
    <message>
        <source>restore takes a version ID and an OUT file</source>
        <translation>restore recebe um ID de versão e um arquivo OUT</translation>
    </message>
    <message>
        <source>export takes exactly one FILE</source>
        <translation>export recebe exatamente um FILE</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>opção desconhecida &apos;%1&apos; para %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, %2 what it takes (&quot;a track NAME&quot;).</extracomment>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>%1 needs %2 %3</source>
        <extracomment>%1 is a command, %2 its option, %3 the option&apos;s values (&quot;sheet, text, json or csv&quot;).</extracomment>
        <translation>%1 precisa de %2 %3</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <extracomment>%1 is the option&apos;s value in lower case (&quot;format&quot; of --format FORMAT), %2 what was given, %3 the values it may be.</extracomment>
        <translation>%1 &apos;%2&apos; desconhecido (%3)</translation>
    </message>
    <message>
        <source>unknown track &apos;%1&apos;; the tracks are: %2</source>
        <translation>pista desconhecida &apos;%1&apos;; as pistas são: %2</translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos; for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and the field numbers 0 to 32</source>
        <translation>coluna desconhecida &apos;%1&apos; para --sort; as colunas são file, track, name_field, comment, size, modified, red, dark_grey, error e os números de campo de 0 a 32</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>o arquivo existe; use --force para substituí-lo</translation>
    </message>
    <message>
        <source>is the setup being exported; write to another file</source>
        <translation>é o setup que está sendo exportado; escreva em outro arquivo</translation>
    </message>
    <message>
        <source>is the JSON being imported; write to another file</source>
        <translation>é o JSON que está sendo importado; escreva em outro arquivo</translation>
    </message>
    <message>
        <source>is the version store; write to another file</source>
        <translation>é o repositório de versões; escreva em outro arquivo</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>não é possível ler a pasta: %1</translation>
    </message>
    <message>
        <source>no track (front spoiler and stagger are judged against 0)</source>
        <translation>sem pista (spoiler dianteiro e stagger são avaliados em relação a 0)</translation>
    </message>
    <message>
        <source>track %1 (from --track)</source>
        <translation>pista %1 (de --track)</translation>
    </message>
    <message>
        <source>track %1 (from the path)</source>
        <translation>pista %1 (do caminho)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n fields red or dark grey: %1</source>
        <comment>%n field red or dark grey: %1</comment>
        <extracomment>%1 is the fields&apos; names, separated by commas.</extracomment>
        <translation>
            <numerusform>%n campo vermelho ou cinza-escuro: %1</numerusform>
            <numerusform>%n campos vermelhos ou cinza-escuros: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No parameter differs</source>
        <translation>Nenhum parâmetro difere</translation>
    </message>
    <message>
        <source>Comments differ from A: %1</source>
        <extracomment>%1 is the letters of the setups whose comments differ, such as &quot;B D&quot;.</extracomment>
        <translation>Comentários diferem de A: %1</translation>
    </message>
    <message>
        <source>Versions of %1, newest first:</source>
        <translation>Versões de %1, as mais novas primeiro:</translation>
    </message>
    <message>
        <source>No versions kept for %1</source>
        <translation>Nenhuma versão guardada para %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version ID (a number that history shows)</source>
        <translation>&apos;%1&apos; não é um ID de versão (um número que history mostra)</translation>
    </message>
    <message>
        <source>version %1 holds no setup (%2); nothing was written</source>
        <translation>a versão %1 não contém um setup (%2); nada foi gravado</translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>é %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of words: &quot;sheet, text, json&quot; and &quot;csv&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>import takes an INPUT (a JSON setup, a text holding a setup code, or -) and an OUT file</source>
        <translation>import recebe um INPUT (um setup em JSON, um texto que contém um código de setup, ou -) e um arquivo OUT</translation>
    </message>
    <message>
        <source>log-run takes exactly one FILE</source>
        <translation>log-run recebe exatamente um FILE</translation>
    </message>
    <message>
        <source>runs takes exactly one FILE</source>
        <translation>runs recebe exatamente um FILE</translation>
    </message>
    <message numerus="yes">
        <source>best %1, %n runs</source>
        <comment>best %1, %n run</comment>
        <extracomment>After a version&apos;s line: its best lap (%1) and how many runs were logged for it.</extracomment>
        <translation>
            <numerusform>melhor %1, %n sessão</numerusform>
            <numerusform>melhor %1, %n sessões</numerusform>
        </translation>
    </message>
    <message>
        <source>fastest</source>
        <extracomment>After the line of the setup&apos;s fastest version, as a version with runs is marked.</extracomment>
        <translation>mais rápida</translation>
    </message>
    <message>
        <source>Logged %1 for version %2 of %3</source>
        <extracomment>%1 is the best lap logged, %2 the version&apos;s ID, %3 the setup file.</extracomment>
        <translation>%1 registrado para a versão %2 de %3</translation>
    </message>
    <message>
        <source>Runs of %1, newest first:</source>
        <translation>Sessões de %1, as mais novas primeiro:</translation>
    </message>
    <message>
        <source>No runs logged for %1</source>
        <translation>Nenhuma sessão registrada para %1</translation>
    </message>
    <message numerus="yes">
        <source>%n laps</source>
        <comment>%n lap</comment>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n voltas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>real %1 -&gt; %2, %3</source>
        <extracomment>The real values of A and B, then B - A: &quot;real -2.70 -&gt; -2.50, +0.20&quot;.</extracomment>
        <translation>real %1 -&gt; %2, %3</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>real %1</source>
        <translation>real %1</translation>
    </message>
    <message>
        <source>Name field: %1  (%2)</source>
        <translation>Campo de nome: %1  (%2)</translation>
    </message>
    <message>
        <source>Comment: none</source>
        <translation>Comentário: nenhum</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>cinza-escuro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Ficha de setup</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation>Arquivos HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation>Texto de chat</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>Arquivos de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation>Arquivos JSON (*.json)|*.json</translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation>o JSON de dump --json com &quot;schema&quot;: 1 (import o lê)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>Arquivos CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation>colunas parameter, stored value, real value; depois as linhas
track, name field e comment (a pista, o campo de nome e o comentário)</translation>
    </message>
    <message>
        <source>Setup Code</source>
        <translation>Código de setup</translation>
    </message>
    <message>
        <source>the setup code: one line of letters and digits that carries the
33 values, the name field and the comment (import reads it back)</source>
        <translation>o código de setup: uma linha de letras e dígitos que leva os
33 valores, o campo de nome e o comentário (import o lê de volta)</translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields, the best lap and latest note of the version&apos;s runs (when
it was driven) and the comment; it prints from a browser</source>
        <translation>uma ficha de setup: uma página HTML agrupada como as caixas da
janela, cada valor com seu valor real, a cor que a janela lhe dá
e essa avaliação numa palavra; a pista (achada no caminho de FILE),
o campo de nome, a data de hoje (UTC), as contagens de campos
vermelhos e cinza-escuros, a melhor volta e a última nota das sessões
da versão (quando foi usada na pista) e o comentário; imprime-se num
navegador</translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, the
best lap and latest note of a version driven, each parameter that
differs from the default setup, in real units, and the comment;
last the setup code</source>
        <translation>algumas linhas para um chat: a pista, o nome, o campo de nome, a
melhor volta e a última nota de uma versão usada na pista, cada
parâmetro que difere do setup padrão, em unidades reais, e
o comentário; por último o código de setup</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message>
        <source>Camber</source>
        <translation>Cambagem</translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation>Amort.</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marchas</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Desconh. ???</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation>Spoilers</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Esterço Máximo</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Comb.</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation>Composto do Pneu</translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation>Stagger</translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <source>LF Tire</source>
        <translation>Pneu DE</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Pneu DD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Pneu TE</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Pneu TD</translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation>Cambagem DE   (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation>Cambagem DD   (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation>Cambagem TE                ajuste Indycar</translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation>Cambagem TD                ajuste Indycar</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Amort. DE</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Amort. DD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Amort. TE</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Amort. TD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Peso Traseiro</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Peso Esquerdo</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Peso Cruzado</translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation>1ª Marcha    (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation>2ª Marcha    (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation>3ª Marcha    (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation>4ª Marcha    (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation>5ª Marcha                 ajuste Indycar</translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation>6ª Marcha                 ajuste Indycar</translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation>Pressão Turbo             ajuste Indycar</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Desconh. 1</translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation>Spoiler Dianteiro (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation>Spoiler Traseiro (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Esterço Máximo</translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation>Combustível  (2 decimais não exibidos)</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Desconh. 2</translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation>Composto DE               ajuste Indycar</translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation>Composto DD               ajuste Indycar</translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation>Composto TE               ajuste Indycar</translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation>Composto TD               ajuste Indycar</translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation>Stagger      (3 decimais não exibidos)</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation>Pneu DE</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Pneu DD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Pneu TE</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Pneu TD</translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation>Cambagem DE</translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation>Cambagem DD</translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation>Cambagem TE</translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation>Cambagem TD</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Amort. DE</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Amort. DD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Amort. TE</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Amort. TD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Peso Traseiro</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Peso Esquerdo</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Peso Cruzado</translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation>1ª Marcha</translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation>2ª Marcha</translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation>3ª Marcha</translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation>4ª Marcha</translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation>5ª Marcha</translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation>6ª Marcha</translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation>Pressão Turbo</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Desconh. 1</translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation>Spoiler Dianteiro</translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation>Spoiler Traseiro</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Esterço Máximo</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Desconh. 2</translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation>Composto DE</translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation>Composto DD</translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation>Composto TE</translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation>Composto TD</translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation>Stagger</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Error in opening file!</source>
        <translation>Erro ao abrir o arquivo!</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>Erro ao abrir arquivo</translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation>O arquivo deve terminar em .ST*  !</translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation>Erro de extensão de arquivo</translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation>Erro no nome do arquivo!</translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation>Erro: nome de arquivo longo não permitido</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Erro ao salvar arquivo</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Erro inesperado: %1</translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation>Nome da pista não encontrado!  Defina o nome da pista no canto superior esquerdo!</translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation>Pista desconhecida</translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation>Erro no teste da pista%1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation>O arquivo de setup foi alterado por outro programa. Recarregá-lo?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Arquivo alterado</translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation>O arquivo de setup foi excluído ou movido por outro programa.</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation>O arquivo de setup foi alterado por outro programa desde que foi aberto. Substituí-lo?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation>%1, versão %2</translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation>Não é possível importar o setup: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation>Não é possível exportar o setup: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation>Intervalo: %1 a %2</translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation>Intervalo: %1 a %2 (%3 a %4)</translation>
    </message>
    <message>
        <source>Step: %1</source>
        <translation>Passo: %1</translation>
    </message>
    <message>
        <source>Step: %1 (%2)</source>
        <translation>Passo: %1 (%2)</translation>
    </message>
    <message>
        <source>Real value: %1</source>
        <translation>Valor real: %1</translation>
    </message>
    <message>
        <source>%1 (real %2)</source>
        <translation>%1 (real %2)</translation>
    </message>
    <message>
        <source>Opened value: %1</source>
        <translation>Valor original: %1</translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation>Alterado em: %1</translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation>Valor comparado: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Diferença: %1</translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation>Valor %1, %2</translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation>; valor original %1</translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation>; valor comparado %1</translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>Arquivos STG (*.stg)|*.stg|Todos os arquivos (*.*)|*.*|Arquivos St1 (*.st1)|*.st1</translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation>|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation>Os comentários diferem</translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation>Os comentários são iguais</translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation>Verificado em relação ao valor da pista, não ao intervalo</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>Error in saving file!</source>
        <translation>Erro ao salvar o arquivo!</translation>
    </message>
    <message>
        <source>Error in saving file! %1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Erro ao salvar o arquivo! %1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it and lose your changes?</source>
        <translation>O arquivo de setup foi alterado por outro programa. Recarregá-lo e perder suas alterações?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation>O setup tem alterações não salvas. Abrir o outro setup e perdê-las?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Save changes to the setup before closing?</source>
        <translation>Salvar as alterações do setup antes de fechar?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <extracomment>%1 is the setup&apos;s file name.</extracomment>
        <translation>Salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Save them first, so that the run belongs to what was driven? No logs the run for the setup as last saved.</source>
        <translation>O setup tem alterações não salvas. Salvá-las primeiro, para que a sessão pertença ao que foi usado na pista? Não registra a sessão para o setup como foi salvo por último.</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Registrar uma sessão</translation>
    </message>
    <message>
        <source>Open or save the setup first: a run is logged for a version of a setup file.</source>
        <translation>Abra ou salve o setup primeiro: uma sessão é registrada para uma versão de um arquivo de setup.</translation>
    </message>
    <message>
        <source>The run was not logged: %1</source>
        <extracomment>%1 is why: the version store&apos;s message.</extracomment>
        <translation>A sessão não foi registrada: %1</translation>
    </message>
</context>
<context>
    <name>GarageMessages</name>
    <message>
        <source>Garage</source>
        <translation>Garagem</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copiar para pistas</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation>Não é possível ler a pasta %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation>%1 não pôde ser lido como setup, portanto não pode ser comparado.</translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation>Comparar lado a lado</translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation>Este arquivo já existe:
</translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation>Estes arquivos já existem:
</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Substituí-lo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Substituí-los?</translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation>Não foi possível copiar o setup para:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields. Keep the &quot;, &quot; between the two: the Garage colours each part.</extracomment>
        <translation>%1 em vermelho, %2 em cinza-escuro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation>um link para um arquivo inexistente</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>inexistente</translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation>sem permissão de leitura</translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation>um ciclo de links</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation>curto demais: %1 bytes dos %2 que todo setup tem</translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation>não é um setup: o tamanho do comentário está fora de 0 a %1</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation>curto demais: %1 bytes dos %2 que o tamanho do comentário exige</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read</source>
        <comment>%n folder could not be read</comment>
        <translation>
            <numerusform>%n pasta não pôde ser lida</numerusform>
            <numerusform>%n pastas não puderam ser lidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>History is off: %1</source>
        <translation>Histórico desativado: %1</translation>
    </message>
    <message>
        <source>Older versions were let go: %1</source>
        <extracomment>%1 is how many older versions of the setup were let go.</extracomment>
        <translation>Versões mais antigas descartadas: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: write 15.432 or 1:02.345</source>
        <extracomment>%1 is what was typed for the best lap; the examples are the lap times it takes.</extracomment>
        <translation>&quot;%1&quot; não é um tempo de volta: escreva 15.432 ou 1:02.345</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: the seconds after the minutes run to 59.999</source>
        <translation>&quot;%1&quot; não é um tempo de volta: os segundos depois dos minutos vão até 59.999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes longer</source>
        <translation>&quot;%1&quot; não é um tempo de volta: uma volta leva mais tempo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes less than an hour</source>
        <translation>&quot;%1&quot; não é um tempo de volta: uma volta leva menos de uma hora</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of laps: write a whole number from 1 up</source>
        <translation>&quot;%1&quot; não é um número de voltas: escreva um número inteiro a partir de 1</translation>
    </message>
    <message>
        <source>Type the best lap: 15.432 or 1:02.345</source>
        <translation>Digite a melhor volta: 15.432 ou 1:02.345</translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation>Outro - Este</translation>
    </message>
</context>
<context>
    <name>SetupImport</name>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>uma string</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>um array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>it would replace the setup file itself</source>
        <translation>substituiria o próprio arquivo de setup</translation>
    </message>
    <message>
        <source>%1%2 is %3, not %4</source>
        <extracomment>%1 says where (&quot;parameter &quot;LF Tire&quot;: &quot;), %2 is a key, %3 and %4 kinds of value (&quot;a string&quot;, &quot;a number&quot;).</extracomment>
        <translation>%1%2 é %3, não %4</translation>
    </message>
    <message>
        <source>parameter %1: </source>
        <translation>parâmetro %1: </translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>chave desconhecida %1</translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing</source>
        <translation>&quot;value&quot; está faltando</translation>
    </message>
    <message>
        <source>the value %1 is not a whole number</source>
        <translation>o valor %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>the value %1 is outside what the file can store (%2 to %3)</source>
        <translation>o valor %1 está fora do que o arquivo pode armazenar (%2 a %3)</translation>
    </message>
    <message>
        <source>&quot;field&quot; is %1, but this parameter is field %2</source>
        <translation>&quot;field&quot; é %1, mas este parâmetro é o campo %2</translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is %1, but this parameter has %2</source>
        <translation>&quot;decimals&quot; é %1, mas este parâmetro tem %2</translation>
    </message>
    <message>
        <source>&quot;real&quot; is %1, but the value %2 is %3</source>
        <translation>&quot;real&quot; é %1, mas o valor %2 é %3</translation>
    </message>
    <message>
        <source>each parameter must be an object, not %1</source>
        <translation>cada parâmetro deve ser um objeto, não %1</translation>
    </message>
    <message>
        <source>a parameter&apos;s </source>
        <translation>em um parâmetro, </translation>
    </message>
    <message>
        <source>a parameter has no &quot;name&quot;</source>
        <translation>um parâmetro não tem &quot;name&quot;</translation>
    </message>
    <message>
        <source>unknown parameter %1</source>
        <translation>parâmetro desconhecido %1</translation>
    </message>
    <message>
        <source>parameter %1 is given twice</source>
        <translation>o parâmetro %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>parameter %1 is missing</source>
        <translation>o parâmetro %1 está faltando</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; is missing</source>
        <translation>&quot;name_field&quot; está faltando</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; holds more than 8 characters or one above U+00FF</source>
        <translation>&quot;name_field&quot; contém mais de 8 caracteres ou um acima de U+00FF</translation>
    </message>
    <message>
        <source>&quot;name_field_hex&quot; is not 8 hex pairs (&quot;41 54 4C ...&quot;)</source>
        <translation>&quot;name_field_hex&quot; não são 8 pares hex (&quot;41 54 4C ...&quot;)</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; and &quot;name_field_hex&quot; give different name fields</source>
        <translation>&quot;name_field&quot; e &quot;name_field_hex&quot; dão campos de nome diferentes</translation>
    </message>
    <message>
        <source>not a JSON setup: %1</source>
        <translation>não é um setup JSON: %1</translation>
    </message>
    <message>
        <source>not a JSON setup: the document is not an object</source>
        <translation>não é um setup JSON: o documento não é um objeto</translation>
    </message>
    <message>
        <source>&quot;schema&quot; %1 is not one this program reads (it reads %2)</source>
        <translation>&quot;schema&quot; %1 não é um que este programa lê (ele lê %2)</translation>
    </message>
    <message>
        <source>not a JSON setup: &quot;parameters&quot; is missing</source>
        <translation>não é um setup JSON: &quot;parameters&quot; está faltando</translation>
    </message>
    <message>
        <source>&quot;comment&quot; is missing</source>
        <translation>&quot;comment&quot; está faltando</translation>
    </message>
    <message>
        <source>the setup cannot be stored: %1</source>
        <translation>o setup não pode ser armazenado: %1</translation>
    </message>
    <message>
        <source>too large (a setup&apos;s JSON is at most %1 bytes)</source>
        <translation>grande demais (o JSON de um setup tem no máximo %1 bytes)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>o arquivo é %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
</context>
<context>
    <name>SetupSheet</name>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>a valid value</source>
        <translation>um valor válido</translation>
    </message>
    <message>
        <source>as expected</source>
        <translation>como esperado</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger as the game expects it</source>
        <translation>um ajuste Indycar, um campo desconhecido ou o stagger como o jogo espera</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>INVÁLIDO</translation>
    </message>
    <message>
        <source>out of range, off its step, or not the track&apos;s spoiler</source>
        <translation>fora do intervalo, fora do passo, ou não é o spoiler da pista</translation>
    </message>
    <message>
        <source>UNEXPECTED</source>
        <translation>INESPERADO</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger the game does not expect</source>
        <translation>um ajuste Indycar, um campo desconhecido ou o stagger que o jogo não espera</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A verdict word and its colour&apos;s name: &quot;INVALID (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list: &quot;Front Spoiler&quot; and &quot;Stagger&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Avaliações</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 are judged against the track. A value stored in hundredths or thousandths has its real value beside it.</source>
        <extracomment>%1 is the names of the fields judged against the track: &quot;Front Spoiler and Stagger&quot;.</extracomment>
        <translation>%1 são avaliados em relação à pista. Um valor armazenado em centésimos ou milésimos tem seu valor real ao lado.</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Setup: %1</translation>
    </message>
    <message>
        <source>Name field: %1</source>
        <translation>Campo de nome: %1</translation>
    </message>
    <message>
        <source>%1 %2 (default %3)</source>
        <extracomment>A parameter&apos;s name, its real value and the default setup&apos;s: &quot;RF Camber -2.50 (default -2.70)&quot;.</extracomment>
        <translation>%1 %2 (padrão %3)</translation>
    </message>
    <message>
        <source>Every parameter as in the default setup</source>
        <translation>Todos os parâmetros como no setup padrão</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Comentário: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language as a web page names it: &quot;de&quot;, &quot;pt-BR&quot;.</extracomment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>%1 - setup sheet</source>
        <extracomment>The sheet&apos;s title: the setup&apos;s name, then what the page is.</extracomment>
        <translation>%1 - ficha de setup</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Name field</source>
        <translation>Campo de nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Setup code: %1</source>
        <translation>Código de setup: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message>
        <source>Run note</source>
        <translation>Nota da sessão</translation>
    </message>
    <message>
        <source>Best lap: %1</source>
        <translation>Melhor volta: %1</translation>
    </message>
    <message>
        <source>Run note: %1</source>
        <translation>Nota da sessão: %1</translation>
    </message>
</context>
<context>
    <name>SharingMessages</name>
    <message>
        <source>holds no setup code (a word that begins with %1)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the mark every code begins with.</extracomment>
        <translation>não contém nenhum código de setup (uma palavra que começa com %1)</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 characters, fewer than any code has</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is how many characters the code has.</extracomment>
        <translation>contém um código de setup cortado: %1 caracteres, menos do que qualquer código tem</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 of its %2 characters</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contém um código de setup cortado: %1 de seus %2 caracteres</translation>
    </message>
    <message>
        <source>holds a setup code that is damaged: a character in it was changed, added or lost</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contém um código de setup danificado: um caractere nele foi alterado, acrescentado ou perdido</translation>
    </message>
    <message>
        <source>holds a setup code of version %1, and this Gridvane reads version %2 only</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the code&apos;s version, %2 the one this program reads.</extracomment>
        <translation>contém um código de setup da versão %1, e este Gridvane lê somente a versão %2</translation>
    </message>
    <message>
        <source>holds a setup code longer than any setup&apos;s (at most %1 characters)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the most characters a code has.</extracomment>
        <translation>contém um código de setup mais longo do que o de qualquer setup (no máximo %1 caracteres)</translation>
    </message>
    <message>
        <source>The text %1.</source>
        <extracomment>%1 is why the text gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>O texto %1.</translation>
    </message>
    <message>
        <source>Paste Setup</source>
        <translation>Colar setup</translation>
    </message>
    <message>
        <source>The link %1.</source>
        <extracomment>%1 is why the link gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>O link %1.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation>A pista de um setup é encontrada em seu caminho pela chave da pista, não pelo
nome: a primeira pista, na ordem abaixo, cuja chave aparece em qualquer parte
do caminho (no nome de uma pasta ou no do arquivo), em maiúsculas ou
minúsculas.
</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation>Uma pasta chamada &quot;%1&quot; indica %2; uma chamada &quot;%2&quot; não indica nenhuma.
</translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation>CHAVE</translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation>Nenhuma chave de pista está no caminho deste setup.
</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation>aberto</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvo</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>alterado</translation>
    </message>
    <message>
        <source>garage</source>
        <translation>garagem</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>the version store %1 cannot be used (%2)</source>
        <translation>o repositório de versões %1 não pode ser usado (%2)</translation>
    </message>
    <message>
        <source>the version store has no thread to write in (%1)</source>
        <translation>o repositório de versões não tem uma thread para gravar (%1)</translation>
    </message>
    <message>
        <source>the comment is cut short</source>
        <translation>o comentário foi truncado</translation>
    </message>
    <message>
        <source>the version store %1 is locked by another program</source>
        <translation>o repositório de versões %1 está bloqueado por outro programa</translation>
    </message>
    <message>
        <source>the version store %1 may not be written (%2)</source>
        <translation>o repositório de versões %1 não tem permissão de gravação (%2)</translation>
    </message>
    <message>
        <source>the version store %1 is damaged or no version store (%2)</source>
        <translation>o repositório de versões %1 está danificado ou não é um repositório de versões (%2)</translation>
    </message>
    <message>
        <source>the version store %1 cannot grow: the disk is full</source>
        <translation>o repositório de versões %1 não pode crescer: o disco está cheio</translation>
    </message>
    <message>
        <source>the version store %1 cannot be opened (%2)</source>
        <translation>o repositório de versões %1 não pode ser aberto (%2)</translation>
    </message>
    <message>
        <source>no data folder for the version store (no home folder)</source>
        <translation>nenhuma pasta de dados para o repositório de versões (sem pasta pessoal)</translation>
    </message>
    <message>
        <source>the version store %1 does not exist</source>
        <translation>o repositório de versões %1 não existe</translation>
    </message>
    <message>
        <source>the version store&apos;s folder for %1 cannot be made (%2)</source>
        <translation>a pasta do repositório de versões para %1 não pode ser criada (%2)</translation>
    </message>
    <message>
        <source>the version store %1 was made by a later Gridvane (schema %2)</source>
        <translation>o repositório de versões %1 foi criado por um Gridvane mais recente (esquema %2)</translation>
    </message>
    <message>
        <source>no setup to keep: %1</source>
        <translation>nenhum setup para guardar: %1</translation>
    </message>
    <message>
        <source>no setup to keep</source>
        <translation>nenhum setup para guardar</translation>
    </message>
    <message>
        <source>the version store is open for reading</source>
        <translation>o repositório de versões está aberto somente para leitura</translation>
    </message>
    <message>
        <source>no version %1 is kept</source>
        <translation>a versão %1 não está guardada</translation>
    </message>
    <message>
        <source>no setup to look for: %1</source>
        <translation>nenhum setup para procurar: %1</translation>
    </message>
    <message>
        <source>no run %1 is kept</source>
        <translation>nenhuma sessão %1 está guardada</translation>
    </message>
</context>
<context>
    <name>WindowCaptions</name>
    <message>
        <source>Tires</source>
        <extracomment>The caption over the tire pressure boxes: room for about 6 characters on one line.</extracomment>
        <translation>Pneus</translation>
    </message>
    <message>
        <source>Camber</source>
        <extracomment>The caption over the camber boxes: room for about 7 characters on one line.</extracomment>
        <translation>Camb.</translation>
    </message>
    <message>
        <source>Shocks</source>
        <extracomment>The caption over the shock boxes: room for about 7 characters on one line.</extracomment>
        <translation>Amort.</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>The caption over the weight boxes: room for about 7 characters on one line.</extracomment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Cross</source>
        <extracomment>The caption of the cross weight box: room for about 6 characters on one line.</extracomment>
        <translation>Cruz.</translation>
    </message>
    <message>
        <source>Gears</source>
        <extracomment>The caption over the gear ratio boxes: room for about 7 characters on one line.</extracomment>
        <translation>Câmbio</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <extracomment>The caption over the tire compound boxes: two lines of about 10 characters each.</extracomment>
        <translation>Composto do Pneu</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <extracomment>The caption of the steering lock box: two lines of about 7 characters; no g, p, q or y on the second.</extracomment>
        <translation>Esterço Máximo</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <extracomment>The caption over the spoiler boxes: room for about 7 characters on one line.</extracomment>
        <translation>Spoilers</translation>
    </message>
    <message>
        <source>Stagger</source>
        <extracomment>The caption of the stagger box: room for about 8 characters on one line.</extracomment>
        <translation>Stagger</translation>
    </message>
    <message>
        <source>Fuel</source>
        <extracomment>The caption of the fuel box: room for about 6 characters on one line.</extracomment>
        <translation>Comb.</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <extracomment>The caption over the two unknown boxes: two lines of about 8 characters; no g, p, q or y on the second.</extracomment>
        <translation>Desconh. ???</translation>
    </message>
    <message>
        <source>Turbo</source>
        <extracomment>The caption of the turbo box: room for about 6 characters on one line.</extracomment>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>The caption of the track box: room for about 6 characters on one line.</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Comments</source>
        <extracomment>The caption over the comment box: room for about 10 characters on one line.</extracomment>
        <translation>Notas</translation>
    </message>
</context>
</TS>
