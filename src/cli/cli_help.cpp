#include "cli/cli_help.h"

namespace gridvane::cli {
namespace {

constexpr const char* kProgramHelp =
    R"(Usage: gridvane-cli COMMAND [ARGUMENTS]

Reads Gridvane car setup files (.stg, .st1) without the window.

Commands:
  dump FILE [--json]            the 33 parameters, the name field and the comment
  check FILE... [--track NAME]  each field judged by the window's colour rules
  diff A B                      the parameters that differ between two setups
  compare A B [C...] [OPTIONS]  2 to 8 setups side by side, each against A
  list FOLDER [OPTIONS]         every setup of a folder tree with its track and verdict
  history FILE [--json]         the versions of a setup Gridvane has kept
  restore ID OUT [--force]      a kept version written to a setup file
  export FILE --format FORMAT [-o OUT]
                                a setup as a sheet, chat text, JSON or CSV
  import JSON OUT [--force]     a setup file made from JSON
  help [COMMAND]                this help, or the help of a command

Options:
  -h, --help    show this help; after a command, that command's help
  --version     show the version

Exit status: 0 success; 1 when check finds a red or dark grey field or diff
finds a difference; 2 when a file (for list, the folder) cannot be read or
written, or the arguments are wrong.
)";

constexpr const char* kDumpHelp =
    R"(Usage: gridvane-cli dump FILE [--json]

Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.

Options:
  --json        write JSON instead of text
  -h, --help    show this help

The JSON is one object:
  "file"            the FILE as given
  "parameters"      33 objects in field order (0 to 32), each with
                    "field" (0 to 32), "name" ("LF Camber"), "value" (stored
                    whole number), "decimals" (0, 2 or 3) and "real" (the
                    value with its decimals, equal to "value" for 0)
  "name_field"      the 8-byte name field as text, trailing zero bytes dropped
  "name_field_hex"  the same 8 bytes in hex ("41 54 4C ...")
  "comment"         the comment, each line end a line feed

Exit status: 0 success; 2 when FILE cannot be read.
)";

constexpr const char* kCheckHelp =
    R"(Usage: gridvane-cli check FILE... [--track NAME]

Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file's path as the window finds it, else
none (both are then judged against 0).

Options:
  --track NAME  judge against this track (Atlanta, Bristol, Charlotte, ...;
                case does not matter)
  -h, --help    show this help

Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
)";

constexpr const char* kDiffHelp =
    R"(Usage: gridvane-cli diff A B

Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.

Options:
  -h, --help    show this help

Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
)";

constexpr const char* kCompareHelp =
    R"(Usage: gridvane-cli compare A B [C ...] [--all] [--json]

Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup's value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.

Options:
  --all         every parameter, also those where all setups agree
  --json        write JSON instead of text
  -h, --help    show this help

The JSON is one object:
  "files"    the files as given, A first
  "rows"     one object per parameter shown, each with "field" (0 to 32),
             "parameter" ("RF Camber"), "values" (the stored whole numbers,
             one per file), "real" (the same with their decimals, or null
             for a parameter stored whole), "differences" (each value minus
             A's, 0 for A), "real_differences" (the same with decimals, or
             null) and "differs" (whether any two files disagree)
  "comment"  {"values" (the comments, each line end CR LF), "differences"
             (whether each differs from A's), "differs"}

Exit status: 0 success; 2 when a file cannot be read, or fewer than 2 or
more than 8 files are given.
)";

constexpr const char* kHelpHelp =
    R"(Usage: gridvane-cli help [COMMAND]

Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as 'gridvane-cli COMMAND
--help' does.

Options:
  -h, --help    show this help

Exit status: 0 success; 2 when COMMAND is unknown.
)";

constexpr const char* kListHelp =
    R"(Usage: gridvane-cli list FOLDER [--track NAME] [--find TEXT] [--sort COLUMN] [--json]

Lists every setup file (a name ending in .stg or .st1, any case) in FOLDER
and the folders below it, one line each: the file, its track, the name field,
the verdict, the modification time (UTC) and the first line of the comment,
separated by tabs. The track is the one found in the file's path as the
window finds it ("-" for none); the verdict counts the fields the window
would colour red and dark grey at that track, or is the window's message for
a file that cannot be opened as a setup. Nothing is written.

Options:
  --track NAME   only the setups of this track (case does not matter), or
                 "none" for those whose path names no track
  --find TEXT    only the setups whose path, name field or comment holds
                 TEXT (case does not matter)
  --sort COLUMN  sort by file (the default), track, name_field, comment,
                 size, modified, red, dark_grey, error or a field number
                 0 to 32; equal rows by file
  --json         write JSON instead of text
  -h, --help     show this help

The JSON is one object:
  "folder"  FOLDER as given
  "rows"    one object per setup, each with "file" (from FOLDER, "/"
            between folders), "track" (the track's name, or null),
            "name_field", "comment" (its first line), "size" (bytes),
            "modified" ("2024-05-01T12:34:56Z"), "red", "dark_grey",
            "error" (null, or the window's message when the file cannot be
            opened) and "values" (the 33 stored whole numbers by field)

Exit status: 0, also when some setups cannot be read (each is listed with
its error); 2 when FOLDER cannot be read, or the track or column is unknown.
A folder inside FOLDER that cannot be read is named on standard error.
)";

constexpr const char* kHistoryHelp =
    R"(Usage: gridvane-cli history FILE [--json]

Lists the versions of the setup at FILE that Gridvane has kept, newest
first: each with its ID, its time (UTC), where it came from (opened, saved,
changed by another program, seen in the garage), what changed against the
version before it, and its label. FILE need not exist any more. The versions
are read from the version store in the data folder ($GRIDVANE_DATA_DIR,
else $XDG_DATA_HOME/gridvane, else ~/.local/share/gridvane); gridvane-cli
never adds to it.

Options:
  --json        write JSON instead of text:
                {"file", "versions": [{"id", "time", "source", "summary",
                "label"}]} with "source" one of "opened", "saved",
                "changed", "garage"
  -h, --help    show this help

Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
)";

constexpr const char* kRestoreHelp =
    R"(Usage: gridvane-cli restore ID OUT [--force]

Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in ".ST" and one more character. The version's bytes
are written as they were kept, its name field included.

Options:
  --force       replace OUT when it exists
  -h, --help    show this help

Exit status: 0 success; 2 when no version ID is kept, OUT exists and
--force is not given, or OUT cannot be written.
)";

constexpr const char* kExportHelp =
    R"(Usage: gridvane-cli export FILE --format FORMAT [-o OUT]

Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
  sheet   a setup sheet: one HTML page grouped as the window's boxes are,
          each value with its real value and the colour the window gives
          it, the track (found in FILE's path) and the comment; it prints
          from a browser
  text    a few lines for a chat: the track, the name and each parameter
          that differs from the default setup, in real units
  json    the JSON of dump --json with "schema": 1 (import reads it)
  csv     parameter, stored value, real value

Options:
  --format FORMAT  sheet, text, json or csv
  -o OUT           write to OUT (replaced when it exists)
  -h, --help       show this help

Exit status: 0 success; 2 when FILE cannot be read or OUT written.
)";

constexpr const char* kImportHelp =
    R"(Usage: gridvane-cli import JSON OUT [--force]

Writes the setup file OUT from a JSON setup (the form of dump --json and
export --format json), its name field as the JSON gives it. Every value is
checked as typing it into the window would be: a whole number the file can
store. A JSON that is no valid setup gets one message and no file.

Options:
  --force       replace OUT when it exists
  -h, --help    show this help

Exit status: 0 success; 2 when JSON is no valid setup, OUT exists and
--force is not given, or OUT cannot be written.
)";

}  // namespace

const char* HelpText(Command command) {
  switch (command) {
    case Command::Dump: return kDumpHelp;
    case Command::Check: return kCheckHelp;
    case Command::Diff: return kDiffHelp;
    case Command::Compare: return kCompareHelp;
    case Command::History: return kHistoryHelp;
    case Command::Restore: return kRestoreHelp;
    case Command::Export: return kExportHelp;
    case Command::Import: return kImportHelp;
    case Command::Help: return kHelpHelp;
    case Command::List: return kListHelp;
    case Command::None: break;
  }
  return kProgramHelp;
}

}  // namespace gridvane::cli
