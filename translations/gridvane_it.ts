<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation>Confrontato con: %1</translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation>%1 (reale)</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>Impossibile leggere le versioni: %1</translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation>Impossibile salvare l&apos;etichetta: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Confronta con...</translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation>&amp;Termina confronto</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>&amp;Differenze</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Salva con nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Rip&amp;eti</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>&amp;Ripristina tutto</translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation>Campo s&amp;uccessivo</translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation>Campo &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Lingua di &amp;sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation>Gridvane userà la lingua scelta al prossimo avvio.</translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation>Ripristina valore di apertura</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Questo valore</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Altro valore</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>Cro&amp;nologia...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>Esp&amp;orta</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copia come &amp;testo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Confronta</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Ri&amp;prova</translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation>Nessun setup aperto: le versioni compaiono quando un setup viene aperto o salvato.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>File JSON (*.json)|*.json|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation>Esporta %1</translation>
    </message>
    <message>
        <source>&amp;Garage...</source>
        <translation>&amp;Garage...</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Garage Folder</source>
        <translation>Cartella del garage</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation>Campo nome</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>No track</source>
        <translation>Nessuna pista</translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation>Tutte le piste</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation>Cerca nei percorsi, nei campi nome e nei commenti</translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation>Cambia &amp;cartella...</translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation>Confronta &amp;affiancati</translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation>Co&amp;pia nelle piste...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation>Lettura dei setup di %1</translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation>Lettura annullata: %1 setup di %2</translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation>%1 di %2 setup in %3</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copia nelle piste</translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation>Copia %1 nelle cartelle di queste piste:</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Affiancati</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Solo &amp;differenze</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Copia come &amp;CSV</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 rispetto a %2</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>The caption of the value&apos;s edit box: room for about 7 characters on one line.</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>The caption of the value in hexadecimal: room for about 4 characters on one line.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation>Valore decimale</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Valore esadecimale</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>No printer is installed. Export the setup sheet instead?</source>
        <translation>Nessuna stampante installata. Esportare invece la scheda setup?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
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

Apre il file di setup FILE (.stg, .st1) nella finestra di Gridvane, o si avvia
senza setup aperti. Un link gridvane: (Modifica &gt; Copia link setup) mette il
suo setup nelle caselle come fa Modifica &gt; Incolla setup, senza salvarlo; non
scrive nulla. La finestra mostra i 33 parametri di un setup, colorati secondo
le regole di ciascuno, li modifica uno alla volta e salva il setup byte per
byte. gridvane-cli legge, verifica e confronta i setup senza la finestra.

Opzioni:
  -h, --help    mostra questo aiuto ed esce
  --version     mostra la versione ed esce

Sono accettate anche le opzioni standard di Qt, come -platform NAME.
</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Code</source>
        <translation>Copia &amp;codice setup</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Link</source>
        <translation>Copia &amp;link setup</translation>
    </message>
    <message>
        <source>&amp;Paste Setup</source>
        <translation>&amp;Incolla setup</translation>
    </message>
    <message>
        <source>The run cannot be changed: %1</source>
        <translation>Impossibile modificare l&apos;uscita: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Miglior giro</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 (fastest)</source>
        <translation>%1 (la più veloce)</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Registrata</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Delete Run</source>
        <translation>&amp;Elimina uscita</translation>
    </message>
    <message>
        <source>&amp;Log a Run...</source>
        <translation>Registra &amp;uscita...</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Registra uscita</translation>
    </message>
    <message>
        <source>&amp;Best lap:</source>
        <translation>&amp;Miglior giro:</translation>
    </message>
    <message>
        <source>15.432 or 1:02.345</source>
        <translation>15.432 o 1:02.345</translation>
    </message>
    <message>
        <source>&amp;Laps:</source>
        <translation>&amp;Giri:</translation>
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
        <translation>prima versione</translation>
    </message>
    <message>
        <source>name field changed</source>
        <translation>campo nome modificato</translation>
    </message>
    <message>
        <source>comment changed</source>
        <translation>commento modificato</translation>
    </message>
    <message>
        <source>no parameter changed</source>
        <translation>nessun parametro modificato</translation>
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
        <translation>scrive JSON invece di testo</translation>
    </message>
    <message>
        <source>replace OUT when it exists</source>
        <translation>sostituisce OUT se esiste</translation>
    </message>
    <message>
        <source>a track NAME</source>
        <translation>un nome di pista NAME</translation>
    </message>
    <message>
        <source>judge against this track (Atlanta, Bristol, Charlotte, ...;
case does not matter)</source>
        <translation>valuta rispetto a questa pista (Atlanta, Bristol, Charlotte,
...; maiuscole/minuscole indifferenti)</translation>
    </message>
    <message>
        <source>every parameter, also those where all setups agree</source>
        <translation>ogni parametro, anche quelli su cui tutti i setup concordano</translation>
    </message>
    <message>
        <source>only the setups of this track (case does not matter), or
&quot;none&quot; for those whose path names no track</source>
        <translation>solo i setup di questa pista (maiuscole/minuscole
indifferenti), o &quot;none&quot; per quelli il cui percorso non nomina
alcuna pista</translation>
    </message>
    <message>
        <source>a TEXT</source>
        <translation>un testo TEXT</translation>
    </message>
    <message>
        <source>only the setups whose path, name field or comment holds
TEXT (case does not matter)</source>
        <translation>solo i setup il cui percorso, campo nome o commento contiene
TEXT (maiuscole/minuscole indifferenti)</translation>
    </message>
    <message>
        <source>a COLUMN</source>
        <translation>una colonna COLUMN</translation>
    </message>
    <message>
        <source>sort by file (the default; case does not matter), track,
name_field, comment, size, modified, red, dark_grey, error
or a field number 0 to 32; equal rows by file</source>
        <translation>ordina per file (predefinito; maiuscole/minuscole
indifferenti), track, name_field, comment, size, modified, red,
dark_grey, error o un numero di campo da 0 a 32; a parità, per
file</translation>
    </message>
    <message>
        <source>sort the other way round: largest, latest or last first</source>
        <translation>ordina al contrario: prima il più grande, il più recente o l&apos;ultimo</translation>
    </message>
    <message>
        <source>a FORMAT</source>
        <translation>un formato FORMAT</translation>
    </message>
    <message>
        <source>an OUT file</source>
        <translation>un file OUT</translation>
    </message>
    <message>
        <source>write to OUT, a file that does not exist yet</source>
        <translation>scrive in OUT, un file che non esiste ancora</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never FILE itself)</source>
        <translation>sostituisce OUT se esiste (mai FILE stesso)</translation>
    </message>
    <message>
        <source>Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
</source>
        <translation>Mostra i 33 parametri di un setup per nome con i valori memorizzati, il campo
nome e il commento. Un parametro memorizzato in centesimi o millesimi mostra
anche il suo valore reale: un Camber AD memorizzato come -270 vale -2.70.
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
        <translation>Il JSON è un oggetto:
  &quot;file&quot;            il FILE come indicato
  &quot;parameters&quot;      33 oggetti in ordine di campo (da 0 a 32), ciascuno con
                    &quot;field&quot; (da 0 a 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot; (numero
                    intero memorizzato), &quot;decimals&quot; (0, 2 o 3) e &quot;real&quot; (il
                    valore con i suoi decimali, uguale a &quot;value&quot; per 0)
  &quot;name_field&quot;      il campo nome di 8 byte come testo, senza gli zeri finali
  &quot;name_field_hex&quot;  gli stessi 8 byte in esadecimale (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         il commento, ogni fine riga un line feed

Stato di uscita: 0 successo; 2 se FILE non può essere letto.
</translation>
    </message>
    <message>
        <source>Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file&apos;s path as the window finds it, else
none (both are then judged against 0).
</source>
        <translation>Valuta ogni campo di ciascun setup come la finestra colora la sua casella dopo
l&apos;apertura del file: bianco o grigio chiaro è buono, rosso o grigio scuro no.
Lo spoiler anteriore e lo stagger sono valutati in base alla pista: quella
indicata da --track, altrimenti quella trovata nel percorso del file come la
trova la finestra, altrimenti nessuna (entrambi sono allora valutati rispetto
a 0).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
</source>
        <translation>Stato di uscita: 0 se nessun campo di alcun FILE sarebbe rosso o grigio scuro;
1 se qualcuno lo sarebbe; 2 se un FILE non può essere letto o la pista è
sconosciuta (gli altri file vengono comunque verificati).
</translation>
    </message>
    <message>
        <source>Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
</source>
        <translation>Mostra i parametri i cui valori differiscono tra i setup A e B, con entrambi
i valori e la differenza B - A (e i valori reali dove il parametro è
memorizzato in centesimi o millesimi), e se i commenti differiscono.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
</source>
        <translation>Stato di uscita: 0 se i setup coincidono; 1 se differiscono; 2 se A o B non
può essere letto.
</translation>
    </message>
    <message>
        <source>Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup&apos;s value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
</source>
        <translation>Mostra da 2 a 8 setup affiancati, con A come riferimento: per ogni parametro
in cui differiscono, il valore di ciascun setup (e il suo valore reale dove il
parametro è memorizzato in centesimi o millesimi) e, dopo ogni setup tranne A,
la sua differenza da A (B - A, C - A, ...), poi se i commenti differiscono.
I file sono chiamati A, B, C, ... nell&apos;ordine indicato.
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
        <translation>Il JSON è un oggetto:
  &quot;files&quot;    i file come indicati, A per primo
  &quot;rows&quot;     un oggetto per ogni parametro mostrato, ciascuno con &quot;field&quot; (da
             0 a 32), &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (i numeri interi
             memorizzati, uno per file), &quot;real&quot; (gli stessi con i decimali, o
             null per un parametro memorizzato intero), &quot;differences&quot; (ogni
             valore meno quello di A, 0 per A), &quot;real_differences&quot; (lo stesso
             con i decimali, o null) e &quot;differs&quot; (se due file qualsiasi sono
             diversi)
  &quot;comment&quot;  {&quot;values&quot; (i commenti, ogni fine riga CR LF), &quot;differences&quot;
             (se ciascuno differisce da quello di A), &quot;differs&quot;}

Stato di uscita: 0 successo; 2 se un file non può essere letto, o se sono
indicati meno di 2 o più di 8 file.
</translation>
    </message>
    <message>
        <source>Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as &apos;gridvane-cli COMMAND
--help&apos; does. &apos;gridvane-cli help tracks&apos; shows how a setup&apos;s track is found in
its path, with each track&apos;s key.
</source>
        <translation>Mostra l&apos;aiuto di gridvane-cli, o l&apos;aiuto di COMMAND (dump, check, diff,
compare, list, history, restore, export, import o help), come fa
&apos;gridvane-cli COMMAND --help&apos;. &apos;gridvane-cli help tracks&apos; mostra come si trova
la pista di un setup nel suo percorso, con la chiave di ciascuna pista.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when COMMAND is unknown.
</source>
        <translation>Stato di uscita: 0 successo; 2 se COMMAND è sconosciuto.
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
        <translation>Elenca ogni file di setup (un nome che termina con .stg o .st1, maiuscolo o
minuscolo) in FOLDER e nelle cartelle sottostanti, uno per riga: il file, la
sua pista, il campo nome, l&apos;esito, l&apos;ora di modifica (UTC) e la prima riga del
commento, separati da tabulazioni. La pista è quella la cui chiave si trova nel
percorso del file, come la trova la finestra (&quot;-&quot; se nessuna; una chiave non è
sempre il nome della pista: vedere &apos;gridvane-cli help tracks&apos;); l&apos;esito conta
i campi che la finestra colorerebbe di rosso e di grigio scuro su quella pista,
oppure è il messaggio della finestra per un file che non può essere aperto come
setup, seguito dal motivo tra parentesi, come in: Errore nell&apos;apertura del
file! (troppo corto: 11 byte dei 144 di ogni setup). Non viene scritto nulla.
</translation>
    </message>
    <message>
        <source>
check --track and list --track take a track&apos;s name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
</source>
        <translation>
check --track e list --track accettano il nome di una pista, non la sua chiave
(maiuscole/minuscole indifferenti); list --track none tiene i setup il cui
percorso non contiene alcuna chiave.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
</source>
        <translation>Stato di uscita: 0 successo (anche quando non è conservata alcuna versione);
2 se l&apos;archivio delle versioni non può essere letto.
</translation>
    </message>
    <message>
        <source>Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in &quot;.ST&quot; and one more character. The version&apos;s bytes
are written as they were kept, its name field included.
</source>
        <translation>Scrive la versione conservata ID (vedere history) nel file di setup OUT con le
regole di un salvataggio: OUT deve terminare con &quot;.ST&quot; e un altro carattere.
I byte della versione vengono scritti come sono stati conservati, campo nome
compreso.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT esiste quando qualcosa ha il suo nome: un file, una cartella, un
collegamento simbolico, anche uno che non porta da nessuna parte. Con --force
un collegamento che non porta da nessuna parte viene sostituito dal nuovo file:
non viene creato alcun file dove punta.

Stato di uscita: 0 successo; 2 se non è conservata alcuna versione ID, OUT è
l&apos;archivio delle versioni, OUT esiste e --force non è indicato, oppure OUT non
può essere scritto.
</translation>
    </message>
    <message>
        <source>Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
</source>
        <translation>Scrive il setup FILE per condividerlo, su standard output o in OUT. FORMAT:
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT esiste quando qualcosa ha il suo nome: un file, una cartella, un
collegamento simbolico, anche uno che non porta da nessuna parte. Con --force
un collegamento che non porta da nessuna parte viene sostituito dal nuovo file:
non viene creato alcun file dove punta.

Stato di uscita: 0 successo; 2 se FILE non può essere letto, OUT è FILE, OUT
esiste e --force non è indicato, oppure OUT non può essere scritto.
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never INPUT itself)</source>
        <translation>sostituisce OUT se esiste (mai INPUT stesso)</translation>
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

Legge i file di setup di Gridvane (.stg, .st1) senza la finestra.

Comandi:
  dump FILE [--json]            i 33 parametri, il campo nome e il commento
  check FILE... [--track NAME]  ogni campo valutato con i colori della finestra
  diff A B                      i parametri che differiscono tra due setup
  compare A B [C...] [OPTIONS]  da 2 a 8 setup affiancati, ognuno rispetto ad A
  list FOLDER [OPTIONS]         i setup di un albero di cartelle: pista ed esito
  history FILE [--json]         le versioni di un setup conservate da Gridvane
  restore ID OUT [--force]      una versione conservata scritta in un file setup
  export FILE --format FORMAT [-o OUT]
                                un setup come scheda, testo per chat, codice,
                                JSON o CSV
  import INPUT OUT [--force]    un file di setup creato da un JSON o da un
                                codice setup
  help [COMMAND]                questo aiuto, o l&apos;aiuto di un comando
  help tracks                   come si trova la pista di un setup: le chiavi

Opzioni:
  -h, --help    mostra questo aiuto; dopo un comando, l&apos;aiuto di quel comando
  --version     mostra la versione

Nomi, commenti ed etichette provenienti dai file e dall&apos;archivio delle
versioni, nei risultati e nei messaggi, sono mostrati con i caratteri di
controllo scritti per esteso (ESC come \x1B, U+009B come \u009B; un commento
mantiene i suoi fine riga), così che nessuno raggiunga il terminale. L&apos;output
JSON codifica quelli sotto U+0020 come fa JSON.

Stato di uscita: 0 successo; 1 se check trova un campo rosso o grigio scuro o
diff trova una differenza; 2 se un file (per list, la cartella) non può essere
letto o scritto, gli argomenti sono errati o lo standard output non può essere
scritto (disco pieno): in tal caso, qualunque cosa abbia trovato un comando, lo
stato è 2 con un messaggio.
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
        <translation>Scrive il file di setup OUT da INPUT, un file o - per lo standard input. INPUT
è un setup JSON (la forma di dump --json e export --format json) quando il suo
primo carattere dopo gli spazi è &quot;{&quot; (o è vuoto); il campo nome di OUT è allora
quello del JSON. Ogni valore viene verificato come se fosse digitato nella
finestra: un numero intero che il file può memorizzare. Ogni fine riga del
commento (un line feed, un ritorno a capo, o i due insieme come li scrive
Windows) è un fine riga, come nella casella dei commenti. Qualsiasi altro INPUT
è un testo che contiene un codice setup (export --format code o text,
Modifica &gt; Copia codice setup, un link gridvane:), come un messaggio di chat
salvato: la sua ultima parola che inizia con GV e una cifra è il codice. OUT è
allora il setup del codice byte per byte, con il campo nome che scriverebbe un
salvataggio in OUT. Un INPUT che non dà alcun setup (nessun setup JSON valido;
nessun codice, o uno troncato, danneggiato, di una versione sconosciuta o
troppo lungo) riceve un messaggio che ne indica il motivo e nessun file; uno di
più di 1048576 byte (1 MiB, molto più di quello di qualsiasi setup) viene
rifiutato senza essere letto.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when INPUT gives no setup, OUT is INPUT, OUT
exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT esiste quando qualcosa ha il suo nome: un file, una cartella, un
collegamento simbolico, anche uno che non porta da nessuna parte. Con --force
un collegamento che non porta da nessuna parte viene sostituito dal nuovo file:
non viene creato alcun file dove punta.

Stato di uscita: 0 successo; 2 se INPUT non dà alcun setup, OUT è INPUT, OUT
esiste e --force non è indicato, oppure OUT non può essere scritto.
</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} with &quot;source&quot; one of
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, and &quot;best_ms&quot;
null without runs</source>
        <translation>scrive JSON invece di testo:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} con &quot;source&quot; uno tra
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, e &quot;best_ms&quot;
null senza uscite</translation>
    </message>
    <message>
        <source>a lap TIME</source>
        <translation>un tempo sul giro TIME</translation>
    </message>
    <message>
        <source>the best lap: 15.432 (seconds) or 1:02.345</source>
        <translation>il miglior giro: 15.432 (secondi) o 1:02.345</translation>
    </message>
    <message>
        <source>a number of laps N</source>
        <translation>un numero di giri N</translation>
    </message>
    <message>
        <source>how many laps were driven, from 1 up</source>
        <translation>quanti giri sono stati percorsi, da 1 in su</translation>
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
        <translation>scrive JSON invece di testo:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} con &quot;laps&quot; null se non indicato</translation>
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
        <translation>Il JSON è un oggetto:
  &quot;folder&quot;  FOLDER come indicata
  &quot;rows&quot;    un oggetto per setup, ciascuno con &quot;file&quot; (a partire da FOLDER, &quot;/&quot;
            tra le cartelle), &quot;track&quot; (il nome della pista, o null),
            &quot;name_field&quot;, &quot;comment&quot; (la sua prima riga), &quot;size&quot; (byte),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null, o il messaggio della finestra quando il file non
            può essere aperto), &quot;reason&quot; (null, o il motivo: {&quot;kind&quot;, &quot;text&quot;},
            &quot;kind&quot; uno tra &quot;missing&quot;, &quot;empty&quot;, &quot;too_short&quot;,
            &quot;not_a_regular_file&quot;, &quot;no_permission&quot;, &quot;link_loop&quot;,
            &quot;not_a_setup&quot;, &quot;other&quot;) e &quot;values&quot; (i 33 numeri interi
            memorizzati, per campo); dove si tiene un archivio delle
            versioni, anche &quot;best_ms&quot; (il miglior giro registrato per il
            setup, null se nessuno)

Ordinati per name_field, comment, red, dark_grey o un campo, i setup che non
possono essere letti vengono per ultimi, anche con --desc: non contengono nulla
in base a cui ordinarli.

Ogni cartella sotto FOLDER viene esaminata, a qualsiasi profondità; una
cartella collegata viene esaminata una sola volta, così un ciclo di
collegamenti termina. Un setup il cui percorso è più lungo di quanto il sistema
accetti (4096 byte su Linux, 260 caratteri su Windows) viene elencato con il
suo errore e il motivo del sistema; una cartella il cui percorso è troppo lungo
per essere elencata viene indicata sullo standard error, come ogni cartella che
non può essere letta.

Stato di uscita: 0, anche quando alcuni setup non possono essere letti (ognuno
è elencato con il suo errore); 2 se FOLDER non può essere letta, o la pista o
la colonna è sconosciuta. Una cartella dentro FOLDER che non può essere letta
viene indicata sullo standard error.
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
        <translation>Elenca le versioni del setup FILE che Gridvane ha conservato, dalla più
recente: ciascuna con il suo ID, la sua ora (UTC), la sua origine (aperto,
salvato, variato da un altro programma, visto nel garage), cosa è cambiato
rispetto alla versione precedente e la sua etichetta. FILE non deve più
necessariamente esistere. Le versioni vengono lette dall&apos;archivio delle
versioni nella cartella dati ($GRIDVANE_DATA_DIR, altrimenti
$XDG_DATA_HOME/gridvane, altrimenti ~/.local/share/gridvane); dei comandi di
gridvane-cli solo log-run vi aggiunge qualcosa.

Una versione con uscite registrate (vedi log-run) mostra il suo miglior giro e
quante sono, e la versione più veloce del setup è segnata &quot;la più veloce&quot;.

Ogni versione con un&apos;etichetta o un&apos;uscita viene conservata; delle altre, ogni
setup conserva le 10000 più recenti. Una volta eliminate quelle più vecchie,
un&apos;ultima riga indica quante (&quot;Versioni più vecchie eliminate: 12&quot;); con
--json, &quot;let_go&quot; contiene il numero (0 se nessuna).
</translation>
    </message>
    <message>
        <source>Logs a run of the setup at FILE in the diary of the version store: its
best lap, and optionally how many laps were driven and a note. The run
belongs to the version FILE holds now, which is kept first when the store
does not have it as the setup&apos;s latest. A version with runs is never let go.
</source>
        <translation>Registra un&apos;uscita del setup FILE nel diario dell&apos;archivio delle versioni: il
suo miglior giro e, a scelta, quanti giri sono stati percorsi e una nota.
L&apos;uscita appartiene alla versione che FILE contiene ora, che viene prima
conservata se l&apos;archivio non la ha come la più recente del setup. Una versione
con uscite non viene mai eliminata.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when TIME is no lap time or N no number of laps
(nothing is written), FILE cannot be read, or the version store cannot be
written.
</source>
        <translation>Stato di uscita: 0 successo; 2 se TIME non è un tempo sul giro o N non è un
numero di giri (non viene scritto nulla), FILE non può essere letto, o
l&apos;archivio delle versioni non può essere scritto.
</translation>
    </message>
    <message>
        <source>Lists the runs logged for the versions of the setup at FILE, newest first:
each with its version&apos;s ID (see history), when it was logged (UTC), the best
lap as racers write it, the laps driven and the note. FILE need not exist
any more. The runs are read from the version store, never written.
</source>
        <translation>Elenca le uscite registrate per le versioni del setup FILE, dalla più recente:
ciascuna con l&apos;ID della sua versione (vedi history), quando è stata registrata
(UTC), il miglior giro come lo scrivono i piloti, i giri percorsi e la nota.
FILE non deve più necessariamente esistere. Le uscite vengono lette
dall&apos;archivio delle versioni, mai scritte.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no run is logged); 2 when the version
store cannot be read.
</source>
        <translation>Stato di uscita: 0 successo (anche quando nessuna uscita è registrata); 2 se
l&apos;archivio delle versioni non può essere letto.
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>dump takes exactly one FILE</source>
        <translation>dump richiede esattamente un FILE</translation>
    </message>
    <message>
        <source>check takes at least one FILE</source>
        <translation>check richiede almeno un FILE</translation>
    </message>
    <message>
        <source>diff takes exactly two FILEs, A and B</source>
        <translation>diff richiede esattamente due FILE, A e B</translation>
    </message>
    <message>
        <source>compare takes 2 to 8 FILEs</source>
        <translation>compare richiede da 2 a 8 FILE</translation>
    </message>
    <message>
        <source>list takes exactly one FOLDER</source>
        <translation>list richiede esattamente un FOLDER</translation>
    </message>
    <message>
        <source>history takes exactly one FILE</source>
        <translation>history richiede esattamente un FILE</translation>
    </message>
    <message>
        <source>restore takes a version ID and an OUT file</source>
        <translation>restore richiede un ID di versione e un file OUT</translation>
    </message>
    <message>
        <source>export takes exactly one FILE</source>
        <translation>export richiede esattamente un FILE</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usare &apos;%1 --help&apos; per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando &apos;%1&apos; sconosciuto</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>opzione &apos;%1&apos; sconosciuta per %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, %2 what it takes (&quot;a track NAME&quot;).</extracomment>
        <translation>%1 richiede %2</translation>
    </message>
    <message>
        <source>%1 needs %2 %3</source>
        <extracomment>%1 is a command, %2 its option, %3 the option&apos;s values (&quot;sheet, text, json or csv&quot;).</extracomment>
        <translation>%1 richiede %2 %3</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <extracomment>%1 is the option&apos;s value in lower case (&quot;format&quot; of --format FORMAT), %2 what was given, %3 the values it may be.</extracomment>
        <translation>%1 &apos;%2&apos; sconosciuto (%3)</translation>
    </message>
    <message>
        <source>unknown track &apos;%1&apos;; the tracks are: %2</source>
        <translation>pista &apos;%1&apos; sconosciuta; le piste sono: %2</translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos; for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and the field numbers 0 to 32</source>
        <translation>colonna &apos;%1&apos; sconosciuta per --sort; le colonne sono file, track, name_field, comment, size, modified, red, dark_grey, error e i numeri di campo da 0 a 32</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>il file esiste; usare --force per sostituirlo</translation>
    </message>
    <message>
        <source>is the setup being exported; write to another file</source>
        <translation>è il setup che si sta esportando; scrivere in un altro file</translation>
    </message>
    <message>
        <source>is the JSON being imported; write to another file</source>
        <translation>è il JSON che si sta importando; scrivere in un altro file</translation>
    </message>
    <message>
        <source>is the version store; write to another file</source>
        <translation>è l&apos;archivio delle versioni; scrivere in un altro file</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>non può essere scritto</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>impossibile leggere la cartella: %1</translation>
    </message>
    <message>
        <source>no track (front spoiler and stagger are judged against 0)</source>
        <translation>nessuna pista (spoiler anteriore e stagger sono valutati rispetto a 0)</translation>
    </message>
    <message>
        <source>track %1 (from --track)</source>
        <translation>pista %1 (da --track)</translation>
    </message>
    <message>
        <source>track %1 (from the path)</source>
        <translation>pista %1 (dal percorso)</translation>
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
            <numerusform>%n campo rosso o grigio scuro: %1</numerusform>
            <numerusform>%n campi rossi o grigio scuro: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No parameter differs</source>
        <translation>Nessun parametro differisce</translation>
    </message>
    <message>
        <source>Comments differ from A: %1</source>
        <extracomment>%1 is the letters of the setups whose comments differ, such as &quot;B D&quot;.</extracomment>
        <translation>I commenti differiscono da A: %1</translation>
    </message>
    <message>
        <source>Versions of %1, newest first:</source>
        <translation>Versioni di %1, dalla più recente:</translation>
    </message>
    <message>
        <source>No versions kept for %1</source>
        <translation>Nessuna versione conservata per %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version ID (a number that history shows)</source>
        <translation>&apos;%1&apos; non è un ID di versione (un numero mostrato da history)</translation>
    </message>
    <message>
        <source>version %1 holds no setup (%2); nothing was written</source>
        <translation>la versione %1 non contiene alcun setup (%2); non è stato scritto nulla</translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>è %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of words: &quot;sheet, text, json&quot; and &quot;csv&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>import takes an INPUT (a JSON setup, a text holding a setup code, or -) and an OUT file</source>
        <translation>import richiede un INPUT (un setup JSON, un testo che contiene un codice setup, o -) e un file OUT</translation>
    </message>
    <message>
        <source>log-run takes exactly one FILE</source>
        <translation>log-run richiede esattamente un FILE</translation>
    </message>
    <message>
        <source>runs takes exactly one FILE</source>
        <translation>runs richiede esattamente un FILE</translation>
    </message>
    <message numerus="yes">
        <source>best %1, %n runs</source>
        <comment>best %1, %n run</comment>
        <extracomment>After a version&apos;s line: its best lap (%1) and how many runs were logged for it.</extracomment>
        <translation>
            <numerusform>migliore %1, %n uscita</numerusform>
            <numerusform>migliore %1, %n uscite</numerusform>
        </translation>
    </message>
    <message>
        <source>fastest</source>
        <extracomment>After the line of the setup&apos;s fastest version, as a version with runs is marked.</extracomment>
        <translation>la più veloce</translation>
    </message>
    <message>
        <source>Logged %1 for version %2 of %3</source>
        <extracomment>%1 is the best lap logged, %2 the version&apos;s ID, %3 the setup file.</extracomment>
        <translation>Registrato %1 per la versione %2 di %3</translation>
    </message>
    <message>
        <source>Runs of %1, newest first:</source>
        <translation>Uscite di %1, dalla più recente:</translation>
    </message>
    <message>
        <source>No runs logged for %1</source>
        <translation>Nessuna uscita registrata per %1</translation>
    </message>
    <message numerus="yes">
        <source>%n laps</source>
        <comment>%n lap</comment>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>real %1 -&gt; %2, %3</source>
        <extracomment>The real values of A and B, then B - A: &quot;real -2.70 -&gt; -2.50, +0.20&quot;.</extracomment>
        <translation>reale %1 -&gt; %2, %3</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>real %1</source>
        <translation>reale %1</translation>
    </message>
    <message>
        <source>Name field: %1  (%2)</source>
        <translation>Campo nome: %1  (%2)</translation>
    </message>
    <message>
        <source>Comment: none</source>
        <translation>Commento: nessuno</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Scheda setup</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation>File HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation>Testo per chat</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>File di testo (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation>File JSON (*.json)|*.json</translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation>il JSON di dump --json con &quot;schema&quot;: 1 (import lo legge)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>File CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation>le colonne parameter, stored value, real value; poi la pista, il
campo nome e il commento</translation>
    </message>
    <message>
        <source>Setup Code</source>
        <translation>Codice setup</translation>
    </message>
    <message>
        <source>the setup code: one line of letters and digits that carries the
33 values, the name field and the comment (import reads it back)</source>
        <translation>il codice setup: una riga di lettere e cifre che contiene i
33 valori, il campo nome e il commento (import lo rilegge)</translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields, the best lap and latest note of the version&apos;s runs (when
it was driven) and the comment; it prints from a browser</source>
        <translation>una scheda setup: una pagina HTML raggruppata come le caselle della
finestra, ogni valore con il suo valore reale, il colore che gli dà
la finestra e quell&apos;esito in una parola; la pista (trovata nel
percorso di FILE), il campo nome, la data di oggi (UTC), il numero
di campi rossi e grigio scuro, il miglior giro e l&apos;ultima nota delle
uscite della versione (se è stata provata in pista) e il commento;
si stampa da un browser</translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, the
best lap and latest note of a version driven, each parameter that
differs from the default setup, in real units, and the comment;
last the setup code</source>
        <translation>poche righe per una chat: la pista, il nome, il campo nome, il
miglior giro e l&apos;ultima nota di una versione provata in pista, ogni
parametro che differisce dal setup predefinito, in unità reali, e
il commento; per ultimo il codice setup</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation>Ruote</translation>
    </message>
    <message>
        <source>Camber</source>
        <translation>Camber</translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation>Ammort.</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesi</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marce</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Ignoto ???</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation>Spoiler</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Angolo sterzo</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carb.</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation>Mescola gomme</translation>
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
        <translation>Gomma AS</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Gomma AD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Gomma PS</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Gomma PD</translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation>Camber AS     (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation>Camber AD     (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation>Camber PS             impostazione Indycar</translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation>Camber PD             impostazione Indycar</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Ammort. AS</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Ammort. AD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Ammort. PS</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Ammort. PD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Peso post.</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Peso sinistro</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Peso diagonale</translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation>Marcia 1     (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation>Marcia 2     (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation>Marcia 3     (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation>Marcia 4     (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation>Marcia 5              impostazione Indycar</translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation>Marcia 6              impostazione Indycar</translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation>Pressione turbo       impostazione Indycar</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Ignoto 1</translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation>Spoiler ant. (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation>Spoiler post. (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Angolo sterzo</translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation>Carburante   (2 decimali non mostrati)</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Ignoto 2</translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation>Mescola AS            impostazione Indycar</translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation>Mescola AD            impostazione Indycar</translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation>Mescola PS            impostazione Indycar</translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation>Mescola PD            impostazione Indycar</translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation>Stagger      (3 decimali non mostrati)</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation>Gomma AS</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Gomma AD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Gomma PS</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Gomma PD</translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation>Camber AS</translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation>Camber AD</translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation>Camber PS</translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation>Camber PD</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Ammort. AS</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Ammort. AD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Ammort. PS</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Ammort. PD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Peso post.</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Peso sinistro</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Peso diagonale</translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation>Marcia 1</translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation>Marcia 2</translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation>Marcia 3</translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation>Marcia 4</translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation>Marcia 5</translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation>Marcia 6</translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation>Pressione turbo</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Ignoto 1</translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation>Spoiler ant.</translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation>Spoiler post.</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Angolo sterzo</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Ignoto 2</translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation>Mescola AS</translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation>Mescola AD</translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation>Mescola PS</translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation>Mescola PD</translation>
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
        <translation>Errore nell&apos;apertura del file!</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>Errore di apertura file</translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation>Il file deve terminare con .ST*  !</translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation>Errore di estensione file</translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation>Errore nel nome file!</translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation>Errore: nomi file lunghi non ammessi</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Errore di salvataggio file</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Errore imprevisto: %1</translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation>Nome della pista non trovato!  Impostare il nome della pista nell&apos;angolo in alto a sinistra!</translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation>Pista sconosciuta</translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation>Errore nel test della pista%1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation>Il file di setup è stato modificato da un altro programma. Ricaricarlo?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>File modificato</translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation>Il file di setup è stato eliminato o spostato da un altro programma.</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation>Il file di setup è stato modificato da un altro programma dopo l&apos;apertura. Sostituirlo?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation>%1, versione %2</translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation>Impossibile importare il setup: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation>Impossibile esportare il setup: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation>Intervallo: da %1 a %2</translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation>Intervallo: da %1 a %2 (da %3 a %4)</translation>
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
        <translation>Valore reale: %1</translation>
    </message>
    <message>
        <source>%1 (real %2)</source>
        <translation>%1 (reale %2)</translation>
    </message>
    <message>
        <source>Opened value: %1</source>
        <translation>Valore all&apos;apertura: %1</translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation>Variazione: %1</translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation>Valore confrontato: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Differenza: %1</translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation>Valore %1, %2</translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation>; valore all&apos;apertura %1</translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation>; valore confrontato %1</translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>File STG (*.stg)|*.stg|Tutti i file (*.*)|*.*|File St1 (*.st1)|*.st1</translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation>|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation>I commenti differiscono</translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation>I commenti sono uguali</translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation>Verificato rispetto al valore della pista, non all&apos;intervallo</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Error in saving file!</source>
        <translation>Errore nel salvataggio del file!</translation>
    </message>
    <message>
        <source>Error in saving file! %1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Errore nel salvataggio del file! %1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it and lose your changes?</source>
        <translation>Il file di setup è stato modificato da un altro programma. Ricaricarlo e perdere le modifiche?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation>Il setup contiene modifiche non salvate. Aprire l&apos;altro setup e perderle?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Save changes to the setup before closing?</source>
        <translation>Salvare le modifiche al setup prima di chiudere?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <extracomment>%1 is the setup&apos;s file name.</extracomment>
        <translation>Salvare le modifiche a %1 prima di chiudere?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Save them first, so that the run belongs to what was driven? No logs the run for the setup as last saved.</source>
        <translation>Il setup ha modifiche non salvate. Salvarle prima, così che l&apos;uscita appartenga a ciò che è stato guidato? No registra l&apos;uscita per il setup come salvato l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Registra uscita</translation>
    </message>
    <message>
        <source>Open or save the setup first: a run is logged for a version of a setup file.</source>
        <translation>Apri o salva prima il setup: un&apos;uscita viene registrata per una versione di un file di setup.</translation>
    </message>
    <message>
        <source>The run was not logged: %1</source>
        <extracomment>%1 is why: the version store&apos;s message.</extracomment>
        <translation>L&apos;uscita non è stata registrata: %1</translation>
    </message>
</context>
<context>
    <name>GarageMessages</name>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copia nelle piste</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation>Impossibile leggere la cartella %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation>Impossibile leggere %1 come setup, quindi non può essere confrontato.</translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation>Confronta affiancati</translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation>Questo file esiste già:
</translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation>Questi file esistono già:
</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Sostituirli?</translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation>Impossibile copiare il setup in:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields. Keep the &quot;, &quot; between the two: the Garage colours each part.</extracomment>
        <translation>%1 in rosso, %2 in grigio scuro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation>un collegamento a un file mancante</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation>nessun permesso di lettura</translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation>un ciclo di collegamenti</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation>troppo corto: %1 byte dei %2 di ogni setup</translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation>non è un setup: la lunghezza del commento non è tra 0 e %1</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation>troppo corto: %1 byte dei %2 richiesti dalla lunghezza del commento</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read</source>
        <comment>%n folder could not be read</comment>
        <translation>
            <numerusform>%n cartella non leggibile</numerusform>
            <numerusform>%n cartelle non leggibili</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>History is off: %1</source>
        <translation>Cronologia disattivata: %1</translation>
    </message>
    <message>
        <source>Older versions were let go: %1</source>
        <extracomment>%1 is how many older versions of the setup were let go.</extracomment>
        <translation>Versioni più vecchie eliminate: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: write 15.432 or 1:02.345</source>
        <extracomment>%1 is what was typed for the best lap; the examples are the lap times it takes.</extracomment>
        <translation>&quot;%1&quot; non è un tempo sul giro: scrivi 15.432 o 1:02.345</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: the seconds after the minutes run to 59.999</source>
        <translation>&quot;%1&quot; non è un tempo sul giro: i secondi dopo i minuti arrivano a 59.999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes longer</source>
        <translation>&quot;%1&quot; non è un tempo sul giro: un giro dura di più</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes less than an hour</source>
        <translation>&quot;%1&quot; non è un tempo sul giro: un giro dura meno di un&apos;ora</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of laps: write a whole number from 1 up</source>
        <translation>&quot;%1&quot; non è un numero di giri: scrivi un numero intero da 1 in su</translation>
    </message>
    <message>
        <source>Type the best lap: 15.432 or 1:02.345</source>
        <translation>Scrivi il miglior giro: 15.432 o 1:02.345</translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation>Altro - Questo</translation>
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
        <translation>un numero</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una stringa</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>it would replace the setup file itself</source>
        <translation>sostituirebbe il file di setup stesso</translation>
    </message>
    <message>
        <source>%1%2 is %3, not %4</source>
        <extracomment>%1 says where (&quot;parameter &quot;LF Tire&quot;: &quot;), %2 is a key, %3 and %4 kinds of value (&quot;a string&quot;, &quot;a number&quot;).</extracomment>
        <translation>%1%2 è %3, non %4</translation>
    </message>
    <message>
        <source>parameter %1: </source>
        <translation>parametro %1: </translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>chiave %1 sconosciuta</translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing</source>
        <translation>&quot;value&quot; mancante</translation>
    </message>
    <message>
        <source>the value %1 is not a whole number</source>
        <translation>il valore %1 non è un numero intero</translation>
    </message>
    <message>
        <source>the value %1 is outside what the file can store (%2 to %3)</source>
        <translation>il valore %1 è fuori da quanto il file può memorizzare (da %2 a %3)</translation>
    </message>
    <message>
        <source>&quot;field&quot; is %1, but this parameter is field %2</source>
        <translation>&quot;field&quot; è %1, ma questo parametro è il campo %2</translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is %1, but this parameter has %2</source>
        <translation>&quot;decimals&quot; è %1, ma questo parametro ne ha %2</translation>
    </message>
    <message>
        <source>&quot;real&quot; is %1, but the value %2 is %3</source>
        <translation>&quot;real&quot; è %1, ma il valore %2 corrisponde a %3</translation>
    </message>
    <message>
        <source>each parameter must be an object, not %1</source>
        <translation>ogni parametro deve essere un oggetto, non %1</translation>
    </message>
    <message>
        <source>a parameter&apos;s </source>
        <translation>in un parametro, </translation>
    </message>
    <message>
        <source>a parameter has no &quot;name&quot;</source>
        <translation>un parametro non ha &quot;name&quot;</translation>
    </message>
    <message>
        <source>unknown parameter %1</source>
        <translation>parametro %1 sconosciuto</translation>
    </message>
    <message>
        <source>parameter %1 is given twice</source>
        <translation>parametro %1 indicato due volte</translation>
    </message>
    <message>
        <source>parameter %1 is missing</source>
        <translation>parametro %1 mancante</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; is missing</source>
        <translation>&quot;name_field&quot; mancante</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; holds more than 8 characters or one above U+00FF</source>
        <translation>&quot;name_field&quot; contiene più di 8 caratteri o uno oltre U+00FF</translation>
    </message>
    <message>
        <source>&quot;name_field_hex&quot; is not 8 hex pairs (&quot;41 54 4C ...&quot;)</source>
        <translation>&quot;name_field_hex&quot; non è formato da 8 coppie esadecimali (&quot;41 54 4C ...&quot;)</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; and &quot;name_field_hex&quot; give different name fields</source>
        <translation>&quot;name_field&quot; e &quot;name_field_hex&quot; indicano campi nome diversi</translation>
    </message>
    <message>
        <source>not a JSON setup: %1</source>
        <translation>non è un setup JSON: %1</translation>
    </message>
    <message>
        <source>not a JSON setup: the document is not an object</source>
        <translation>non è un setup JSON: il documento non è un oggetto</translation>
    </message>
    <message>
        <source>&quot;schema&quot; %1 is not one this program reads (it reads %2)</source>
        <translation>&quot;schema&quot; %1 non è tra quelli letti da questo programma (legge %2)</translation>
    </message>
    <message>
        <source>not a JSON setup: &quot;parameters&quot; is missing</source>
        <translation>non è un setup JSON: &quot;parameters&quot; mancante</translation>
    </message>
    <message>
        <source>&quot;comment&quot; is missing</source>
        <translation>&quot;comment&quot; mancante</translation>
    </message>
    <message>
        <source>the setup cannot be stored: %1</source>
        <translation>impossibile memorizzare il setup: %1</translation>
    </message>
    <message>
        <source>too large (a setup&apos;s JSON is at most %1 bytes)</source>
        <translation>troppo grande (il JSON di un setup è al massimo di %1 byte)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>il file è %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>impossibile leggere il file (%1)</translation>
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
        <translation>un valore valido</translation>
    </message>
    <message>
        <source>as expected</source>
        <translation>come previsto</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger as the game expects it</source>
        <translation>un&apos;impostazione Indycar, un campo ignoto o lo stagger come il gioco li prevede</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NON VALIDO</translation>
    </message>
    <message>
        <source>out of range, off its step, or not the track&apos;s spoiler</source>
        <translation>fuori intervallo, fuori passo o non lo spoiler della pista</translation>
    </message>
    <message>
        <source>UNEXPECTED</source>
        <translation>INATTESO</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger the game does not expect</source>
        <translation>un&apos;impostazione Indycar, un campo ignoto o lo stagger come il gioco non li prevede</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A verdict word and its colour&apos;s name: &quot;INVALID (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list: &quot;Front Spoiler&quot; and &quot;Stagger&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Esiti</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 are judged against the track. A value stored in hundredths or thousandths has its real value beside it.</source>
        <extracomment>%1 is the names of the fields judged against the track: &quot;Front Spoiler and Stagger&quot;.</extracomment>
        <translation>%1 sono valutati in base alla pista. Un valore memorizzato in centesimi o millesimi ha accanto il suo valore reale.</translation>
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
        <translation>Campo nome: %1</translation>
    </message>
    <message>
        <source>%1 %2 (default %3)</source>
        <extracomment>A parameter&apos;s name, its real value and the default setup&apos;s: &quot;RF Camber -2.50 (default -2.70)&quot;.</extracomment>
        <translation>%1 %2 (predefinito %3)</translation>
    </message>
    <message>
        <source>Every parameter as in the default setup</source>
        <translation>Tutti i parametri come nel setup predefinito</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Commento: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language as a web page names it: &quot;de&quot;, &quot;pt-BR&quot;.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>%1 - setup sheet</source>
        <extracomment>The sheet&apos;s title: the setup&apos;s name, then what the page is.</extracomment>
        <translation>%1 - scheda setup</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Name field</source>
        <translation>Campo nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Setup code: %1</source>
        <translation>Codice setup: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Miglior giro</translation>
    </message>
    <message>
        <source>Run note</source>
        <translation>Nota dell&apos;uscita</translation>
    </message>
    <message>
        <source>Best lap: %1</source>
        <translation>Miglior giro: %1</translation>
    </message>
    <message>
        <source>Run note: %1</source>
        <translation>Nota dell&apos;uscita: %1</translation>
    </message>
</context>
<context>
    <name>SharingMessages</name>
    <message>
        <source>holds no setup code (a word that begins with %1)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the mark every code begins with.</extracomment>
        <translation>non contiene alcun codice setup (una parola che inizia con %1)</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 characters, fewer than any code has</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is how many characters the code has.</extracomment>
        <translation>contiene un codice setup troncato: %1 caratteri, meno di quanti ne abbia qualsiasi codice</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 of its %2 characters</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contiene un codice setup troncato: %1 dei suoi %2 caratteri</translation>
    </message>
    <message>
        <source>holds a setup code that is damaged: a character in it was changed, added or lost</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contiene un codice setup danneggiato: un suo carattere è stato cambiato, aggiunto o perso</translation>
    </message>
    <message>
        <source>holds a setup code of version %1, and this Gridvane reads version %2 only</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the code&apos;s version, %2 the one this program reads.</extracomment>
        <translation>contiene un codice setup della versione %1, e questo Gridvane legge solo la versione %2</translation>
    </message>
    <message>
        <source>holds a setup code longer than any setup&apos;s (at most %1 characters)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the most characters a code has.</extracomment>
        <translation>contiene un codice setup più lungo di quello di qualsiasi setup (al massimo %1 caratteri)</translation>
    </message>
    <message>
        <source>The text %1.</source>
        <extracomment>%1 is why the text gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>Il testo %1.</translation>
    </message>
    <message>
        <source>Paste Setup</source>
        <translation>Incolla setup</translation>
    </message>
    <message>
        <source>The link %1.</source>
        <extracomment>%1 is why the link gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>Il link %1.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri link</translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation>La pista di un setup viene trovata nel suo percorso tramite la chiave della
pista, non tramite il nome: la prima pista, nell&apos;ordine seguente, la cui chiave
compare in un punto qualsiasi del percorso (il nome di una cartella o quello del
file), senza distinzione tra maiuscole e minuscole.
</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation>Una cartella chiamata &quot;%1&quot; dà %2; una chiamata &quot;%2&quot; non dà alcuna pista.
</translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation>CHIAVE</translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation>Nessuna chiave di pista è presente nel percorso di questo setup.
</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation>aperto</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvato</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>variato</translation>
    </message>
    <message>
        <source>garage</source>
        <translation>garage</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>the version store %1 cannot be used (%2)</source>
        <translation>l&apos;archivio delle versioni %1 non può essere usato (%2)</translation>
    </message>
    <message>
        <source>the version store has no thread to write in (%1)</source>
        <translation>l&apos;archivio delle versioni non ha un thread in cui scrivere (%1)</translation>
    </message>
    <message>
        <source>the comment is cut short</source>
        <translation>il commento è troncato</translation>
    </message>
    <message>
        <source>the version store %1 is locked by another program</source>
        <translation>l&apos;archivio delle versioni %1 è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>the version store %1 may not be written (%2)</source>
        <translation>l&apos;archivio delle versioni %1 non può essere scritto (%2)</translation>
    </message>
    <message>
        <source>the version store %1 is damaged or no version store (%2)</source>
        <translation>l&apos;archivio delle versioni %1 è danneggiato o non è un archivio delle versioni (%2)</translation>
    </message>
    <message>
        <source>the version store %1 cannot grow: the disk is full</source>
        <translation>l&apos;archivio delle versioni %1 non può crescere: il disco è pieno</translation>
    </message>
    <message>
        <source>the version store %1 cannot be opened (%2)</source>
        <translation>impossibile aprire l&apos;archivio delle versioni %1 (%2)</translation>
    </message>
    <message>
        <source>no data folder for the version store (no home folder)</source>
        <translation>nessuna cartella dati per l&apos;archivio delle versioni (nessuna cartella home)</translation>
    </message>
    <message>
        <source>the version store %1 does not exist</source>
        <translation>l&apos;archivio delle versioni %1 non esiste</translation>
    </message>
    <message>
        <source>the version store&apos;s folder for %1 cannot be made (%2)</source>
        <translation>impossibile creare la cartella dell&apos;archivio delle versioni per %1 (%2)</translation>
    </message>
    <message>
        <source>the version store %1 was made by a later Gridvane (schema %2)</source>
        <translation>l&apos;archivio delle versioni %1 è stato creato da un Gridvane più recente (schema %2)</translation>
    </message>
    <message>
        <source>no setup to keep: %1</source>
        <translation>nessun setup da conservare: %1</translation>
    </message>
    <message>
        <source>no setup to keep</source>
        <translation>nessun setup da conservare</translation>
    </message>
    <message>
        <source>the version store is open for reading</source>
        <translation>l&apos;archivio delle versioni è aperto in sola lettura</translation>
    </message>
    <message>
        <source>no version %1 is kept</source>
        <translation>nessuna versione %1 conservata</translation>
    </message>
    <message>
        <source>no setup to look for: %1</source>
        <translation>nessun setup da cercare: %1</translation>
    </message>
    <message>
        <source>no run %1 is kept</source>
        <translation>nessuna uscita %1 è conservata</translation>
    </message>
</context>
<context>
    <name>WindowCaptions</name>
    <message>
        <source>Tires</source>
        <extracomment>The caption over the tire pressure boxes: room for about 6 characters on one line.</extracomment>
        <translation>Ruote</translation>
    </message>
    <message>
        <source>Camber</source>
        <extracomment>The caption over the camber boxes: room for about 7 characters on one line.</extracomment>
        <translation>Camber</translation>
    </message>
    <message>
        <source>Shocks</source>
        <extracomment>The caption over the shock boxes: room for about 7 characters on one line.</extracomment>
        <translation>Amm.</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>The caption over the weight boxes: room for about 7 characters on one line.</extracomment>
        <translation>Pesi</translation>
    </message>
    <message>
        <source>Cross</source>
        <extracomment>The caption of the cross weight box: room for about 6 characters on one line.</extracomment>
        <translation>Diag.</translation>
    </message>
    <message>
        <source>Gears</source>
        <extracomment>The caption over the gear ratio boxes: room for about 7 characters on one line.</extracomment>
        <translation>Marce</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <extracomment>The caption over the tire compound boxes: two lines of about 10 characters each.</extracomment>
        <translation>Mescola gomme</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <extracomment>The caption of the steering lock box: two lines of about 7 characters; no g, p, q or y on the second.</extracomment>
        <translation>Angolo sterzo</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <extracomment>The caption over the spoiler boxes: room for about 7 characters on one line.</extracomment>
        <translation>Spoiler</translation>
    </message>
    <message>
        <source>Stagger</source>
        <extracomment>The caption of the stagger box: room for about 8 characters on one line.</extracomment>
        <translation>Stagger</translation>
    </message>
    <message>
        <source>Fuel</source>
        <extracomment>The caption of the fuel box: room for about 6 characters on one line.</extracomment>
        <translation>Carb.</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <extracomment>The caption over the two unknown boxes: two lines of about 8 characters; no g, p, q or y on the second.</extracomment>
        <translation>Ignoto ???</translation>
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
        <translation>Commenti</translation>
    </message>
</context>
</TS>
