<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Garage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed. Export the setup sheet instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: gridvane [FILE]

Opens the car setup FILE (.stg, .st1) in the Gridvane window, or starts with
no setup open. The window shows the 33 parameters of a setup, coloured by the
rules of each, edits them one at a time and saves the setup back byte for
byte. gridvane-cli reads, checks and compares setups without the window.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit

Qt&apos;s standard options, such as -platform NAME, are accepted as well.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message>
        <source>first version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name field changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comment changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no parameter changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A parameter&apos;s name and how much it changed: &quot;RF Camber +0.20&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>write JSON instead of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace OUT when it exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a track NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>judge against this track (Atlanta, Bristol, Charlotte, ...;
case does not matter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every parameter, also those where all setups agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the setups of this track (case does not matter), or
&quot;none&quot; for those whose path names no track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the setups whose path, name field or comment holds
TEXT (case does not matter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a COLUMN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort by file (the default; case does not matter), track,
name_field, comment, size, modified, red, dark_grey, error
or a field number 0 to 32; equal rows by file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort the other way round: largest, latest or last first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;}]} with &quot;source&quot; one of &quot;opened&quot;, &quot;saved&quot;,
&quot;changed&quot;, &quot;garage&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace OUT when it exists (never JSON itself)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an OUT file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write to OUT, a file that does not exist yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace OUT when it exists (never FILE itself)</source>
        <translation type="unfinished"></translation>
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
                                a setup as a sheet, chat text, JSON or CSV
  import JSON OUT [--force]     a setup file made from JSON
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file&apos;s path as the window finds it, else
none (both are then judged against 0).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup&apos;s value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as &apos;gridvane-cli COMMAND
--help&apos; does. &apos;gridvane-cli help tracks&apos; shows how a setup&apos;s track is found in
its path, with each track&apos;s key.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when COMMAND is unknown.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
            numbers by field)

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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
check --track and list --track take a track&apos;s name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in &quot;.ST&quot; and one more character. The version&apos;s bytes
are written as they were kept, its name field included.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the setup file OUT from a JSON setup (the form of dump --json and
export --format json), its name field as the JSON gives it. Every value is
checked as typing it into the window would be: a whole number the file can
store. Each line end of the comment (a line feed, a carriage return, or the
two as Windows writes them) is one line end, as in the comments box. A JSON
that is no valid setup gets one message and no file; one of more than
1048576 bytes (1 MiB, far more than any setup&apos;s) is refused unread.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when JSON is no valid setup, OUT is JSON, OUT
exists and --force is not given, or OUT cannot be written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the versions of the setup at FILE that Gridvane has kept, newest
first: each with its ID, its time (UTC), where it came from (opened, saved,
changed by another program, seen in the garage), what changed against the
version before it, and its label. FILE need not exist any more. The versions
are read from the version store in the data folder ($GRIDVANE_DATA_DIR,
else $XDG_DATA_HOME/gridvane, else ~/.local/share/gridvane); gridvane-cli
never adds to it.

Every version with a label is kept; of the others, each setup keeps its
newest 10000. Once older ones have been let go, a last line says how many
(&quot;Older versions were let go: 12&quot;); with --json, &quot;let_go&quot; holds the number
(0 when none).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>dump takes exactly one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check takes at least one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diff takes exactly two FILEs, A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare takes 2 to 8 FILEs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list takes exactly one FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history takes exactly one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore takes a version ID and an OUT file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export takes exactly one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import takes a JSON file and an OUT file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, %2 what it takes (&quot;a track NAME&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 %3</source>
        <extracomment>%1 is a command, %2 its option, %3 the option&apos;s values (&quot;sheet, text, json or csv&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <extracomment>%1 is the option&apos;s value in lower case (&quot;format&quot; of --format FORMAT), %2 what was given, %3 the values it may be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown track &apos;%1&apos;; the tracks are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos; for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and the field numbers 0 to 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the setup being exported; write to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the JSON being imported; write to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the version store; write to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no track (front spoiler and stagger are judged against 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1 (from --track)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1 (from the path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n fields red or dark grey: %1</source>
        <comment>%n field red or dark grey: %1</comment>
        <extracomment>%1 is the fields&apos; names, separated by commas.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No parameter differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments differ from A: %1</source>
        <extracomment>%1 is the letters of the setups whose comments differ, such as &quot;B D&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions of %1, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No versions kept for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version ID (a number that history shows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1 holds no setup (%2); nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of words: &quot;sheet, text, json&quot; and &quot;csv&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real %1 -&gt; %2, %3</source>
        <extracomment>The real values of A and B, then B - A: &quot;real -2.70 -&gt; -2.50, +0.20&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name field: %1  (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields and the comment; it prints from a browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, each
parameter that differs from the default setup, in real units, and
the comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <source>LF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Error in opening file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (real %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in saving file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in saving file! %1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it and lose your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the setup before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <extracomment>%1 is the setup&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GarageMessages</name>
    <message>
        <source>Garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields. Keep the &quot;, &quot; between the two: the Garage colours each part.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read</source>
        <comment>%n folder could not be read</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>History is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older versions were let go: %1</source>
        <extracomment>%1 is how many older versions of the setup were let go.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupImport</name>
    <message>
        <source>null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would replace the setup file itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 is %3, not %4</source>
        <extracomment>%1 says where (&quot;parameter &quot;LF Tire&quot;: &quot;), %2 is a key, %3 and %4 kinds of value (&quot;a string&quot;, &quot;a number&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameter %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value %1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value %1 is outside what the file can store (%2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;field&quot; is %1, but this parameter is field %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is %1, but this parameter has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;real&quot; is %1, but the value %2 is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each parameter must be an object, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a parameter&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a parameter has no &quot;name&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown parameter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameter %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameter %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;name_field&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;name_field&quot; holds more than 8 characters or one above U+00FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;name_field_hex&quot; is not 8 hex pairs (&quot;41 54 4C ...&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;name_field&quot; and &quot;name_field_hex&quot; give different name fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON setup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON setup: the document is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;schema&quot; %1 is not one this program reads (it reads %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON setup: &quot;parameters&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;comment&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the setup cannot be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large (a setup&apos;s JSON is at most %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupSheet</name>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a valid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger as the game expects it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of range, off its step, or not the track&apos;s spoiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNEXPECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger the game does not expect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A verdict word and its colour&apos;s name: &quot;INVALID (red)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list: &quot;Front Spoiler&quot; and &quot;Stagger&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are judged against the track. A value stored in hundredths or thousandths has its real value beside it.</source>
        <extracomment>%1 is the names of the fields judged against the track: &quot;Front Spoiler and Stagger&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name field: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (default %3)</source>
        <extracomment>A parameter&apos;s name, its real value and the default setup&apos;s: &quot;RF Camber -2.50 (default -2.70)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every parameter as in the default setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language as a web page names it: &quot;de&quot;, &quot;pt-BR&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - setup sheet</source>
        <extracomment>The sheet&apos;s title: the setup&apos;s name, then what the page is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>garage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>the version store %1 cannot be used (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store has no thread to write in (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the comment is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 is locked by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 may not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 is damaged or no version store (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 cannot grow: the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 cannot be opened (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data folder for the version store (no home folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store&apos;s folder for %1 cannot be made (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store %1 was made by a later Gridvane (schema %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no setup to keep: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no setup to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version store is open for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no version %1 is kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
