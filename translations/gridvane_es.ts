<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation>Comparado con: %1</translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation>%1 (real)</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>No se pueden leer las versiones: %1</translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation>No se puede conservar la etiqueta: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Comparar con...</translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation>&amp;Dejar de comparar</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>Di&amp;ferencias</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Guardar como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>Revertir &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation>Campo &amp;siguiente</translation>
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
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation>Gridvane usará el idioma elegido la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation>Revertir al valor de apertura</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Este valor</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Otro valor</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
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
        <translation>Copiar como te&amp;xto</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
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
        <translation>Re&amp;intentar</translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation>No hay ningún reglaje abierto: sus versiones se mostrarán en cuanto se abra o se guarde uno.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>Archivos JSON (*.json)|*.json|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>&amp;Garage...</source>
        <translation>Gara&amp;je...</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garaje</translation>
    </message>
    <message>
        <source>Garage Folder</source>
        <translation>Carpeta de garaje</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation>Campo nombre</translation>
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
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>No track</source>
        <translation>Sin pista</translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation>Todas las pistas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation>Buscar en rutas, campos nombre y comentarios</translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation>Cambiar &amp;carpeta...</translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation>Comparar &amp;lado a lado</translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation>Copiar a &amp;pistas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation>Leyendo los reglajes de %1</translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation>Lectura cancelada: %1 reglajes de %2</translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation>%1 de %2 reglajes en %3</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copiar a pistas</translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation>Copiar %1 en las carpetas de estas pistas:</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Solo &amp;diferencias</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Copiar como &amp;CSV</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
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
        <translation>Subir un paso</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Bajar un paso</translation>
    </message>
    <message>
        <source>No printer is installed. Export the setup sheet instead?</source>
        <translation>No hay ninguna impresora instalada. ¿Exportar la hoja de reglaje en su lugar?</translation>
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

Abre el archivo de reglaje FILE (.stg, .st1) en la ventana de Gridvane, o se
inicia sin ningún reglaje abierto. Un enlace gridvane: (Edición &gt; Copiar enlace
de reglaje) pone su reglaje en las casillas como lo hace Edición &gt; Pegar
reglaje, sin guardarlo; no escribe nada. La ventana muestra los 33 parámetros
de un reglaje, coloreados según las reglas de cada uno, los edita de uno en uno
y vuelve a guardar el reglaje byte a byte. gridvane-cli lee, comprueba y
compara reglajes sin la ventana.

Opciones:
  -h, --help    muestra esta ayuda y sale
  --version     muestra la versión y sale

También se aceptan las opciones estándar de Qt, como -platform NAME.
</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Code</source>
        <translation>Copiar &amp;código de reglaje</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Link</source>
        <translation>Copiar en&amp;lace de reglaje</translation>
    </message>
    <message>
        <source>&amp;Paste Setup</source>
        <translation>&amp;Pegar reglaje</translation>
    </message>
    <message>
        <source>The run cannot be changed: %1</source>
        <translation>No se puede cambiar la tanda: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Mejor vuelta</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Tandas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>%1 (fastest)</source>
        <translation>%1 (la más rápida)</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Registrada</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Delete Run</source>
        <translation>&amp;Borrar tanda</translation>
    </message>
    <message>
        <source>&amp;Log a Run...</source>
        <translation>Registrar &amp;tanda...</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Registrar tanda</translation>
    </message>
    <message>
        <source>&amp;Best lap:</source>
        <translation>&amp;Mejor vuelta:</translation>
    </message>
    <message>
        <source>15.432 or 1:02.345</source>
        <translation>15.432 o 1:02.345</translation>
    </message>
    <message>
        <source>&amp;Laps:</source>
        <translation>&amp;Vueltas:</translation>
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
        <translation>primera versión</translation>
    </message>
    <message>
        <source>name field changed</source>
        <translation>campo nombre cambiado</translation>
    </message>
    <message>
        <source>comment changed</source>
        <translation>comentario cambiado</translation>
    </message>
    <message>
        <source>no parameter changed</source>
        <translation>ningún parámetro cambiado</translation>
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
        <translation>escribe JSON en lugar de texto</translation>
    </message>
    <message>
        <source>replace OUT when it exists</source>
        <translation>reemplaza OUT si ya existe</translation>
    </message>
    <message>
        <source>a track NAME</source>
        <translation>el NAME de una pista</translation>
    </message>
    <message>
        <source>judge against this track (Atlanta, Bristol, Charlotte, ...;
case does not matter)</source>
        <translation>juzga según esta pista (Atlanta, Bristol, Charlotte, ...;
sin distinguir mayúsculas)</translation>
    </message>
    <message>
        <source>every parameter, also those where all setups agree</source>
        <translation>todos los parámetros, también los que coinciden en todos</translation>
    </message>
    <message>
        <source>only the setups of this track (case does not matter), or
&quot;none&quot; for those whose path names no track</source>
        <translation>solo los reglajes de esta pista (sin distinguir mayúsculas),
o &quot;none&quot; para aquellos cuya ruta no nombra ninguna pista</translation>
    </message>
    <message>
        <source>a TEXT</source>
        <translation>un TEXT</translation>
    </message>
    <message>
        <source>only the setups whose path, name field or comment holds
TEXT (case does not matter)</source>
        <translation>solo los reglajes cuya ruta, campo nombre o comentario
contiene TEXT (sin distinguir mayúsculas)</translation>
    </message>
    <message>
        <source>a COLUMN</source>
        <translation>una COLUMN</translation>
    </message>
    <message>
        <source>sort by file (the default; case does not matter), track,
name_field, comment, size, modified, red, dark_grey, error
or a field number 0 to 32; equal rows by file</source>
        <translation>ordena por file (predeterminado; sin distinguir mayúsculas),
track, name_field, comment, size, modified, red, dark_grey,
error o un número de campo de 0 a 32; filas iguales por file</translation>
    </message>
    <message>
        <source>sort the other way round: largest, latest or last first</source>
        <translation>ordena al revés: lo mayor, lo más reciente o lo último primero</translation>
    </message>
    <message>
        <source>a FORMAT</source>
        <translation>un FORMAT</translation>
    </message>
    <message>
        <source>an OUT file</source>
        <translation>un archivo OUT</translation>
    </message>
    <message>
        <source>write to OUT, a file that does not exist yet</source>
        <translation>escribe en OUT, un archivo que aún no existe</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never FILE itself)</source>
        <translation>reemplaza OUT si ya existe (nunca el propio FILE)</translation>
    </message>
    <message>
        <source>Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
</source>
        <translation>Muestra los 33 parámetros de un reglaje por nombre con sus valores
almacenados, el campo nombre y el comentario. Un parámetro almacenado en
centésimas o milésimas muestra también su valor real: una caída DD
almacenada de -270 es -2.70.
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
        <translation>El JSON es un objeto:
  &quot;file&quot;            el FILE tal como se dio
  &quot;parameters&quot;      33 objetos en orden de campo (0 a 32), cada uno con
                    &quot;field&quot; (0 a 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot; (número
                    entero almacenado), &quot;decimals&quot; (0, 2 o 3) y &quot;real&quot; (el
                    valor con sus decimales, igual a &quot;value&quot; para 0)
  &quot;name_field&quot;      el campo nombre de 8 bytes como texto, sin los bytes
                    cero finales
  &quot;name_field_hex&quot;  los mismos 8 bytes en hexadecimal (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         el comentario, cada salto de línea un avance de línea

Estado de salida: 0 éxito; 2 si FILE no se puede leer.
</translation>
    </message>
    <message>
        <source>Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file&apos;s path as the window finds it, else
none (both are then judged against 0).
</source>
        <translation>Juzga cada campo de cada reglaje tal como la ventana colorea su casilla al
abrir el archivo: blanco o gris claro es correcto; rojo o gris oscuro, no. El
alerón delantero y el stagger se juzgan según la pista: la indicada con
--track; si no, la que se halla en la ruta del archivo, como la halla la
ventana; si no, ninguna (ambos se juzgan entonces frente a 0).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
</source>
        <translation>Estado de salida: 0 si ningún campo de ningún FILE quedaría rojo o gris
oscuro; 1 si alguno quedaría; 2 si un FILE no se puede leer o la pista es
desconocida (los demás archivos se comprueban igualmente).
</translation>
    </message>
    <message>
        <source>Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
</source>
        <translation>Muestra los parámetros cuyos valores difieren entre los reglajes A y B, con
ambos valores y la diferencia B - A (y los valores reales si el parámetro se
almacena en centésimas o milésimas), y si los comentarios difieren.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
</source>
        <translation>Estado de salida: 0 si los reglajes coinciden; 1 si difieren; 2 si A o B no
se pueden leer.
</translation>
    </message>
    <message>
        <source>Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup&apos;s value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
</source>
        <translation>Muestra de 2 a 8 reglajes lado a lado, con A como referencia: para cada
parámetro en que difieren, el valor de cada reglaje (y su valor real si el
parámetro se almacena en centésimas o milésimas) y, tras cada reglaje salvo
A, su diferencia con A (B - A, C - A, ...); después, si los comentarios
difieren. Los archivos se llaman A, B, C, ... en el orden dado.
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
        <translation>El JSON es un objeto:
  &quot;files&quot;    los archivos tal como se dieron, A primero
  &quot;rows&quot;     un objeto por parámetro mostrado, cada uno con &quot;field&quot; (0 a 32),
             &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (los números enteros
             almacenados, uno por archivo), &quot;real&quot; (los mismos con sus
             decimales, o null para un parámetro almacenado entero),
             &quot;differences&quot; (cada valor menos el de A, 0 para A),
             &quot;real_differences&quot; (lo mismo con decimales, o null) y
             &quot;differs&quot; (si dos archivos cualesquiera discrepan)
  &quot;comment&quot;  {&quot;values&quot; (los comentarios, cada salto de línea CR LF),
             &quot;differences&quot; (si cada uno difiere del de A), &quot;differs&quot;}

Estado de salida: 0 éxito; 2 si un archivo no se puede leer, o se dan menos
de 2 o más de 8 archivos.
</translation>
    </message>
    <message>
        <source>Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as &apos;gridvane-cli COMMAND
--help&apos; does. &apos;gridvane-cli help tracks&apos; shows how a setup&apos;s track is found in
its path, with each track&apos;s key.
</source>
        <translation>Muestra la ayuda de gridvane-cli, o la ayuda de COMMAND (dump, check, diff,
compare, list, history, restore, export, import o help), como hace
&apos;gridvane-cli COMMAND --help&apos;. &apos;gridvane-cli help tracks&apos; muestra cómo se
halla la pista de un reglaje en su ruta, con la clave de cada pista.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when COMMAND is unknown.
</source>
        <translation>Estado de salida: 0 éxito; 2 si COMMAND es desconocido.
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
        <translation>Lista cada archivo de reglaje (un nombre terminado en .stg o .st1, en
mayúsculas o minúsculas) de FOLDER y de las carpetas que contiene, uno por
línea: el archivo, su pista, el campo nombre, el veredicto, la hora de
modificación (UTC) y la primera línea del comentario, separados por
tabuladores. La pista es aquella cuya clave se halla en la ruta del archivo,
como la halla la ventana (&quot;-&quot; si no hay ninguna; una clave no siempre es el
nombre de la pista: véase &apos;gridvane-cli help tracks&apos;); el veredicto cuenta
los campos que la ventana colorearía de rojo y de gris oscuro en esa pista,
o es el mensaje de la ventana para un archivo que no se puede abrir como
reglaje, seguido del motivo entre paréntesis, como en: ¡Error al abrir el
archivo! (demasiado corto: 11 bytes de los 144 que tiene todo reglaje). No
se escribe nada.
</translation>
    </message>
    <message>
        <source>
check --track and list --track take a track&apos;s name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
</source>
        <translation>
check --track y list --track toman el nombre de una pista, no su clave (sin
distinguir mayúsculas); list --track none conserva los reglajes cuya ruta no
contiene ninguna clave.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
</source>
        <translation>Estado de salida: 0 éxito (también si no hay ninguna versión conservada); 2
si el almacén de versiones no se puede leer.
</translation>
    </message>
    <message>
        <source>Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in &quot;.ST&quot; and one more character. The version&apos;s bytes
are written as they were kept, its name field included.
</source>
        <translation>Escribe la versión conservada ID (véase history) en el archivo de reglaje
OUT según las reglas de un guardado: OUT debe terminar en &quot;.ST&quot; y un
carácter más. Los bytes de la versión se escriben tal como se conservaron,
incluido su campo nombre.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe cuando algo tiene su nombre: un archivo, una carpeta, un enlace
simbólico, también uno que no lleva a ninguna parte. Con --force, un enlace
que no lleva a ninguna parte se sustituye por el nuevo archivo: no se crea
ningún archivo allí adonde apunta.

Estado de salida: 0 éxito; 2 si no se conserva ninguna versión ID, OUT es el
almacén de versiones, OUT existe y no se da --force, o OUT no se puede
escribir.
</translation>
    </message>
    <message>
        <source>Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
</source>
        <translation>Escribe el reglaje FILE para compartir, en la salida estándar o en OUT. FORMAT:
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe cuando algo tiene su nombre: un archivo, una carpeta, un enlace
simbólico, también uno que no lleva a ninguna parte. Con --force, un enlace
que no lleva a ninguna parte se sustituye por el nuevo archivo: no se crea
ningún archivo allí adonde apunta.

Estado de salida: 0 éxito; 2 si FILE no se puede leer, OUT es FILE, OUT existe
y no se da --force, o OUT no se puede escribir.
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>muestra esta ayuda</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never INPUT itself)</source>
        <translation>reemplaza OUT si ya existe (nunca el propio INPUT)</translation>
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

Lee archivos de reglaje de Gridvane (.stg, .st1) sin la ventana.

Comandos:
  dump FILE [--json]            los 33 parámetros, campo nombre y comentario
  check FILE... [--track NAME]  cada campo según los colores de la ventana
  diff A B                      los parámetros que difieren entre dos reglajes
  compare A B [C...] [OPTIONS]  de 2 a 8 reglajes lado a lado, frente a A
  list FOLDER [OPTIONS]         cada reglaje bajo FOLDER, su pista y veredicto
  history FILE [--json]         las versiones conservadas de un reglaje
  restore ID OUT [--force]      una versión conservada, escrita en un archivo
  export FILE --format FORMAT [-o OUT]
                                un reglaje como hoja, texto de chat, código,
                                JSON o CSV
  import INPUT OUT [--force]    un archivo de reglaje creado a partir de JSON o
                                de un código de reglaje
  help [COMMAND]                esta ayuda, o la ayuda de un comando
  help tracks                   cómo se halla la pista: la clave de cada pista

Opciones:
  -h, --help    muestra esta ayuda; tras un comando, la ayuda de ese comando
  --version     muestra la versión

Los nombres, comentarios y etiquetas de los archivos y del almacén de
versiones se muestran, en resultados y mensajes, con sus caracteres de
control escritos (ESC como \x1B, U+009B como \u009B; un comentario conserva
sus saltos de línea), para que ninguno llegue al terminal. La salida JSON
escapa los inferiores a U+0020 como lo hace JSON.

Estado de salida: 0 éxito; 1 si check encuentra un campo rojo o gris oscuro o
diff encuentra una diferencia; 2 si un archivo (para list, la carpeta) no se
puede leer o escribir, los argumentos son incorrectos o la salida estándar no
se puede escribir (un disco lleno): entonces, encuentre lo que encuentre un
comando, es 2 con un mensaje.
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
        <translation>Escribe el archivo de reglaje OUT a partir de INPUT, un archivo o - para la
entrada estándar. INPUT es un reglaje JSON (la forma de dump --json y de
export --format json) cuando su primer carácter tras los espacios en blanco es
&quot;{&quot; (o está en blanco); el campo nombre de OUT es entonces el del JSON. Cada
valor se comprueba como si se tecleara en la ventana: un número entero que el
archivo pueda almacenar. Cada salto de línea del comentario (un avance de
línea, un retorno de carro, o ambos como los escribe Windows) es un salto de
línea, como en la casilla de comentarios. Cualquier otro INPUT es un texto que
contiene un código de reglaje (export --format code o text, Edición &gt; Copiar
código de reglaje, un enlace gridvane:), como un mensaje de chat guardado: su
última palabra que empieza por GV y una cifra es el código. OUT es entonces el
reglaje del código byte a byte, con el campo nombre que escribiría un guardado
en OUT. Un INPUT que no da ningún reglaje (ningún reglaje JSON válido; ningún
código, o uno cortado, dañado, de una versión desconocida o demasiado largo)
recibe un mensaje que indica el motivo y ningún archivo; uno de más de 1048576
bytes (1 MiB, mucho más que el de cualquier reglaje) se rechaza sin leerlo.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when INPUT gives no setup, OUT is INPUT, OUT
exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe cuando algo tiene su nombre: un archivo, una carpeta, un enlace
simbólico, también uno que no lleva a ninguna parte. Con --force, un enlace
que no lleva a ninguna parte se sustituye por el nuevo archivo: no se crea
ningún archivo allí adonde apunta.

Estado de salida: 0 éxito; 2 si INPUT no da ningún reglaje, OUT es INPUT,
OUT existe y no se da --force, o OUT no se puede escribir.
</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} with &quot;source&quot; one of
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, and &quot;best_ms&quot;
null without runs</source>
        <translation>escribe JSON en lugar de texto:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} con &quot;source&quot; uno de
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, y &quot;best_ms&quot;
null sin tandas</translation>
    </message>
    <message>
        <source>a lap TIME</source>
        <translation>un tiempo de vuelta TIME</translation>
    </message>
    <message>
        <source>the best lap: 15.432 (seconds) or 1:02.345</source>
        <translation>la mejor vuelta: 15.432 (segundos) o 1:02.345</translation>
    </message>
    <message>
        <source>a number of laps N</source>
        <translation>un número de vueltas N</translation>
    </message>
    <message>
        <source>how many laps were driven, from 1 up</source>
        <translation>cuántas vueltas se dieron, desde 1</translation>
    </message>
    <message>
        <source>a note TEXT</source>
        <translation>una nota TEXT</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} with &quot;laps&quot; null when not told</source>
        <translation>escribe JSON en lugar de texto:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} con &quot;laps&quot; null si no se indicó</translation>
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
        <translation>El JSON es un objeto:
  &quot;folder&quot;  FOLDER tal como se dio
  &quot;rows&quot;    un objeto por reglaje, cada uno con &quot;file&quot; (desde FOLDER, &quot;/&quot;
            entre carpetas), &quot;track&quot; (el nombre de la pista, o null),
            &quot;name_field&quot;, &quot;comment&quot; (su primera línea), &quot;size&quot; (bytes),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null, o el mensaje de la ventana si el archivo no se
            puede abrir), &quot;reason&quot; (null, o por qué no: {&quot;kind&quot;, &quot;text&quot;},
            &quot;kind&quot; uno de &quot;missing&quot;, &quot;empty&quot;, &quot;too_short&quot;,
            &quot;not_a_regular_file&quot;, &quot;no_permission&quot;, &quot;link_loop&quot;,
            &quot;not_a_setup&quot;, &quot;other&quot;) y &quot;values&quot; (los 33 números enteros
            almacenados, por campo); donde se lleva un almacén de
            versiones, también &quot;best_ms&quot; (la mejor vuelta registrada del
            reglaje, null si ninguna)

Al ordenar por name_field, comment, red, dark_grey o un campo, los reglajes
que no se pueden leer van al final, también con --desc: no contienen nada
por lo que ordenar.

Se recorre cada carpeta bajo FOLDER, a cualquier profundidad; una carpeta
enlazada se recorre una sola vez, de modo que un bucle de enlaces termina.
Un reglaje cuya ruta es más larga de lo que admite el sistema (4096 bytes en
Linux, 260 caracteres en Windows) se lista con su error y el motivo del
sistema; una carpeta cuya ruta es demasiado larga para listarla se nombra en
la salida de error estándar, igual que cualquier carpeta que no se pueda
leer.

Estado de salida: 0, también si algunos reglajes no se pueden leer (cada
uno se lista con su error); 2 si FOLDER no se puede leer, o la pista o la
columna es desconocida. Una carpeta dentro de FOLDER que no se puede leer se
nombra en la salida de error estándar.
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
        <translation>Lista las versiones del reglaje FILE que Gridvane ha conservado, de la más
reciente a la más antigua: cada una con su ID, su hora (UTC), su origen (al
abrirse, al guardarse, cambiado por otro programa, visto en el garaje), lo
que cambió respecto a la versión anterior y su etiqueta. FILE ya no tiene por
qué existir. Las versiones se leen del almacén de versiones de la carpeta de
datos ($GRIDVANE_DATA_DIR, si no $XDG_DATA_HOME/gridvane, si no
~/.local/share/gridvane); de las órdenes de
gridvane-cli, solo log-run le añade algo.

Una versión con tandas registradas (véase log-run) muestra su mejor vuelta y
cuántas, y la versión más rápida del reglaje se marca &quot;la más rápida&quot;.

Se conserva toda versión con etiqueta o con tanda; de las demás, cada reglaje
conserva sus 10000 más recientes. Una vez descartadas las más antiguas, una
última línea dice cuántas (&quot;Se descartaron versiones antiguas: 12&quot;); con
--json, &quot;let_go&quot; contiene el número (0 si ninguna).
</translation>
    </message>
    <message>
        <source>Logs a run of the setup at FILE in the diary of the version store: its
best lap, and optionally how many laps were driven and a note. The run
belongs to the version FILE holds now, which is kept first when the store
does not have it as the setup&apos;s latest. A version with runs is never let go.
</source>
        <translation>Registra una tanda del reglaje FILE en el diario del almacén de versiones: su
mejor vuelta y, si se quiere, cuántas vueltas se dieron y una nota. La tanda
pertenece a la versión que contiene FILE ahora, que se conserva antes si el
almacén no la tiene como la última del reglaje. Una versión con tandas nunca
se descarta.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when TIME is no lap time or N no number of laps
(nothing is written), FILE cannot be read, or the version store cannot be
written.
</source>
        <translation>Estado de salida: 0 éxito; 2 si TIME no es un tiempo de vuelta o N no es un
número de vueltas (no se escribe nada), FILE no se puede leer, o el almacén
de versiones no se puede escribir.
</translation>
    </message>
    <message>
        <source>Lists the runs logged for the versions of the setup at FILE, newest first:
each with its version&apos;s ID (see history), when it was logged (UTC), the best
lap as racers write it, the laps driven and the note. FILE need not exist
any more. The runs are read from the version store, never written.
</source>
        <translation>Lista las tandas registradas para las versiones del reglaje FILE, de la más
reciente a la más antigua: cada una con el ID de su versión (véase history),
cuándo se registró (UTC), la mejor vuelta como la escriben los pilotos, las
vueltas dadas y la nota. FILE ya no tiene por qué existir. Las tandas se leen
del almacén de versiones, nunca se escriben.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no run is logged); 2 when the version
store cannot be read.
</source>
        <translation>Estado de salida: 0 éxito (también si no hay ninguna tanda registrada); 2 si
el almacén de versiones no se puede leer.
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>dump takes exactly one FILE</source>
        <translation>dump necesita exactamente un FILE</translation>
    </message>
    <message>
        <source>check takes at least one FILE</source>
        <translation>check necesita al menos un FILE</translation>
    </message>
    <message>
        <source>diff takes exactly two FILEs, A and B</source>
        <translation>diff necesita exactamente dos FILE, A y B</translation>
    </message>
    <message>
        <source>compare takes 2 to 8 FILEs</source>
        <translation>compare necesita de 2 a 8 FILE</translation>
    </message>
    <message>
        <source>list takes exactly one FOLDER</source>
        <translation>list necesita exactamente una FOLDER</translation>
    </message>
    <message>
        <source>history takes exactly one FILE</source>
        <translation>history necesita exactamente un FILE</translation>
    </message>
    <message>
        <source>restore takes a version ID and an OUT file</source>
        <translation>restore necesita un ID de versión y un archivo OUT</translation>
    </message>
    <message>
        <source>export takes exactly one FILE</source>
        <translation>export necesita exactamente un FILE</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ningún comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>opción desconocida &apos;%1&apos; para %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, %2 what it takes (&quot;a track NAME&quot;).</extracomment>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 needs %2 %3</source>
        <extracomment>%1 is a command, %2 its option, %3 the option&apos;s values (&quot;sheet, text, json or csv&quot;).</extracomment>
        <translation>%1 necesita %2 %3</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <extracomment>%1 is the option&apos;s value in lower case (&quot;format&quot; of --format FORMAT), %2 what was given, %3 the values it may be.</extracomment>
        <translation>%1 desconocido &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>unknown track &apos;%1&apos;; the tracks are: %2</source>
        <translation>pista desconocida &apos;%1&apos;; las pistas son: %2</translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos; for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and the field numbers 0 to 32</source>
        <translation>columna desconocida &apos;%1&apos; para --sort; las columnas son file, track, name_field, comment, size, modified, red, dark_grey, error y los números de campo de 0 a 32</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>el archivo existe; indique --force para reemplazarlo</translation>
    </message>
    <message>
        <source>is the setup being exported; write to another file</source>
        <translation>es el reglaje que se exporta; escriba en otro archivo</translation>
    </message>
    <message>
        <source>is the JSON being imported; write to another file</source>
        <translation>es el JSON que se importa; escriba en otro archivo</translation>
    </message>
    <message>
        <source>is the version store; write to another file</source>
        <translation>es el almacén de versiones; escriba en otro archivo</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>no se puede leer la carpeta: %1</translation>
    </message>
    <message>
        <source>no track (front spoiler and stagger are judged against 0)</source>
        <translation>sin pista (el alerón delantero y el stagger se juzgan frente a 0)</translation>
    </message>
    <message>
        <source>track %1 (from --track)</source>
        <translation>pista %1 (de --track)</translation>
    </message>
    <message>
        <source>track %1 (from the path)</source>
        <translation>pista %1 (de la ruta)</translation>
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
            <numerusform>%n campo rojo o gris oscuro: %1</numerusform>
            <numerusform>%n campos rojos o gris oscuro: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No parameter differs</source>
        <translation>Ningún parámetro difiere</translation>
    </message>
    <message>
        <source>Comments differ from A: %1</source>
        <extracomment>%1 is the letters of the setups whose comments differ, such as &quot;B D&quot;.</extracomment>
        <translation>Comentarios distintos de A: %1</translation>
    </message>
    <message>
        <source>Versions of %1, newest first:</source>
        <translation>Versiones de %1, la más reciente primero:</translation>
    </message>
    <message>
        <source>No versions kept for %1</source>
        <translation>No hay versiones conservadas de %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version ID (a number that history shows)</source>
        <translation>&apos;%1&apos; no es un ID de versión (un número que muestra history)</translation>
    </message>
    <message>
        <source>version %1 holds no setup (%2); nothing was written</source>
        <translation>la versión %1 no contiene ningún reglaje (%2); no se escribió nada</translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of words: &quot;sheet, text, json&quot; and &quot;csv&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>import takes an INPUT (a JSON setup, a text holding a setup code, or -) and an OUT file</source>
        <translation>import necesita un INPUT (un reglaje JSON, un texto que contenga un código de reglaje, o -) y un archivo OUT</translation>
    </message>
    <message>
        <source>log-run takes exactly one FILE</source>
        <translation>log-run necesita exactamente un FILE</translation>
    </message>
    <message>
        <source>runs takes exactly one FILE</source>
        <translation>runs necesita exactamente un FILE</translation>
    </message>
    <message numerus="yes">
        <source>best %1, %n runs</source>
        <comment>best %1, %n run</comment>
        <extracomment>After a version&apos;s line: its best lap (%1) and how many runs were logged for it.</extracomment>
        <translation>
            <numerusform>mejor %1, %n tanda</numerusform>
            <numerusform>mejor %1, %n tandas</numerusform>
        </translation>
    </message>
    <message>
        <source>fastest</source>
        <extracomment>After the line of the setup&apos;s fastest version, as a version with runs is marked.</extracomment>
        <translation>la más rápida</translation>
    </message>
    <message>
        <source>Logged %1 for version %2 of %3</source>
        <extracomment>%1 is the best lap logged, %2 the version&apos;s ID, %3 the setup file.</extracomment>
        <translation>Registrado %1 para la versión %2 de %3</translation>
    </message>
    <message>
        <source>Runs of %1, newest first:</source>
        <translation>Tandas de %1, la más reciente primero:</translation>
    </message>
    <message>
        <source>No runs logged for %1</source>
        <translation>No hay tandas registradas de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n laps</source>
        <comment>%n lap</comment>
        <translation>
            <numerusform>%n vuelta</numerusform>
            <numerusform>%n vueltas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>real %1 -&gt; %2, %3</source>
        <extracomment>The real values of A and B, then B - A: &quot;real -2.70 -&gt; -2.50, +0.20&quot;.</extracomment>
        <translation>real %1 -&gt; %2, %3</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>real %1</source>
        <translation>real %1</translation>
    </message>
    <message>
        <source>Name field: %1  (%2)</source>
        <translation>Campo nombre: %1  (%2)</translation>
    </message>
    <message>
        <source>Comment: none</source>
        <translation>Comentario: ninguno</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Hoja de reglaje</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation>Archivos HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation>Texto de chat</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>Archivos de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation>Archivos JSON (*.json)|*.json</translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation>el JSON de dump --json con &quot;schema&quot;: 1 (import lo lee)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>Archivos CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation>columnas parameter, stored value, real value; después las filas
track, name field y comment</translation>
    </message>
    <message>
        <source>Setup Code</source>
        <translation>Código de reglaje</translation>
    </message>
    <message>
        <source>the setup code: one line of letters and digits that carries the
33 values, the name field and the comment (import reads it back)</source>
        <translation>el código de reglaje: una línea de letras y cifras que lleva los
33 valores, el campo nombre y el comentario (import lo vuelve a leer)</translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields, the best lap and latest note of the version&apos;s runs (when
it was driven) and the comment; it prints from a browser</source>
        <translation>una hoja de reglaje: una página HTML agrupada como las casillas de
la ventana, cada valor con su valor real, el color que le da la
ventana y ese veredicto en una palabra; la pista (hallada en la ruta
de FILE), el campo nombre, la fecha de hoy (UTC), los recuentos de
campos rojos y gris oscuro, la mejor vuelta y la última nota de las
tandas de la versión (si se rodó con ella) y el comentario; se
imprime desde un navegador</translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, the
best lap and latest note of a version driven, each parameter that
differs from the default setup, in real units, and the comment;
last the setup code</source>
        <translation>unas líneas para un chat: la pista, el nombre, el campo nombre, la
mejor vuelta y la última nota de una versión rodada, cada parámetro
que difiere del reglaje predeterminado, en unidades reales, y el
comentario; al final, el código de reglaje</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation>Neum.</translation>
    </message>
    <message>
        <source>Camber</source>
        <translation>Caída</translation>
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
        <translation>Desconoc. ???</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation>Alerones</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Giro de volante</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Comb.</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation>Compuesto</translation>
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
        <translation>Neum. DI</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Neum. DD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Neum. TI</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Neum. TD</translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation>Caída DI      (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation>Caída DD      (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation>Caída TI                   ajuste Indycar</translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation>Caída TD                   ajuste Indycar</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Amort. DI</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Amort. DD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Amort. TI</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Amort. TD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Peso trasero</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Peso izquierdo</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Peso en cruz</translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation>1.ª marcha   (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation>2.ª marcha   (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation>3.ª marcha   (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation>4.ª marcha   (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation>5.ª marcha                ajuste Indycar</translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation>6.ª marcha                ajuste Indycar</translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation>Presión turbo             ajuste Indycar</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Desconocido 1</translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation>Alerón delantero (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation>Alerón trasero (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Giro de volante</translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation>Combustible  (2 decimales ocultos)</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Desconocido 2</translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation>Compuesto DI              ajuste Indycar</translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation>Compuesto DD              ajuste Indycar</translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation>Compuesto TI              ajuste Indycar</translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation>Compuesto TD              ajuste Indycar</translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation>Stagger      (3 decimales ocultos)</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation>Neum. DI</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Neum. DD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Neum. TI</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Neum. TD</translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation>Caída DI</translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation>Caída DD</translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation>Caída TI</translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation>Caída TD</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Amort. DI</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Amort. DD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Amort. TI</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Amort. TD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Peso trasero</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Peso izquierdo</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Peso en cruz</translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation>1.ª marcha</translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation>2.ª marcha</translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation>3.ª marcha</translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation>4.ª marcha</translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation>5.ª marcha</translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation>6.ª marcha</translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation>Presión turbo</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Desconocido 1</translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation>Alerón delantero</translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation>Alerón trasero</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Giro de volante</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Desconocido 2</translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation>Compuesto DI</translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation>Compuesto DD</translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation>Compuesto TI</translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation>Compuesto TD</translation>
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
        <translation>¡Error al abrir el archivo!</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>Error al abrir archivo</translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation>¡El archivo debe terminar en .ST*  !</translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation>Error de extensión de archivo</translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation>¡Error en el nombre de archivo!</translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation>Error: no se admiten nombres largos</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Error al guardar archivo</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Error inesperado: %1</translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation>¡No se encontró el nombre de la pista!  ¡Indique el nombre de la pista en la esquina superior izquierda!</translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation>Pista desconocida</translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation>Error en la prueba de pista%1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation>Otro programa ha cambiado el archivo de reglaje. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Archivo cambiado</translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation>Otro programa ha eliminado o movido el archivo de reglaje.</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation>Otro programa ha cambiado el archivo de reglaje desde que se abrió. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation>No se puede importar el reglaje: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation>No se puede exportar el reglaje: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation>Rango: de %1 a %2</translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation>Rango: de %1 a %2 (de %3 a %4)</translation>
    </message>
    <message>
        <source>Step: %1</source>
        <translation>Paso: %1</translation>
    </message>
    <message>
        <source>Step: %1 (%2)</source>
        <translation>Paso: %1 (%2)</translation>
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
        <translation>Valor de apertura: %1</translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation>Cambio: %1</translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation>Valor comparado: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Diferencia: %1</translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation>Valor %1, %2</translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation>; valor de apertura %1</translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation>; valor comparado %1</translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>Archivos STG (*.stg)|*.stg|Todos los archivos (*.*)|*.*|Archivos St1 (*.st1)|*.st1</translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation>|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation>Los comentarios difieren</translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation>Los comentarios son iguales</translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation>Comprobado según el valor de la pista, no el rango</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>Error in saving file!</source>
        <translation>¡Error al guardar el archivo!</translation>
    </message>
    <message>
        <source>Error in saving file! %1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>¡Error al guardar el archivo! %1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it and lose your changes?</source>
        <translation>Otro programa ha cambiado el archivo de reglaje. ¿Volver a cargarlo y perder los cambios?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation>El reglaje tiene cambios sin guardar. ¿Abrir el otro reglaje y perderlos?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save changes to the setup before closing?</source>
        <translation>¿Guardar los cambios del reglaje antes de cerrar?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <extracomment>%1 is the setup&apos;s file name.</extracomment>
        <translation>¿Guardar los cambios de %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Save them first, so that the run belongs to what was driven? No logs the run for the setup as last saved.</source>
        <translation>El reglaje tiene cambios sin guardar. ¿Guardarlos primero, para que la tanda corresponda a lo que se rodó? No registra la tanda para el reglaje tal como se guardó por última vez.</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Registrar tanda</translation>
    </message>
    <message>
        <source>Open or save the setup first: a run is logged for a version of a setup file.</source>
        <translation>Abra o guarde primero el reglaje: una tanda se registra para una versión de un archivo de reglaje.</translation>
    </message>
    <message>
        <source>The run was not logged: %1</source>
        <extracomment>%1 is why: the version store&apos;s message.</extracomment>
        <translation>La tanda no se registró: %1</translation>
    </message>
</context>
<context>
    <name>GarageMessages</name>
    <message>
        <source>Garage</source>
        <translation>Garaje</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copiar a pistas</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation>No se puede leer la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation>%1 no se pudo leer como reglaje, así que no se puede comparar.</translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation>Comparar lado a lado</translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation>Este archivo ya existe:
</translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation>Estos archivos ya existen:
</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation>No se pudo copiar el reglaje a:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields. Keep the &quot;, &quot; between the two: the Garage colours each part.</extracomment>
        <translation>%1 en rojo, %2 en gris oscuro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation>un enlace a un archivo inexistente</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation>sin permiso de lectura</translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation>un bucle de enlaces</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation>demasiado corto: %1 bytes de los %2 que tiene todo reglaje</translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation>no es un reglaje: la longitud de su comentario está fuera de 0 a %1</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation>demasiado corto: %1 bytes de los %2 que pide la longitud de su comentario</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read</source>
        <comment>%n folder could not be read</comment>
        <translation>
            <numerusform>%n carpeta no se pudo leer</numerusform>
            <numerusform>%n carpetas no se pudieron leer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>History is off: %1</source>
        <translation>Historial desactivado: %1</translation>
    </message>
    <message>
        <source>Older versions were let go: %1</source>
        <extracomment>%1 is how many older versions of the setup were let go.</extracomment>
        <translation>Se descartaron versiones antiguas: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: write 15.432 or 1:02.345</source>
        <extracomment>%1 is what was typed for the best lap; the examples are the lap times it takes.</extracomment>
        <translation>&quot;%1&quot; no es un tiempo de vuelta: escriba 15.432 o 1:02.345</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: the seconds after the minutes run to 59.999</source>
        <translation>&quot;%1&quot; no es un tiempo de vuelta: los segundos tras los minutos llegan hasta 59.999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes longer</source>
        <translation>&quot;%1&quot; no es un tiempo de vuelta: una vuelta dura más</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes less than an hour</source>
        <translation>&quot;%1&quot; no es un tiempo de vuelta: una vuelta dura menos de una hora</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of laps: write a whole number from 1 up</source>
        <translation>&quot;%1&quot; no es un número de vueltas: escriba un número entero desde 1</translation>
    </message>
    <message>
        <source>Type the best lap: 15.432 or 1:02.345</source>
        <translation>Escriba la mejor vuelta: 15.432 o 1:02.345</translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation>Otro - Este</translation>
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
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>una matriz</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>it would replace the setup file itself</source>
        <translation>reemplazaría el propio archivo de reglaje</translation>
    </message>
    <message>
        <source>%1%2 is %3, not %4</source>
        <extracomment>%1 says where (&quot;parameter &quot;LF Tire&quot;: &quot;), %2 is a key, %3 and %4 kinds of value (&quot;a string&quot;, &quot;a number&quot;).</extracomment>
        <translation>%1%2 es %3, no %4</translation>
    </message>
    <message>
        <source>parameter %1: </source>
        <translation>parámetro %1: </translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clave desconocida %1</translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing</source>
        <translation>falta &quot;value&quot;</translation>
    </message>
    <message>
        <source>the value %1 is not a whole number</source>
        <translation>el valor %1 no es un número entero</translation>
    </message>
    <message>
        <source>the value %1 is outside what the file can store (%2 to %3)</source>
        <translation>el valor %1 está fuera de lo que el archivo puede almacenar (de %2 a %3)</translation>
    </message>
    <message>
        <source>&quot;field&quot; is %1, but this parameter is field %2</source>
        <translation>&quot;field&quot; es %1, pero este parámetro es el campo %2</translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is %1, but this parameter has %2</source>
        <translation>&quot;decimals&quot; es %1, pero este parámetro tiene %2</translation>
    </message>
    <message>
        <source>&quot;real&quot; is %1, but the value %2 is %3</source>
        <translation>&quot;real&quot; es %1, pero el valor %2 es %3</translation>
    </message>
    <message>
        <source>each parameter must be an object, not %1</source>
        <translation>cada parámetro debe ser un objeto, no %1</translation>
    </message>
    <message>
        <source>a parameter&apos;s </source>
        <translation>en un parámetro, </translation>
    </message>
    <message>
        <source>a parameter has no &quot;name&quot;</source>
        <translation>un parámetro no tiene &quot;name&quot;</translation>
    </message>
    <message>
        <source>unknown parameter %1</source>
        <translation>parámetro desconocido %1</translation>
    </message>
    <message>
        <source>parameter %1 is given twice</source>
        <translation>el parámetro %1 aparece dos veces</translation>
    </message>
    <message>
        <source>parameter %1 is missing</source>
        <translation>falta el parámetro %1</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; is missing</source>
        <translation>falta &quot;name_field&quot;</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; holds more than 8 characters or one above U+00FF</source>
        <translation>&quot;name_field&quot; contiene más de 8 caracteres o uno por encima de U+00FF</translation>
    </message>
    <message>
        <source>&quot;name_field_hex&quot; is not 8 hex pairs (&quot;41 54 4C ...&quot;)</source>
        <translation>&quot;name_field_hex&quot; no son 8 pares hexadecimales (&quot;41 54 4C ...&quot;)</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; and &quot;name_field_hex&quot; give different name fields</source>
        <translation>&quot;name_field&quot; y &quot;name_field_hex&quot; dan campos nombre distintos</translation>
    </message>
    <message>
        <source>not a JSON setup: %1</source>
        <translation>no es un reglaje JSON: %1</translation>
    </message>
    <message>
        <source>not a JSON setup: the document is not an object</source>
        <translation>no es un reglaje JSON: el documento no es un objeto</translation>
    </message>
    <message>
        <source>&quot;schema&quot; %1 is not one this program reads (it reads %2)</source>
        <translation>este programa no lee el &quot;schema&quot; %1 (lee el %2)</translation>
    </message>
    <message>
        <source>not a JSON setup: &quot;parameters&quot; is missing</source>
        <translation>no es un reglaje JSON: falta &quot;parameters&quot;</translation>
    </message>
    <message>
        <source>&quot;comment&quot; is missing</source>
        <translation>falta &quot;comment&quot;</translation>
    </message>
    <message>
        <source>the setup cannot be stored: %1</source>
        <translation>el reglaje no se puede almacenar: %1</translation>
    </message>
    <message>
        <source>too large (a setup&apos;s JSON is at most %1 bytes)</source>
        <translation>demasiado grande (el JSON de un reglaje tiene como máximo %1 bytes)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>el archivo es %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>SetupSheet</name>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>a valid value</source>
        <translation>un valor válido</translation>
    </message>
    <message>
        <source>as expected</source>
        <translation>lo esperado</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger as the game expects it</source>
        <translation>un ajuste Indycar, desconocido o stagger como lo espera el juego</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NO VÁLIDO</translation>
    </message>
    <message>
        <source>out of range, off its step, or not the track&apos;s spoiler</source>
        <translation>fuera de rango, fuera de su paso, o no es el alerón de la pista</translation>
    </message>
    <message>
        <source>UNEXPECTED</source>
        <translation>INESPERADO</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger the game does not expect</source>
        <translation>un ajuste Indycar, desconocido o stagger que el juego no espera</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A verdict word and its colour&apos;s name: &quot;INVALID (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list: &quot;Front Spoiler&quot; and &quot;Stagger&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Veredictos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 are judged against the track. A value stored in hundredths or thousandths has its real value beside it.</source>
        <extracomment>%1 is the names of the fields judged against the track: &quot;Front Spoiler and Stagger&quot;.</extracomment>
        <translation>%1 se juzgan según la pista. Un valor almacenado en centésimas o milésimas lleva al lado su valor real.</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Reglaje: %1</translation>
    </message>
    <message>
        <source>Name field: %1</source>
        <translation>Campo nombre: %1</translation>
    </message>
    <message>
        <source>%1 %2 (default %3)</source>
        <extracomment>A parameter&apos;s name, its real value and the default setup&apos;s: &quot;RF Camber -2.50 (default -2.70)&quot;.</extracomment>
        <translation>%1 %2 (predeterminado %3)</translation>
    </message>
    <message>
        <source>Every parameter as in the default setup</source>
        <translation>Todos los parámetros como en el reglaje predeterminado</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Comentario: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Reglaje</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language as a web page names it: &quot;de&quot;, &quot;pt-BR&quot;.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 - setup sheet</source>
        <extracomment>The sheet&apos;s title: the setup&apos;s name, then what the page is.</extracomment>
        <translation>%1 - hoja de reglaje</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Name field</source>
        <translation>Campo nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Setup code: %1</source>
        <translation>Código de reglaje: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Mejor vuelta</translation>
    </message>
    <message>
        <source>Run note</source>
        <translation>Nota de la tanda</translation>
    </message>
    <message>
        <source>Best lap: %1</source>
        <translation>Mejor vuelta: %1</translation>
    </message>
    <message>
        <source>Run note: %1</source>
        <translation>Nota de la tanda: %1</translation>
    </message>
</context>
<context>
    <name>SharingMessages</name>
    <message>
        <source>holds no setup code (a word that begins with %1)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the mark every code begins with.</extracomment>
        <translation>no contiene ningún código de reglaje (una palabra que empiece por %1)</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 characters, fewer than any code has</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is how many characters the code has.</extracomment>
        <translation>contiene un código de reglaje cortado: %1 caracteres, menos de los que tiene cualquier código</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 of its %2 characters</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contiene un código de reglaje cortado: %1 de sus %2 caracteres</translation>
    </message>
    <message>
        <source>holds a setup code that is damaged: a character in it was changed, added or lost</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contiene un código de reglaje dañado: uno de sus caracteres se cambió, se añadió o se perdió</translation>
    </message>
    <message>
        <source>holds a setup code of version %1, and this Gridvane reads version %2 only</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the code&apos;s version, %2 the one this program reads.</extracomment>
        <translation>contiene un código de reglaje de la versión %1, y este Gridvane solo lee la versión %2</translation>
    </message>
    <message>
        <source>holds a setup code longer than any setup&apos;s (at most %1 characters)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the most characters a code has.</extracomment>
        <translation>contiene un código de reglaje más largo que el de cualquier reglaje (como máximo %1 caracteres)</translation>
    </message>
    <message>
        <source>The text %1.</source>
        <extracomment>%1 is why the text gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>El texto %1.</translation>
    </message>
    <message>
        <source>Paste Setup</source>
        <translation>Pegar reglaje</translation>
    </message>
    <message>
        <source>The link %1.</source>
        <extracomment>%1 is why the link gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>El enlace %1.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation>La pista de un reglaje se halla en su ruta por la clave de la pista, no por
su nombre: la primera pista, en el orden de abajo, cuya clave aparezca en
cualquier parte de la ruta (el nombre de una carpeta o el del archivo), en
mayúsculas o minúsculas.
</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation>Una carpeta llamada &quot;%1&quot; da %2; una llamada &quot;%2&quot; no da ninguna.
</translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation>CLAVE</translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation>La ruta de este reglaje no contiene la clave de ninguna pista.
</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation>apertura</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>guardado</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>garage</source>
        <translation>garaje</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>the version store %1 cannot be used (%2)</source>
        <translation>el almacén de versiones %1 no se puede usar (%2)</translation>
    </message>
    <message>
        <source>the version store has no thread to write in (%1)</source>
        <translation>el almacén de versiones no tiene un hilo en el que escribir (%1)</translation>
    </message>
    <message>
        <source>the comment is cut short</source>
        <translation>el comentario está truncado</translation>
    </message>
    <message>
        <source>the version store %1 is locked by another program</source>
        <translation>el almacén de versiones %1 está bloqueado por otro programa</translation>
    </message>
    <message>
        <source>the version store %1 may not be written (%2)</source>
        <translation>no se permite escribir en el almacén de versiones %1 (%2)</translation>
    </message>
    <message>
        <source>the version store %1 is damaged or no version store (%2)</source>
        <translation>el almacén de versiones %1 está dañado o no es un almacén de versiones (%2)</translation>
    </message>
    <message>
        <source>the version store %1 cannot grow: the disk is full</source>
        <translation>el almacén de versiones %1 no puede crecer: el disco está lleno</translation>
    </message>
    <message>
        <source>the version store %1 cannot be opened (%2)</source>
        <translation>el almacén de versiones %1 no se puede abrir (%2)</translation>
    </message>
    <message>
        <source>no data folder for the version store (no home folder)</source>
        <translation>no hay carpeta de datos para el almacén de versiones (no hay carpeta personal)</translation>
    </message>
    <message>
        <source>the version store %1 does not exist</source>
        <translation>el almacén de versiones %1 no existe</translation>
    </message>
    <message>
        <source>the version store&apos;s folder for %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta del almacén de versiones para %1 (%2)</translation>
    </message>
    <message>
        <source>the version store %1 was made by a later Gridvane (schema %2)</source>
        <translation>el almacén de versiones %1 lo creó un Gridvane posterior (esquema %2)</translation>
    </message>
    <message>
        <source>no setup to keep: %1</source>
        <translation>ningún reglaje que conservar: %1</translation>
    </message>
    <message>
        <source>no setup to keep</source>
        <translation>ningún reglaje que conservar</translation>
    </message>
    <message>
        <source>the version store is open for reading</source>
        <translation>el almacén de versiones está abierto para lectura</translation>
    </message>
    <message>
        <source>no version %1 is kept</source>
        <translation>no se conserva ninguna versión %1</translation>
    </message>
    <message>
        <source>no setup to look for: %1</source>
        <translation>ningún reglaje que buscar: %1</translation>
    </message>
    <message>
        <source>no run %1 is kept</source>
        <translation>no se conserva ninguna tanda %1</translation>
    </message>
</context>
<context>
    <name>WindowCaptions</name>
    <message>
        <source>Tires</source>
        <extracomment>The caption over the tire pressure boxes: room for about 6 characters on one line.</extracomment>
        <translation>Neum.</translation>
    </message>
    <message>
        <source>Camber</source>
        <extracomment>The caption over the camber boxes: room for about 7 characters on one line.</extracomment>
        <translation>Caída</translation>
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
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Gears</source>
        <extracomment>The caption over the gear ratio boxes: room for about 7 characters on one line.</extracomment>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <extracomment>The caption over the tire compound boxes: two lines of about 10 characters each.</extracomment>
        <translation>Compuesto</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <extracomment>The caption of the steering lock box: two lines of about 7 characters; no g, p, q or y on the second.</extracomment>
        <translation>Giro de volante</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <extracomment>The caption over the spoiler boxes: room for about 7 characters on one line.</extracomment>
        <translation>Alerón</translation>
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
        <translation>Descon. ???</translation>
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
