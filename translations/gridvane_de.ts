<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation>Verglichen mit: %1</translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation>%1 (real)</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>Die Versionen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation>Das Label kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation>Vergleich be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>&amp;Unterschiede</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Speichern unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation>&amp;Nächstes Feld</translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation>&amp;Vorheriges Feld</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation>Gridvane verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation>Auf Wert beim Öffnen zurücksetzen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Dieser Wert</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Anderer Wert</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>Ver&amp;lauf...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation>Kein Setup geöffnet: Die Versionen werden angezeigt, sobald ein Setup geöffnet oder gespeichert wird.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>JSON-Dateien (*.json)|*.json|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation>%1 exportieren</translation>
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
        <translation>Garagenordner</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation>Namensfeld</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>No track</source>
        <translation>Keine Strecke</translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation>Alle Strecken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation>Pfade, Namensfelder und Kommentare durchsuchen</translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation>&amp;Ordner wechseln...</translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation>&amp;Nebeneinander vergleichen</translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation>Auf Strecken &amp;kopieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation>Die Setups von %1 werden gelesen</translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation>Lesen abgebrochen: %1 von %2 Setups</translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation>%1 von %2 Setups in %3</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Auf Strecken kopieren</translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation>%1 in die Ordner dieser Strecken kopieren:</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Nur &amp;Unterschiede</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Als &amp;CSV kopieren</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegenüber %2</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>The caption of the value&apos;s edit box: room for about 7 characters on one line.</extracomment>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>The caption of the value in hexadecimal: room for about 4 characters on one line.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation>Dezimalwert</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Hexwert</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Um einen Schritt erhöhen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Um einen Schritt verringern</translation>
    </message>
    <message>
        <source>No printer is installed. Export the setup sheet instead?</source>
        <translation>Es ist kein Drucker installiert. Stattdessen das Setup-Datenblatt exportieren?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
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
        <translation>Aufruf: gridvane [FILE | gridvane:CODE]

Öffnet das Auto-Setup FILE (.stg, .st1) im Gridvane-Fenster oder startet ohne
geöffnetes Setup. Ein gridvane:-Link (Bearbeiten &gt; Setup-Link kopieren) setzt
sein Setup wie Bearbeiten &gt; Setup einfügen in die Felder, ungespeichert; er
schreibt nichts. Das Fenster zeigt die 33 Parameter eines Setups, jeden nach
seinen Regeln eingefärbt, bearbeitet sie einzeln und speichert das Setup Byte
für Byte zurück. gridvane-cli liest, prüft und vergleicht Setups ohne Fenster.

Optionen:
  -h, --help    diese Hilfe anzeigen und beenden
  --version     die Version anzeigen und beenden

Die Standardoptionen von Qt, etwa -platform NAME, werden ebenfalls akzeptiert.
</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Code</source>
        <translation>Setup-&amp;Code kopieren</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Link</source>
        <translation>Setup-&amp;Link kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Setup</source>
        <translation>Setup &amp;einfügen</translation>
    </message>
    <message>
        <source>The run cannot be changed: %1</source>
        <translation>Die Fahrt kann nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>%1 (fastest)</source>
        <translation>%1 (schnellste)</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Eingetragen</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Delete Run</source>
        <translation>Fahrt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Log a Run...</source>
        <translation>Fahrt ein&amp;tragen...</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Fahrt eintragen</translation>
    </message>
    <message>
        <source>&amp;Best lap:</source>
        <translation>&amp;Beste Runde:</translation>
    </message>
    <message>
        <source>15.432 or 1:02.345</source>
        <translation>15.432 oder 1:02.345</translation>
    </message>
    <message>
        <source>&amp;Laps:</source>
        <translation>&amp;Runden:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message>
        <source>first version</source>
        <translation>erste Version</translation>
    </message>
    <message>
        <source>name field changed</source>
        <translation>Namensfeld geändert</translation>
    </message>
    <message>
        <source>comment changed</source>
        <translation>Kommentar geändert</translation>
    </message>
    <message>
        <source>no parameter changed</source>
        <translation>kein Parameter geändert</translation>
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
        <translation>JSON statt Text ausgeben</translation>
    </message>
    <message>
        <source>replace OUT when it exists</source>
        <translation>OUT ersetzen, falls es existiert</translation>
    </message>
    <message>
        <source>a track NAME</source>
        <translation>einen Streckennamen (NAME)</translation>
    </message>
    <message>
        <source>judge against this track (Atlanta, Bristol, Charlotte, ...;
case does not matter)</source>
        <translation>gegen diese Strecke prüfen (Atlanta, Bristol, Charlotte, ...;
Groß-/Kleinschreibung beliebig)</translation>
    </message>
    <message>
        <source>every parameter, also those where all setups agree</source>
        <translation>alle Parameter, auch die, in denen alle Setups gleich sind</translation>
    </message>
    <message>
        <source>only the setups of this track (case does not matter), or
&quot;none&quot; for those whose path names no track</source>
        <translation>nur die Setups dieser Strecke (Groß-/Kleinschreibung
beliebig) oder &quot;none&quot; für die, deren Pfad keine Strecke nennt</translation>
    </message>
    <message>
        <source>a TEXT</source>
        <translation>einen Text (TEXT)</translation>
    </message>
    <message>
        <source>only the setups whose path, name field or comment holds
TEXT (case does not matter)</source>
        <translation>nur die Setups, deren Pfad, Namensfeld oder Kommentar
TEXT enthält (Groß-/Kleinschreibung beliebig)</translation>
    </message>
    <message>
        <source>a COLUMN</source>
        <translation>eine Spalte (COLUMN)</translation>
    </message>
    <message>
        <source>sort by file (the default; case does not matter), track,
name_field, comment, size, modified, red, dark_grey, error
or a field number 0 to 32; equal rows by file</source>
        <translation>nach file sortieren (Vorgabe; Schreibung beliebig), track,
name_field, comment, size, modified, red, dark_grey, error
oder einer Feldnummer 0 bis 32; gleiche Zeilen nach file</translation>
    </message>
    <message>
        <source>sort the other way round: largest, latest or last first</source>
        <translation>umgekehrt sortieren: größte, neueste oder letzte zuerst</translation>
    </message>
    <message>
        <source>a FORMAT</source>
        <translation>ein Format (FORMAT)</translation>
    </message>
    <message>
        <source>an OUT file</source>
        <translation>eine Ausgabedatei (OUT)</translation>
    </message>
    <message>
        <source>write to OUT, a file that does not exist yet</source>
        <translation>in OUT schreiben, eine Datei, die noch nicht existiert</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never FILE itself)</source>
        <translation>OUT ersetzen, falls es existiert (nie FILE selbst)</translation>
    </message>
    <message>
        <source>Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
</source>
        <translation>Zeigt die 33 Parameter eines Setups mit Namen und gespeicherten Werten, das
Namensfeld und den Kommentar. Ein in Hundertsteln oder Tausendsteln
gespeicherter Parameter zeigt auch seinen Realwert: Ein gespeicherter Sturz VR
von -270 ist -2.70.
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
        <translation>Das JSON ist ein Objekt:
  &quot;file&quot;            FILE wie angegeben
  &quot;parameters&quot;      33 Objekte in Feldreihenfolge (0 bis 32), jedes mit
                    &quot;field&quot; (0 bis 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot;
                    (gespeicherte ganze Zahl), &quot;decimals&quot; (0, 2 oder 3) und
                    &quot;real&quot; (der Wert mit seinen Dezimalstellen, bei 0 gleich
                    &quot;value&quot;)
  &quot;name_field&quot;      das 8-Byte-Namensfeld als Text, ohne Null-Bytes am Ende
  &quot;name_field_hex&quot;  dieselben 8 Bytes hexadezimal (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         der Kommentar, jedes Zeilenende ein Zeilenvorschub

Exit-Status: 0 Erfolg; 2, wenn FILE nicht gelesen werden kann.
</translation>
    </message>
    <message>
        <source>Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file&apos;s path as the window finds it, else
none (both are then judged against 0).
</source>
        <translation>Bewertet jedes Feld jedes Setups so, wie das Fenster sein Feld nach dem
Öffnen der Datei einfärbt: Weiß oder Hellgrau ist gut, Rot oder Dunkelgrau
nicht. Frontspoiler und Stagger werden gegen die Strecke geprüft: die mit
--track genannte, sonst die, die das Fenster im Pfad der Datei findet, sonst
keine (beide werden dann gegen 0 geprüft).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
</source>
        <translation>Exit-Status: 0, wenn kein Feld irgendeiner FILE rot oder dunkelgrau wäre;
1, wenn eines es wäre; 2, wenn eine FILE nicht gelesen werden kann oder die
Strecke unbekannt ist (die übrigen Dateien werden trotzdem geprüft).
</translation>
    </message>
    <message>
        <source>Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
</source>
        <translation>Zeigt die Parameter, deren Werte sich zwischen den Setups A und B
unterscheiden, mit beiden Werten und der Differenz B - A (und den Realwerten,
wo der Parameter in Hundertsteln oder Tausendsteln gespeichert ist), und ob
sich die Kommentare unterscheiden.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
</source>
        <translation>Exit-Status: 0, wenn die Setups übereinstimmen; 1, wenn sie sich
unterscheiden; 2, wenn A oder B nicht gelesen werden kann.
</translation>
    </message>
    <message>
        <source>Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup&apos;s value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
</source>
        <translation>Zeigt 2 bis 8 Setups nebeneinander, A als Referenz: für jeden Parameter, in
dem sie sich unterscheiden, den Wert jedes Setups (und seinen Realwert, wo der
Parameter in Hundertsteln oder Tausendsteln gespeichert ist) und nach jedem
Setup außer A seine Differenz zu A (B - A, C - A, ...), dann, ob sich die
Kommentare unterscheiden. Die Dateien heißen A, B, C, ... in der angegebenen
Reihenfolge.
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
        <translation>Das JSON ist ein Objekt:
  &quot;files&quot;    die Dateien wie angegeben, A zuerst
  &quot;rows&quot;     ein Objekt je gezeigtem Parameter, jedes mit &quot;field&quot; (0 bis 32),
             &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (die gespeicherten ganzen
             Zahlen, eine je Datei), &quot;real&quot; (dieselben mit ihren
             Dezimalstellen, oder null bei einem ganzzahlig gespeicherten
             Parameter), &quot;differences&quot; (jeder Wert minus dem von A, 0 für A),
             &quot;real_differences&quot; (dieselben mit Dezimalstellen, oder null) und
             &quot;differs&quot; (ob sich mindestens zwei Dateien unterscheiden)
  &quot;comment&quot;  {&quot;values&quot; (die Kommentare, jedes Zeilenende CR LF),
             &quot;differences&quot; (ob jeder von dem von A abweicht), &quot;differs&quot;}

Exit-Status: 0 Erfolg; 2, wenn eine Datei nicht gelesen werden kann oder
weniger als 2 oder mehr als 8 Dateien angegeben sind.
</translation>
    </message>
    <message>
        <source>Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as &apos;gridvane-cli COMMAND
--help&apos; does. &apos;gridvane-cli help tracks&apos; shows how a setup&apos;s track is found in
its path, with each track&apos;s key.
</source>
        <translation>Zeigt die Hilfe von gridvane-cli oder die Hilfe von COMMAND (dump, check,
diff, compare, list, history, restore, export, import oder help), wie es
&apos;gridvane-cli COMMAND --help&apos; tut. &apos;gridvane-cli help tracks&apos; zeigt, wie die
Strecke eines Setups in seinem Pfad gefunden wird, mit der Kennung jeder
Strecke.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when COMMAND is unknown.
</source>
        <translation>Exit-Status: 0 Erfolg; 2, wenn COMMAND unbekannt ist.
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
        <translation>Listet jede Setup-Datei (ein Name, der auf .stg oder .st1 endet, in beliebiger
Schreibung) in FOLDER und den Ordnern darunter auf, je eine Zeile: die Datei,
ihre Strecke, das Namensfeld, die Bewertung, die Änderungszeit (UTC) und die
erste Zeile des Kommentars, durch Tabulatoren getrennt. Die Strecke ist die,
deren Kennung im Pfad der Datei steht, wie das Fenster sie findet (&quot;-&quot; für
keine; eine Kennung ist nicht immer der Name der Strecke: siehe &apos;gridvane-cli
help tracks&apos;); die Bewertung zählt die Felder, die das Fenster bei dieser
Strecke rot und dunkelgrau färben würde, oder ist die Meldung des Fensters für
eine Datei, die sich nicht als Setup öffnen lässt, gefolgt vom Grund in
Klammern, wie in: Fehler beim Öffnen der Datei! (zu kurz: 11 Bytes von den 144,
die jedes Setup hat). Es wird nichts geschrieben.
</translation>
    </message>
    <message>
        <source>
check --track and list --track take a track&apos;s name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
</source>
        <translation>
check --track und list --track erwarten den Namen einer Strecke, nicht ihre
Kennung (Groß-/Kleinschreibung beliebig); list --track none behält die Setups,
in deren Pfad keine Kennung steht.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
</source>
        <translation>Exit-Status: 0 Erfolg (auch wenn keine Version aufbewahrt ist); 2, wenn der
Versionsspeicher nicht gelesen werden kann.
</translation>
    </message>
    <message>
        <source>Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in &quot;.ST&quot; and one more character. The version&apos;s bytes
are written as they were kept, its name field included.
</source>
        <translation>Schreibt die aufbewahrte Version ID (siehe history) nach den Regeln des
Speicherns in die Setup-Datei OUT: OUT muss auf &quot;.ST&quot; und ein weiteres Zeichen
enden. Die Bytes der Version werden so geschrieben, wie sie aufbewahrt wurden,
ihr Namensfeld eingeschlossen.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existiert, wenn irgendetwas seinen Namen trägt: eine Datei, ein Ordner,
ein symbolischer Link, auch einer, der ins Leere führt. Mit --force wird ein
Link, der ins Leere führt, durch die neue Datei ersetzt: An seinem Ziel wird
keine Datei angelegt.

Exit-Status: 0 Erfolg; 2, wenn keine Version ID aufbewahrt ist, OUT der
Versionsspeicher ist, OUT existiert und --force nicht angegeben ist oder OUT
nicht geschrieben werden kann.
</translation>
    </message>
    <message>
        <source>Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
</source>
        <translation>Schreibt das Setup FILE zum Teilen auf die Standardausgabe oder in OUT. FORMAT:
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existiert, wenn irgendetwas seinen Namen trägt: eine Datei, ein Ordner,
ein symbolischer Link, auch einer, der ins Leere führt. Mit --force wird ein
Link, der ins Leere führt, durch die neue Datei ersetzt: An seinem Ziel wird
keine Datei angelegt.

Exit-Status: 0 Erfolg; 2, wenn FILE nicht gelesen werden kann, OUT gleich FILE
ist, OUT existiert und --force nicht angegeben ist oder OUT nicht geschrieben
werden kann.
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never INPUT itself)</source>
        <translation>OUT ersetzen, falls es existiert (nie INPUT selbst)</translation>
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
        <translation>Aufruf: gridvane-cli COMMAND [ARGUMENTS]

Liest Gridvane-Auto-Setup-Dateien (.stg, .st1) ohne das Fenster.

Befehle:
  dump FILE [--json]            die 33 Parameter, Namensfeld und Kommentar
  check FILE... [--track NAME]  jedes Feld, bewertet nach den Farbregeln des
                                Fensters
  diff A B                      die Parameter, in denen sich zwei Setups
                                unterscheiden
  compare A B [C...] [OPTIONS]  2 bis 8 Setups nebeneinander, jedes gegen A
  list FOLDER [OPTIONS]         jedes Setup eines Ordnerbaums mit Strecke und
                                Bewertung
  history FILE [--json]         die von Gridvane aufbewahrten Versionen eines
                                Setups
  restore ID OUT [--force]      eine aufbewahrte Version als Setup-Datei
  export FILE --format FORMAT [-o OUT]
                                ein Setup als Datenblatt, Chat-Text, Code,
                                JSON oder CSV
  import INPUT OUT [--force]    eine aus JSON oder einem Setup-Code erstellte
                                Setup-Datei
  help [COMMAND]                diese Hilfe oder die Hilfe eines Befehls
  help tracks                   wie die Strecke eines Setups gefunden wird:
                                die Kennung jeder Strecke

Optionen:
  -h, --help    diese Hilfe anzeigen; nach einem Befehl dessen Hilfe
  --version     die Version anzeigen

Namen, Kommentare und Labels aus Dateien und dem Versionsspeicher werden in
Ergebnissen und Meldungen mit ausgeschriebenen Steuerzeichen gezeigt (ESC als
\x1B, U+009B als \u009B; ein Kommentar behält seine Zeilenenden), sodass keines
das Terminal erreicht. Die JSON-Ausgabe maskiert die Zeichen unter U+0020 wie
JSON üblich.

Exit-Status: 0 Erfolg; 1, wenn check ein rotes oder dunkelgraues Feld oder
diff einen Unterschied findet; 2, wenn eine Datei (bei list der Ordner) nicht
gelesen oder geschrieben werden kann, die Argumente falsch sind oder die
Standardausgabe nicht geschrieben werden kann (volle Festplatte): Dann ist er 2
mit einer Meldung, gleich was ein Befehl gefunden hat.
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
        <translation>Schreibt die Setup-Datei OUT aus INPUT, einer Datei oder - für die
Standardeingabe. INPUT ist ein JSON-Setup (der Form von dump --json und
export --format json), wenn sein erstes Zeichen nach Leerraum &quot;{&quot; ist (oder es
leer ist); das Namensfeld von OUT ist dann das des JSON. Jeder Wert wird
geprüft, wie es die Eingabe im Fenster täte: eine ganze Zahl, die die Datei
speichern kann. Jedes Zeilenende des Kommentars (ein Zeilenvorschub, ein
Wagenrücklauf oder beide, wie Windows sie schreibt) ist ein Zeilenende, wie im
Kommentarfeld. Jedes andere INPUT ist ein Text, der einen Setup-Code enthält
(export --format code oder text, Bearbeiten &gt; Setup-Code kopieren, ein
gridvane:-Link), etwa eine gespeicherte Chat-Nachricht: Das letzte Wort darin,
das mit GV und einer Ziffer beginnt, ist der Code. OUT ist dann das Setup des
Codes Byte für Byte, sein Namensfeld jenes, das beim Speichern unter OUT
geschrieben wird. Ein INPUT, das kein Setup ergibt (kein gültiges JSON-Setup;
kein Code oder einer, der abgeschnitten, beschädigt, von unbekannter Version
oder zu lang ist), erhält eine Meldung, die den Grund nennt, und keine Datei;
eines mit mehr als 1048576 Bytes (1 MiB, weit mehr als jedes Setup) wird
ungelesen abgewiesen.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when INPUT gives no setup, OUT is INPUT, OUT
exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existiert, wenn irgendetwas seinen Namen trägt: eine Datei, ein Ordner,
ein symbolischer Link, auch einer, der ins Leere führt. Mit --force wird ein
Link, der ins Leere führt, durch die neue Datei ersetzt: An seinem Ziel wird
keine Datei angelegt.

Exit-Status: 0 Erfolg; 2, wenn INPUT kein Setup ergibt, OUT gleich INPUT
ist, OUT existiert und --force nicht angegeben ist oder OUT nicht geschrieben
werden kann.
</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} with &quot;source&quot; one of
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, and &quot;best_ms&quot;
null without runs</source>
        <translation>JSON statt Text ausgeben:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]}, wobei &quot;source&quot; eines von
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot; ist und &quot;best_ms&quot;
ohne Fahrten null</translation>
    </message>
    <message>
        <source>a lap TIME</source>
        <translation>eine Rundenzeit (TIME)</translation>
    </message>
    <message>
        <source>the best lap: 15.432 (seconds) or 1:02.345</source>
        <translation>die beste Runde: 15.432 (Sekunden) oder 1:02.345</translation>
    </message>
    <message>
        <source>a number of laps N</source>
        <translation>eine Rundenzahl (N)</translation>
    </message>
    <message>
        <source>how many laps were driven, from 1 up</source>
        <translation>wie viele Runden gefahren wurden, ab 1</translation>
    </message>
    <message>
        <source>a note TEXT</source>
        <translation>eine Notiz (TEXT)</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>eine Notiz</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} with &quot;laps&quot; null when not told</source>
        <translation>JSON statt Text ausgeben:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]}, wobei &quot;laps&quot; null ist, wenn nicht angegeben</translation>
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
        <translation>Das JSON ist ein Objekt:
  &quot;folder&quot;  FOLDER wie angegeben
  &quot;rows&quot;    ein Objekt je Setup, jedes mit &quot;file&quot; (ab FOLDER, &quot;/&quot; zwischen
            Ordnern), &quot;track&quot; (der Name der Strecke oder null),
            &quot;name_field&quot;, &quot;comment&quot; (seine erste Zeile), &quot;size&quot; (Bytes),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null oder die Meldung des Fensters, wenn die Datei
            nicht geöffnet werden kann), &quot;reason&quot; (null oder warum nicht:
            {&quot;kind&quot;, &quot;text&quot;}, &quot;kind&quot; eines von &quot;missing&quot;, &quot;empty&quot;,
            &quot;too_short&quot;, &quot;not_a_regular_file&quot;, &quot;no_permission&quot;,
            &quot;link_loop&quot;, &quot;not_a_setup&quot;, &quot;other&quot;) und &quot;values&quot; (die 33
            gespeicherten ganzen Zahlen nach Feld); wo ein Versionsspeicher
            geführt wird, auch &quot;best_ms&quot; (die beste eingetragene Runde des
            Setups, null wenn keine)

Bei Sortierung nach name_field, comment, red, dark_grey oder einem Feld kommen
die Setups, die nicht gelesen werden können, zuletzt, auch mit --desc: Sie
enthalten nichts, wonach sich sortieren ließe.

Jeder Ordner unter FOLDER wird durchsucht, egal wie tief; ein verlinkter Ordner
wird nur einmal durchsucht, sodass eine Link-Schleife endet. Ein Setup, dessen
Pfad länger ist, als das System zulässt (4.096 Bytes unter Linux, 260 Zeichen
unter Windows), wird mit seinem Fehler und dem Grund des Systems aufgeführt;
ein Ordner, dessen Pfad zum Auflisten zu lang ist, wird auf der
Standardfehlerausgabe genannt, ebenso jeder Ordner, der nicht lesbar ist.

Exit-Status: 0, auch wenn einige Setups nicht gelesen werden können (jedes wird
mit seinem Fehler aufgeführt); 2, wenn FOLDER nicht gelesen werden kann oder
die Strecke oder Spalte unbekannt ist. Ein Ordner in FOLDER, der nicht gelesen
werden kann, wird auf der Standardfehlerausgabe genannt.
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
        <translation>Listet die Versionen des Setups FILE auf, die Gridvane aufbewahrt hat, die
neueste zuerst: jede mit ihrer ID, ihrer Zeit (UTC), ihrer Herkunft (geöffnet,
gespeichert, von einem anderen Programm geändert, in der Garage gesehen), was
sich gegenüber der Version davor geändert hat, und ihrem Label. FILE muss nicht
mehr existieren. Die Versionen werden aus dem Versionsspeicher im Datenordner
gelesen ($GRIDVANE_DATA_DIR, sonst $XDG_DATA_HOME/gridvane, sonst
~/.local/share/gridvane); von den Befehlen von gridvane-cli fügt
ihm nur log-run etwas hinzu.

Eine Version mit eingetragenen Fahrten (siehe log-run) zeigt ihre beste Runde
und deren Anzahl; die schnellste Version des Setups ist mit &quot;schnellste&quot;
markiert.

Jede Version mit einem Label oder einer Fahrt wird aufbewahrt; von den übrigen
behält jedes Setup seine neuesten 10000. Sobald ältere verworfen wurden, nennt
eine letzte Zeile deren Anzahl (&quot;Ältere Versionen wurden verworfen: 12&quot;); mit
--json enthält &quot;let_go&quot; die Zahl (0, wenn keine).
</translation>
    </message>
    <message>
        <source>Logs a run of the setup at FILE in the diary of the version store: its
best lap, and optionally how many laps were driven and a note. The run
belongs to the version FILE holds now, which is kept first when the store
does not have it as the setup&apos;s latest. A version with runs is never let go.
</source>
        <translation>Trägt eine Fahrt des Setups FILE in das Fahrtenbuch des Versionsspeichers ein:
ihre beste Runde und wahlweise, wie viele Runden gefahren wurden, und eine
Notiz. Die Fahrt gehört zu der Version, die FILE jetzt enthält; sie wird
zuerst aufbewahrt, wenn der Speicher sie nicht als neueste des Setups hat.
Eine Version mit Fahrten wird nie verworfen.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when TIME is no lap time or N no number of laps
(nothing is written), FILE cannot be read, or the version store cannot be
written.
</source>
        <translation>Exit-Status: 0 Erfolg; 2, wenn TIME keine Rundenzeit oder N keine Rundenzahl
ist (dann wird nichts geschrieben), FILE nicht gelesen oder der
Versionsspeicher nicht geschrieben werden kann.
</translation>
    </message>
    <message>
        <source>Lists the runs logged for the versions of the setup at FILE, newest first:
each with its version&apos;s ID (see history), when it was logged (UTC), the best
lap as racers write it, the laps driven and the note. FILE need not exist
any more. The runs are read from the version store, never written.
</source>
        <translation>Listet die Fahrten auf, die für die Versionen des Setups FILE eingetragen
wurden, die neueste zuerst: jede mit der ID ihrer Version (siehe history),
wann sie eingetragen wurde (UTC), der besten Runde, wie Rennfahrer sie
schreiben, den gefahrenen Runden und der Notiz. FILE muss nicht mehr
existieren. Die Fahrten werden aus dem Versionsspeicher gelesen, nie
geschrieben.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no run is logged); 2 when the version
store cannot be read.
</source>
        <translation>Exit-Status: 0 Erfolg (auch wenn keine Fahrt eingetragen ist); 2, wenn der
Versionsspeicher nicht gelesen werden kann.
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>dump takes exactly one FILE</source>
        <translation>dump erwartet genau eine Datei (FILE)</translation>
    </message>
    <message>
        <source>check takes at least one FILE</source>
        <translation>check erwartet mindestens eine Datei (FILE)</translation>
    </message>
    <message>
        <source>diff takes exactly two FILEs, A and B</source>
        <translation>diff erwartet genau zwei Dateien, A und B</translation>
    </message>
    <message>
        <source>compare takes 2 to 8 FILEs</source>
        <translation>compare erwartet 2 bis 8 Dateien</translation>
    </message>
    <message>
        <source>list takes exactly one FOLDER</source>
        <translation>list erwartet genau einen Ordner (FOLDER)</translation>
    </message>
    <message>
        <source>history takes exactly one FILE</source>
        <translation>history erwartet genau eine Datei (FILE)</translation>
    </message>
    <message>
        <source>restore takes a version ID and an OUT file</source>
        <translation>restore erwartet eine Versions-ID und eine Ausgabedatei (OUT)</translation>
    </message>
    <message>
        <source>export takes exactly one FILE</source>
        <translation>export erwartet genau eine Datei (FILE)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>unbekannte Option &apos;%1&apos; für %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, %2 what it takes (&quot;a track NAME&quot;).</extracomment>
        <translation>%1 erwartet %2</translation>
    </message>
    <message>
        <source>%1 needs %2 %3</source>
        <extracomment>%1 is a command, %2 its option, %3 the option&apos;s values (&quot;sheet, text, json or csv&quot;).</extracomment>
        <translation>%1 erwartet %2 %3</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <extracomment>%1 is the option&apos;s value in lower case (&quot;format&quot; of --format FORMAT), %2 what was given, %3 the values it may be.</extracomment>
        <translation>unbekannter Wert &apos;%2&apos; für %1 (%3)</translation>
    </message>
    <message>
        <source>unknown track &apos;%1&apos;; the tracks are: %2</source>
        <translation>unbekannte Strecke &apos;%1&apos;; die Strecken sind: %2</translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos; for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and the field numbers 0 to 32</source>
        <translation>unbekannte Spalte &apos;%1&apos; für --sort; die Spalten sind file, track, name_field, comment, size, modified, red, dark_grey, error und die Feldnummern 0 bis 32</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>die Datei existiert; zum Ersetzen --force angeben</translation>
    </message>
    <message>
        <source>is the setup being exported; write to another file</source>
        <translation>ist das zu exportierende Setup; in eine andere Datei schreiben</translation>
    </message>
    <message>
        <source>is the JSON being imported; write to another file</source>
        <translation>ist das zu importierende JSON; in eine andere Datei schreiben</translation>
    </message>
    <message>
        <source>is the version store; write to another file</source>
        <translation>ist der Versionsspeicher; in eine andere Datei schreiben</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>no track (front spoiler and stagger are judged against 0)</source>
        <translation>keine Strecke (Frontspoiler und Stagger werden gegen 0 geprüft)</translation>
    </message>
    <message>
        <source>track %1 (from --track)</source>
        <translation>Strecke %1 (aus --track)</translation>
    </message>
    <message>
        <source>track %1 (from the path)</source>
        <translation>Strecke %1 (aus dem Pfad)</translation>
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
            <numerusform>%n Feld rot oder dunkelgrau: %1</numerusform>
            <numerusform>%n Felder rot oder dunkelgrau: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No parameter differs</source>
        <translation>Kein Parameter unterscheidet sich</translation>
    </message>
    <message>
        <source>Comments differ from A: %1</source>
        <extracomment>%1 is the letters of the setups whose comments differ, such as &quot;B D&quot;.</extracomment>
        <translation>Kommentare weichen von A ab: %1</translation>
    </message>
    <message>
        <source>Versions of %1, newest first:</source>
        <translation>Versionen von %1, neueste zuerst:</translation>
    </message>
    <message>
        <source>No versions kept for %1</source>
        <translation>Keine Versionen von %1 aufbewahrt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version ID (a number that history shows)</source>
        <translation>&apos;%1&apos; ist keine Versions-ID (eine Zahl, die history anzeigt)</translation>
    </message>
    <message>
        <source>version %1 holds no setup (%2); nothing was written</source>
        <translation>Version %1 enthält kein Setup (%2); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>ist %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of words: &quot;sheet, text, json&quot; and &quot;csv&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>import takes an INPUT (a JSON setup, a text holding a setup code, or -) and an OUT file</source>
        <translation>import erwartet ein INPUT (ein JSON-Setup, einen Text mit einem Setup-Code oder -) und eine Ausgabedatei (OUT)</translation>
    </message>
    <message>
        <source>log-run takes exactly one FILE</source>
        <translation>log-run erwartet genau eine Datei (FILE)</translation>
    </message>
    <message>
        <source>runs takes exactly one FILE</source>
        <translation>runs erwartet genau eine Datei (FILE)</translation>
    </message>
    <message numerus="yes">
        <source>best %1, %n runs</source>
        <comment>best %1, %n run</comment>
        <extracomment>After a version&apos;s line: its best lap (%1) and how many runs were logged for it.</extracomment>
        <translation>
            <numerusform>beste %1, %n Fahrt</numerusform>
            <numerusform>beste %1, %n Fahrten</numerusform>
        </translation>
    </message>
    <message>
        <source>fastest</source>
        <extracomment>After the line of the setup&apos;s fastest version, as a version with runs is marked.</extracomment>
        <translation>schnellste</translation>
    </message>
    <message>
        <source>Logged %1 for version %2 of %3</source>
        <extracomment>%1 is the best lap logged, %2 the version&apos;s ID, %3 the setup file.</extracomment>
        <translation>%1 für Version %2 von %3 eingetragen</translation>
    </message>
    <message>
        <source>Runs of %1, newest first:</source>
        <translation>Fahrten von %1, neueste zuerst:</translation>
    </message>
    <message>
        <source>No runs logged for %1</source>
        <translation>Keine Fahrten für %1 eingetragen</translation>
    </message>
    <message numerus="yes">
        <source>%n laps</source>
        <comment>%n lap</comment>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>real %1 -&gt; %2, %3</source>
        <extracomment>The real values of A and B, then B - A: &quot;real -2.70 -&gt; -2.50, +0.20&quot;.</extracomment>
        <translation>real %1 -&gt; %2, %3</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>real %1</source>
        <translation>real %1</translation>
    </message>
    <message>
        <source>Name field: %1  (%2)</source>
        <translation>Namensfeld: %1  (%2)</translation>
    </message>
    <message>
        <source>Comment: none</source>
        <translation>Kommentar: keiner</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Setup-Datenblatt</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation>HTML-Dateien (*.html)|*.html</translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation>Chat-Text</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation>JSON-Dateien (*.json)|*.json</translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation>das JSON von dump --json mit &quot;schema&quot;: 1 (import liest es)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation>parameter, stored value, real value; dann die Strecke, das
Namensfeld und der Kommentar</translation>
    </message>
    <message>
        <source>Setup Code</source>
        <translation>Setup-Code</translation>
    </message>
    <message>
        <source>the setup code: one line of letters and digits that carries the
33 values, the name field and the comment (import reads it back)</source>
        <translation>der Setup-Code: eine Zeile aus Buchstaben und Ziffern, die die
33 Werte, das Namensfeld und den Kommentar trägt (import liest ihn wieder ein)</translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields, the best lap and latest note of the version&apos;s runs (when
it was driven) and the comment; it prints from a browser</source>
        <translation>ein Setup-Datenblatt: eine HTML-Seite, gruppiert wie die Felder des
Fensters, jeder Wert mit seinem Realwert, der Farbe, die das Fenster
ihm gibt, und dieser Bewertung in einem Wort; die Strecke (aus dem Pfad
von FILE), das Namensfeld, das heutige Datum (UTC), die Anzahl roter
und dunkelgrauer Felder, die beste Runde und die letzte Notiz der
Fahrten der Version (wenn sie gefahren wurde) und der Kommentar;
druckbar aus einem Browser</translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, the
best lap and latest note of a version driven, each parameter that
differs from the default setup, in real units, and the comment;
last the setup code</source>
        <translation>ein paar Zeilen für einen Chat: die Strecke, der Name, das Namensfeld,
die beste Runde und die letzte Notiz einer gefahrenen Version, jeder vom
Standard-Setup abweichende Parameter in realen Einheiten und der
Kommentar; zuletzt der Setup-Code</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>Camber</source>
        <translation>Sturz</translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation>Dämpfer</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Unbekannt ???</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation>Spoiler</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Lenkeinschlag</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation>Reifenmischung</translation>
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
        <translation>Reifen VL</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Reifen VR</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Reifen HL</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Reifen HR</translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation>Sturz VL     (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation>Sturz VR     (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation>Sturz HL                 Indycar-Einstellung</translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation>Sturz HR                 Indycar-Einstellung</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Dämpfer VL</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Dämpfer VR</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Dämpfer HL</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Dämpfer HR</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Gewicht hinten</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Gewicht links</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Kreuzgewicht</translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation>1. Gang      (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation>2. Gang      (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation>3. Gang      (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation>4. Gang      (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation>5. Gang                  Indycar-Einstellung</translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation>6. Gang                  Indycar-Einstellung</translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation>Ladedruck                Indycar-Einstellung</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Unbekannt 1</translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation>Frontspoiler (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation>Heckspoiler (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Lenkeinschlag</translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation>Benzin       (2 Dezimalstellen ausgeblendet)</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Unbekannt 2</translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation>Mischung VL              Indycar-Einstellung</translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation>Mischung VR              Indycar-Einstellung</translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation>Mischung HL              Indycar-Einstellung</translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation>Mischung HR              Indycar-Einstellung</translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation>Stagger      (3 Dezimalstellen ausgeblendet)</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation>Reifen VL</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Reifen VR</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Reifen HL</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Reifen HR</translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation>Sturz VL</translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation>Sturz VR</translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation>Sturz HL</translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation>Sturz HR</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Dämpfer VL</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Dämpfer VR</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Dämpfer HL</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Dämpfer HR</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Gewicht hinten</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Gewicht links</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Kreuzgewicht</translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation>1. Gang</translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation>2. Gang</translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation>3. Gang</translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation>4. Gang</translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation>5. Gang</translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation>6. Gang</translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation>Ladedruck</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Unbekannt 1</translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation>Frontspoiler</translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation>Heckspoiler</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Lenkeinschlag</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Unbekannt 2</translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation>Mischung VL</translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation>Mischung VR</translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation>Mischung HL</translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation>Mischung HR</translation>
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
        <translation>Fehler beim Öffnen der Datei!</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation>Die Datei muss auf .ST* enden  !</translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation>Fehler in der Dateiendung</translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation>Fehler im Dateinamen!</translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation>Fehler: kein langer Dateiname</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation>Streckenname nicht gefunden!  Bitte den Streckennamen oben links festlegen!</translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation>Unbekannte Strecke</translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation>Fehler beim Streckentest%1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation>Die Setup-Datei wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation>Die Setup-Datei wurde von einem anderen Programm gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation>Die Setup-Datei wurde seit dem Öffnen von einem anderen Programm geändert. Ersetzen?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation>Das Setup kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation>Das Setup kann nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation>Bereich: %1 bis %2</translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation>Bereich: %1 bis %2 (%3 bis %4)</translation>
    </message>
    <message>
        <source>Step: %1</source>
        <translation>Schrittweite: %1</translation>
    </message>
    <message>
        <source>Step: %1 (%2)</source>
        <translation>Schrittweite: %1 (%2)</translation>
    </message>
    <message>
        <source>Real value: %1</source>
        <translation>Realwert: %1</translation>
    </message>
    <message>
        <source>%1 (real %2)</source>
        <translation>%1 (real %2)</translation>
    </message>
    <message>
        <source>Opened value: %1</source>
        <translation>Wert beim Öffnen: %1</translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation>Geändert um: %1</translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation>Vergleichswert: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Differenz: %1</translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation>Wert %1, %2</translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation>; Wert beim Öffnen %1</translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation>; Vergleichswert %1</translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>STG-Dateien (*.stg)|*.stg|Alle Dateien (*.*)|*.*|St1-Dateien (*.st1)|*.st1</translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation>|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation>Kommentare unterscheiden sich</translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation>Kommentare sind gleich</translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation>Gegen den Wert der Strecke geprüft, nicht gegen den Bereich</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Error in saving file!</source>
        <translation>Fehler beim Speichern der Datei!</translation>
    </message>
    <message>
        <source>Error in saving file! %1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Fehler beim Speichern der Datei! %1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it and lose your changes?</source>
        <translation>Die Setup-Datei wurde von einem anderen Programm geändert. Neu laden und Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation>Das Setup hat ungespeicherte Änderungen. Das andere Setup öffnen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes to the setup before closing?</source>
        <translation>Änderungen am Setup vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <extracomment>%1 is the setup&apos;s file name.</extracomment>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Save them first, so that the run belongs to what was driven? No logs the run for the setup as last saved.</source>
        <translation>Das Setup hat ungespeicherte Änderungen. Zuerst speichern, damit die Fahrt zu dem gehört, was gefahren wurde? Mit Nein wird die Fahrt für das zuletzt gespeicherte Setup eingetragen.</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Fahrt eintragen</translation>
    </message>
    <message>
        <source>Open or save the setup first: a run is logged for a version of a setup file.</source>
        <translation>Öffnen oder speichern Sie das Setup zuerst: Eine Fahrt wird für eine Version einer Setup-Datei eingetragen.</translation>
    </message>
    <message>
        <source>The run was not logged: %1</source>
        <extracomment>%1 is why: the version store&apos;s message.</extracomment>
        <translation>Die Fahrt wurde nicht eingetragen: %1</translation>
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
        <translation>Auf Strecken kopieren</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation>%1 konnte nicht als Setup gelesen werden und kann daher nicht verglichen werden.</translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation>Nebeneinander vergleichen</translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation>Diese Datei existiert bereits:
</translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation>Diese Dateien existieren bereits:
</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Alle ersetzen?</translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation>Das Setup konnte nicht kopiert werden nach:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields. Keep the &quot;, &quot; between the two: the Garage colours each part.</extracomment>
        <translation>%1 rot, %2 dunkelgrau</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation>ein Link auf eine fehlende Datei</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation>keine Leseberechtigung</translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation>eine Link-Schleife</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation>zu kurz: %1 Bytes von den %2, die jedes Setup hat</translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation>kein Setup: seine Kommentarlänge liegt außerhalb von 0 bis %1</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation>zu kurz: %1 Bytes von den %2, die seine Kommentarlänge verlangt</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read</source>
        <comment>%n folder could not be read</comment>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>History is off: %1</source>
        <translation>Verlauf deaktiviert: %1</translation>
    </message>
    <message>
        <source>Older versions were let go: %1</source>
        <extracomment>%1 is how many older versions of the setup were let go.</extracomment>
        <translation>Ältere Versionen wurden verworfen: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: write 15.432 or 1:02.345</source>
        <extracomment>%1 is what was typed for the best lap; the examples are the lap times it takes.</extracomment>
        <translation>&quot;%1&quot; ist keine Rundenzeit: Schreiben Sie 15.432 oder 1:02.345</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: the seconds after the minutes run to 59.999</source>
        <translation>&quot;%1&quot; ist keine Rundenzeit: Die Sekunden nach den Minuten reichen bis 59.999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes longer</source>
        <translation>&quot;%1&quot; ist keine Rundenzeit: Eine Runde dauert länger</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes less than an hour</source>
        <translation>&quot;%1&quot; ist keine Rundenzeit: Eine Runde dauert weniger als eine Stunde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of laps: write a whole number from 1 up</source>
        <translation>&quot;%1&quot; ist keine Rundenzahl: Schreiben Sie eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>Type the best lap: 15.432 or 1:02.345</source>
        <translation>Geben Sie die beste Runde ein: 15.432 oder 1:02.345</translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation>Anderer - Dieser</translation>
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
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>it would replace the setup file itself</source>
        <translation>es würde die Setup-Datei selbst ersetzen</translation>
    </message>
    <message>
        <source>%1%2 is %3, not %4</source>
        <extracomment>%1 says where (&quot;parameter &quot;LF Tire&quot;: &quot;), %2 is a key, %3 and %4 kinds of value (&quot;a string&quot;, &quot;a number&quot;).</extracomment>
        <translation>%1%2 ist %3, nicht %4</translation>
    </message>
    <message>
        <source>parameter %1: </source>
        <translation>Parameter %1: </translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing</source>
        <translation>&quot;value&quot; fehlt</translation>
    </message>
    <message>
        <source>the value %1 is not a whole number</source>
        <translation>der Wert %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the value %1 is outside what the file can store (%2 to %3)</source>
        <translation>der Wert %1 liegt außerhalb dessen, was die Datei speichern kann (%2 bis %3)</translation>
    </message>
    <message>
        <source>&quot;field&quot; is %1, but this parameter is field %2</source>
        <translation>&quot;field&quot; ist %1, aber dieser Parameter ist Feld %2</translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is %1, but this parameter has %2</source>
        <translation>&quot;decimals&quot; ist %1, aber dieser Parameter hat %2</translation>
    </message>
    <message>
        <source>&quot;real&quot; is %1, but the value %2 is %3</source>
        <translation>&quot;real&quot; ist %1, aber der Wert %2 ergibt %3</translation>
    </message>
    <message>
        <source>each parameter must be an object, not %1</source>
        <translation>jeder Parameter muss ein Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>a parameter&apos;s </source>
        <translation>bei einem Parameter: </translation>
    </message>
    <message>
        <source>a parameter has no &quot;name&quot;</source>
        <translation>ein Parameter hat keinen &quot;name&quot;</translation>
    </message>
    <message>
        <source>unknown parameter %1</source>
        <translation>unbekannter Parameter %1</translation>
    </message>
    <message>
        <source>parameter %1 is given twice</source>
        <translation>Parameter %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>parameter %1 is missing</source>
        <translation>Parameter %1 fehlt</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; is missing</source>
        <translation>&quot;name_field&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; holds more than 8 characters or one above U+00FF</source>
        <translation>&quot;name_field&quot; enthält mehr als 8 Zeichen oder eines über U+00FF</translation>
    </message>
    <message>
        <source>&quot;name_field_hex&quot; is not 8 hex pairs (&quot;41 54 4C ...&quot;)</source>
        <translation>&quot;name_field_hex&quot; besteht nicht aus 8 Hex-Paaren (&quot;41 54 4C ...&quot;)</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; and &quot;name_field_hex&quot; give different name fields</source>
        <translation>&quot;name_field&quot; und &quot;name_field_hex&quot; ergeben verschiedene Namensfelder</translation>
    </message>
    <message>
        <source>not a JSON setup: %1</source>
        <translation>kein JSON-Setup: %1</translation>
    </message>
    <message>
        <source>not a JSON setup: the document is not an object</source>
        <translation>kein JSON-Setup: Das Dokument ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;schema&quot; %1 is not one this program reads (it reads %2)</source>
        <translation>&quot;schema&quot; %1 ist keines, das dieses Programm liest (es liest %2)</translation>
    </message>
    <message>
        <source>not a JSON setup: &quot;parameters&quot; is missing</source>
        <translation>kein JSON-Setup: &quot;parameters&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;comment&quot; is missing</source>
        <translation>&quot;comment&quot; fehlt</translation>
    </message>
    <message>
        <source>the setup cannot be stored: %1</source>
        <translation>das Setup kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>too large (a setup&apos;s JSON is at most %1 bytes)</source>
        <translation>zu groß (das JSON eines Setups hat höchstens %1 Bytes)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>die Datei ist %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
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
        <translation>ein gültiger Wert</translation>
    </message>
    <message>
        <source>as expected</source>
        <translation>wie erwartet</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger as the game expects it</source>
        <translation>eine Indycar-Einstellung, ein unbekanntes Feld oder Stagger, wie vom Spiel erwartet</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>UNGÜLTIG</translation>
    </message>
    <message>
        <source>out of range, off its step, or not the track&apos;s spoiler</source>
        <translation>außerhalb des Bereichs, nicht im Schrittraster oder nicht der Spoiler der Strecke</translation>
    </message>
    <message>
        <source>UNEXPECTED</source>
        <translation>UNERWARTET</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger the game does not expect</source>
        <translation>eine Indycar-Einstellung, ein unbekanntes Feld oder Stagger, nicht wie vom Spiel erwartet</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A verdict word and its colour&apos;s name: &quot;INVALID (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list: &quot;Front Spoiler&quot; and &quot;Stagger&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 are judged against the track. A value stored in hundredths or thousandths has its real value beside it.</source>
        <extracomment>%1 is the names of the fields judged against the track: &quot;Front Spoiler and Stagger&quot;.</extracomment>
        <translation>%1 werden gegen die Strecke geprüft. Neben einem in Hundertsteln oder Tausendsteln gespeicherten Wert steht sein Realwert.</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Strecke: %1</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Setup: %1</translation>
    </message>
    <message>
        <source>Name field: %1</source>
        <translation>Namensfeld: %1</translation>
    </message>
    <message>
        <source>%1 %2 (default %3)</source>
        <extracomment>A parameter&apos;s name, its real value and the default setup&apos;s: &quot;RF Camber -2.50 (default -2.70)&quot;.</extracomment>
        <translation>%1 %2 (Standard %3)</translation>
    </message>
    <message>
        <source>Every parameter as in the default setup</source>
        <translation>Alle Parameter wie im Standard-Setup</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language as a web page names it: &quot;de&quot;, &quot;pt-BR&quot;.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 - setup sheet</source>
        <extracomment>The sheet&apos;s title: the setup&apos;s name, then what the page is.</extracomment>
        <translation>%1 - Setup-Datenblatt</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Name field</source>
        <translation>Namensfeld</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Setup code: %1</source>
        <translation>Setup-Code: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Run note</source>
        <translation>Notiz zur Fahrt</translation>
    </message>
    <message>
        <source>Best lap: %1</source>
        <translation>Beste Runde: %1</translation>
    </message>
    <message>
        <source>Run note: %1</source>
        <translation>Notiz zur Fahrt: %1</translation>
    </message>
</context>
<context>
    <name>SharingMessages</name>
    <message>
        <source>holds no setup code (a word that begins with %1)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the mark every code begins with.</extracomment>
        <translation>enthält keinen Setup-Code (ein Wort, das mit %1 beginnt)</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 characters, fewer than any code has</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is how many characters the code has.</extracomment>
        <translation>enthält einen abgeschnittenen Setup-Code: %1 Zeichen, weniger als jeder Code hat</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 of its %2 characters</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>enthält einen abgeschnittenen Setup-Code: %1 von seinen %2 Zeichen</translation>
    </message>
    <message>
        <source>holds a setup code that is damaged: a character in it was changed, added or lost</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>enthält einen beschädigten Setup-Code: Ein Zeichen darin wurde geändert, hinzugefügt oder ist verloren gegangen</translation>
    </message>
    <message>
        <source>holds a setup code of version %1, and this Gridvane reads version %2 only</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the code&apos;s version, %2 the one this program reads.</extracomment>
        <translation>enthält einen Setup-Code der Version %1, aber diese Gridvane-Version liest nur Version %2</translation>
    </message>
    <message>
        <source>holds a setup code longer than any setup&apos;s (at most %1 characters)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the most characters a code has.</extracomment>
        <translation>enthält einen Setup-Code, der länger ist als der jedes Setups (höchstens %1 Zeichen)</translation>
    </message>
    <message>
        <source>The text %1.</source>
        <extracomment>%1 is why the text gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>Der Text %1.</translation>
    </message>
    <message>
        <source>Paste Setup</source>
        <translation>Setup einfügen</translation>
    </message>
    <message>
        <source>The link %1.</source>
        <extracomment>%1 is why the link gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>Der Link %1.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation>Die Strecke eines Setups wird in seinem Pfad über die Kennung der Strecke
gefunden, nicht über ihren Namen: die erste Strecke in der folgenden
Reihenfolge, deren Kennung irgendwo im Pfad vorkommt (im Namen eines Ordners
oder der Datei), in beliebiger Schreibung.
</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation>Ein Ordner namens &quot;%1&quot; ergibt %2; einer namens &quot;%2&quot; ergibt keine.
</translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation>KENNUNG</translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation>STRECKE</translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation>Im Pfad dieses Setups steht keine Streckenkennung.
</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation>geöffnet</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>garage</source>
        <translation>Garage</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>the version store %1 cannot be used (%2)</source>
        <translation>der Versionsspeicher %1 kann nicht verwendet werden (%2)</translation>
    </message>
    <message>
        <source>the version store has no thread to write in (%1)</source>
        <translation>der Versionsspeicher hat keinen Thread zum Schreiben (%1)</translation>
    </message>
    <message>
        <source>the comment is cut short</source>
        <translation>der Kommentar ist abgeschnitten</translation>
    </message>
    <message>
        <source>the version store %1 is locked by another program</source>
        <translation>der Versionsspeicher %1 ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>the version store %1 may not be written (%2)</source>
        <translation>der Versionsspeicher %1 darf nicht beschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the version store %1 is damaged or no version store (%2)</source>
        <translation>der Versionsspeicher %1 ist beschädigt oder kein Versionsspeicher (%2)</translation>
    </message>
    <message>
        <source>the version store %1 cannot grow: the disk is full</source>
        <translation>der Versionsspeicher %1 kann nicht wachsen: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the version store %1 cannot be opened (%2)</source>
        <translation>der Versionsspeicher %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>no data folder for the version store (no home folder)</source>
        <translation>kein Datenordner für den Versionsspeicher (kein Home-Verzeichnis)</translation>
    </message>
    <message>
        <source>the version store %1 does not exist</source>
        <translation>der Versionsspeicher %1 existiert nicht</translation>
    </message>
    <message>
        <source>the version store&apos;s folder for %1 cannot be made (%2)</source>
        <translation>der Ordner des Versionsspeichers für %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the version store %1 was made by a later Gridvane (schema %2)</source>
        <translation>der Versionsspeicher %1 wurde von einer neueren Gridvane-Version angelegt (Schema %2)</translation>
    </message>
    <message>
        <source>no setup to keep: %1</source>
        <translation>kein Setup zum Aufbewahren: %1</translation>
    </message>
    <message>
        <source>no setup to keep</source>
        <translation>kein Setup zum Aufbewahren</translation>
    </message>
    <message>
        <source>the version store is open for reading</source>
        <translation>der Versionsspeicher ist zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>no version %1 is kept</source>
        <translation>keine Version %1 aufbewahrt</translation>
    </message>
    <message>
        <source>no setup to look for: %1</source>
        <translation>kein Setup zum Suchen: %1</translation>
    </message>
    <message>
        <source>no run %1 is kept</source>
        <translation>keine Fahrt %1 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>WindowCaptions</name>
    <message>
        <source>Tires</source>
        <extracomment>The caption over the tire pressure boxes: room for about 6 characters on one line.</extracomment>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>Camber</source>
        <extracomment>The caption over the camber boxes: room for about 7 characters on one line.</extracomment>
        <translation>Sturz</translation>
    </message>
    <message>
        <source>Shocks</source>
        <extracomment>The caption over the shock boxes: room for about 7 characters on one line.</extracomment>
        <translation>Dämpf.</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>The caption over the weight boxes: room for about 7 characters on one line.</extracomment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Cross</source>
        <extracomment>The caption of the cross weight box: room for about 6 characters on one line.</extracomment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Gears</source>
        <extracomment>The caption over the gear ratio boxes: room for about 7 characters on one line.</extracomment>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <extracomment>The caption over the tire compound boxes: two lines of about 10 characters each.</extracomment>
        <translation>Mischung</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <extracomment>The caption of the steering lock box: two lines of about 7 characters; no g, p, q or y on the second.</extracomment>
        <translation>Lenk­winkel</translation>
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
        <translation>Tank</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <extracomment>The caption over the two unknown boxes: two lines of about 8 characters; no g, p, q or y on the second.</extracomment>
        <translation>Unbek. ???</translation>
    </message>
    <message>
        <source>Turbo</source>
        <extracomment>The caption of the turbo box: room for about 6 characters on one line.</extracomment>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>The caption of the track box: room for about 6 characters on one line.</extracomment>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Comments</source>
        <extracomment>The caption over the comment box: room for about 10 characters on one line.</extracomment>
        <translation>Notizen</translation>
    </message>
</context>
</TS>
