#include "cli/cli_help.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"
#include "cli/cli_context.h"
#include "common/translation.h"
#include "garage/track_key_hint.h"

namespace gridvane::cli {
namespace {

constexpr const char* kProgramHelp = TrNoop("CliHelp", R"(Usage: gridvane-cli COMMAND [ARGUMENTS]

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
                                a setup as a sheet, chat text, code, JSON or CSV
  import INPUT OUT [--force]    a setup file made from JSON or a setup code
  help [COMMAND]                this help, or the help of a command
  help tracks                   how a setup's track is found: each track's key

Options:
  -h, --help    show this help; after a command, that command's help
  --version     show the version

Names, comments and labels from files and the version store, in results and
in messages, are shown with their control characters written out (ESC as
\x1B, U+009B as \u009B; a comment keeps its line ends), so that none
reaches the terminal. JSON output escapes those below U+0020 as JSON does.

Exit status: 0 success; 1 when check finds a red or dark grey field or diff
finds a difference; 2 when a file (for list, the folder) cannot be read or
written, the arguments are wrong, or standard output cannot be written (a
full disk): then, whatever a command found, it is 2 with a message.
)");

// Each command's help is its usage, the text here before its options
// (`about`), its options from the command table, then the text after them
// (`after`).
constexpr const char* kDumpAbout =
    TrNoop("CliHelp", R"(Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
)");

constexpr const char* kDumpAfter = TrNoop("CliHelp", R"(The JSON is one object:
  "file"            the FILE as given
  "parameters"      33 objects in field order (0 to 32), each with
                    "field" (0 to 32), "name" ("LF Camber"), "value" (stored
                    whole number), "decimals" (0, 2 or 3) and "real" (the
                    value with its decimals, equal to "value" for 0)
  "name_field"      the 8-byte name field as text, trailing zero bytes dropped
  "name_field_hex"  the same 8 bytes in hex ("41 54 4C ...")
  "comment"         the comment, each line end a line feed

Exit status: 0 success; 2 when FILE cannot be read.
)");

constexpr const char* kCheckAbout =
    TrNoop("CliHelp", R"(Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file's path as the window finds it, else
none (both are then judged against 0).
)");

constexpr const char* kCheckAfter =
    TrNoop("CliHelp", R"(Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
)");

constexpr const char* kDiffAbout =
    TrNoop("CliHelp", R"(Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
)");

constexpr const char* kDiffAfter =
    TrNoop("CliHelp", R"(Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
)");

constexpr const char* kCompareAbout =
    TrNoop("CliHelp", R"(Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup's value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
)");

constexpr const char* kCompareAfter = TrNoop("CliHelp", R"(The JSON is one object:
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
)");

constexpr const char* kHelpAbout =
    TrNoop("CliHelp", R"(Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as 'gridvane-cli COMMAND
--help' does. 'gridvane-cli help tracks' shows how a setup's track is found in
its path, with each track's key.
)");

constexpr const char* kHelpAfter = TrNoop("CliHelp", R"(Exit status: 0 success; 2 when COMMAND is unknown.
)");

constexpr const char* kListAbout =
    TrNoop("CliHelp", R"(Lists every setup file (a name ending in .stg or .st1, any case) in FOLDER
and the folders below it, one line each: the file, its track, the name field,
the verdict, the modification time (UTC) and the first line of the comment,
separated by tabs. The track is the one whose key is found in the file's
path, as the window finds it ("-" for none; a key is not always the track's
name: see 'gridvane-cli help tracks'); the verdict counts the fields the
window would colour red and dark grey at that track, or is the window's
message for a file that cannot be opened as a setup, followed by the reason
in brackets, as in: Error in opening file! (too short: 11 bytes of the 144
every setup has). Nothing is written.
)");

constexpr const char* kListAfter = TrNoop("CliHelp", R"(The JSON is one object:
  "folder"  FOLDER as given
  "rows"    one object per setup, each with "file" (from FOLDER, "/"
            between folders), "track" (the track's name, or null),
            "name_field", "comment" (its first line), "size" (bytes),
            "modified" ("2024-05-01T12:34:56Z"), "red", "dark_grey",
            "error" (null, or the window's message when the file cannot be
            opened), "reason" (null, or why it cannot: {"kind", "text"},
            "kind" one of "missing", "empty", "too_short",
            "not_a_regular_file", "no_permission", "link_loop",
            "not_a_setup", "other") and "values" (the 33 stored whole
            numbers by field); where a version store is kept, also
            "best_ms" (the best lap logged for the setup, null for none)

Sorted by name_field, comment, red, dark_grey or a field, the setups that
cannot be read come last, with --desc too: they hold nothing to sort by.

Every folder below FOLDER is searched, however deep; a linked folder is
searched once, so a link loop ends. A setup whose path is longer than the
system takes (4,096 bytes on Linux, 260 characters on Windows) is listed
with its error and the system's reason; a folder whose path is too long to
list is named on standard error, as is any folder that cannot be read.

Exit status: 0, also when some setups cannot be read (each is listed with
its error); 2 when FOLDER cannot be read, or the track or column is unknown.
A folder inside FOLDER that cannot be read is named on standard error.
)");

// After the track keys, which the garage words for the window too.
constexpr const char* kTracksAfter = TrNoop("CliHelp", R"(
check --track and list --track take a track's name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
)");

constexpr const char* kHistoryAbout =
    TrNoop("CliHelp", R"(Lists the versions of the setup at FILE that Gridvane has kept, newest
first: each with its ID, its time (UTC), where it came from (opened, saved,
changed by another program, seen in the garage), what changed against the
version before it, and its label. FILE need not exist any more. The versions
are read from the version store in the data folder ($GRIDVANE_DATA_DIR,
else $XDG_DATA_HOME/gridvane, else ~/.local/share/gridvane); of
gridvane-cli's commands only log-run adds to it.

A version with runs logged (see log-run) shows its best lap and how many,
and the fastest version of the setup is marked "fastest".

Every version with a label or a run is kept; of the others, each setup
keeps its newest 10000. Once older ones have been let go, a last line says
how many ("Older versions were let go: 12"); with --json, "let_go" holds the
number (0 when none).
)");

constexpr const char* kHistoryAfter =
    TrNoop("CliHelp", R"(Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
)");

constexpr const char* kRestoreAbout =
    TrNoop("CliHelp", R"(Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in ".ST" and one more character. The version's bytes
are written as they were kept, its name field included.
)");

constexpr const char* kRestoreAfter =
    TrNoop("CliHelp", R"(OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
)");

constexpr const char* kLogRunAbout =
    TrNoop("CliHelp", R"(Logs a run of the setup at FILE in the diary of the version store: its
best lap, and optionally how many laps were driven and a note. The run
belongs to the version FILE holds now, which is kept first when the store
does not have it as the setup's latest. A version with runs is never let go.
)");

constexpr const char* kLogRunAfter =
    TrNoop("CliHelp", R"(Exit status: 0 success; 2 when TIME is no lap time or N no number of laps
(nothing is written), FILE cannot be read, or the version store cannot be
written.
)");

constexpr const char* kRunsAbout =
    TrNoop("CliHelp", R"(Lists the runs logged for the versions of the setup at FILE, newest first:
each with its version's ID (see history), when it was logged (UTC), the best
lap as racers write it, the laps driven and the note. FILE need not exist
any more. The runs are read from the version store, never written.
)");

constexpr const char* kRunsAfter =
    TrNoop("CliHelp", R"(Exit status: 0 success (also when no run is logged); 2 when the version
store cannot be read.
)");

// The formats follow it, each with what it writes, from their table.
constexpr const char* kExportAbout =
    TrNoop("CliHelp", R"(Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
)");

constexpr const char* kExportAfter =
    TrNoop("CliHelp", R"(OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
)");

constexpr const char* kImportAbout =
    TrNoop("CliHelp", R"(Writes the setup file OUT from INPUT, a file or - for standard input.
INPUT is a JSON setup (the form of dump --json and export --format json)
when its first character past blanks is "{" (or it is blank); OUT's name
field is then the JSON's. Every value is checked as typing it into the
window would be: a whole number the file can store. Each line end of the
comment (a line feed, a carriage return, or the two as Windows writes them)
is one line end, as in the comments box. Any other INPUT is a text holding a
setup code (export --format code or text, Edit > Copy Setup Code, a
gridvane: link), such as a saved chat message: its last word that begins
with GV and a digit is the code. OUT is then the code's setup byte for
byte, its name field the one a save to OUT writes. An INPUT that gives no
setup (no valid JSON setup; no code, or one cut short, damaged, of an
unknown version or too long) gets one message saying which and no file;
one of more than 1048576 bytes (1 MiB, far more than any setup's) is
refused unread.
)");

constexpr const char* kImportAfter =
    TrNoop("CliHelp", R"(OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when INPUT gives no setup, OUT is INPUT, OUT
exists and --force is not given, or OUT cannot be written.
)");

struct HelpProse {
  const char* about;
  const char* after;
};

HelpProse ProseOf(Command command) {
  switch (command) {
    case Command::Dump: return {kDumpAbout, kDumpAfter};
    case Command::Check: return {kCheckAbout, kCheckAfter};
    case Command::Diff: return {kDiffAbout, kDiffAfter};
    case Command::Compare: return {kCompareAbout, kCompareAfter};
    case Command::List: return {kListAbout, kListAfter};
    case Command::History: return {kHistoryAbout, kHistoryAfter};
    case Command::Restore: return {kRestoreAbout, kRestoreAfter};
    case Command::Export: return {kExportAbout, kExportAfter};
    case Command::Import: return {kImportAbout, kImportAfter};
    case Command::LogRun: return {kLogRunAbout, kLogRunAfter};
    case Command::Runs: return {kRunsAbout, kRunsAfter};
    case Command::Help: return {kHelpAbout, kHelpAfter};
    case Command::None: break;
  }
  return {"", ""};
}

// The options' column is as wide as the longest name with its value, and
// at least as wide as "--track NAME", plus two blanks.
constexpr std::size_t kNarrowestOptionColumn = 12;
constexpr CliOption kHelpOption{.name = "-h, --help", .help = TrNoop("CliHelp", "show this help")};

std::string Label(const CliOption& option) {
  std::string label(option.name);
  if (!option.value.empty()) {
    label += ' ';
    label += option.value;
  }
  return label;
}

// "  LABEL  help" with the help's further lines under its first.
void AddColumns(std::string& text, std::string_view label, std::string_view help, std::size_t width) {
  text += "  ";
  text += label;
  text += std::string(width - label.size(), ' ');
  for (std::size_t start = 0;;) {
    const std::size_t end = help.find('\n', start);
    text += help.substr(start, end - start);
    text += '\n';
    if (end == std::string_view::npos) break;
    text += std::string(2 + width, ' ');
    start = end + 1;
  }
}

// "dump FILE [--json]": the options in brackets unless the command needs them.
std::string Usage(const CliCommand& command) {
  std::string usage(command.name);
  if (!command.operands.empty()) {
    usage += ' ';
    usage += command.operands;
  }
  for (const CliOption& option : command.options) {
    usage += option.required ? " " : " [";
    usage += Label(option);
    if (!option.required) usage += ']';
  }
  return usage;
}

// Each word an option's value may be, with what it means.
void AddChoices(std::string& text, const std::vector<CliChoice>& choices) {
  std::size_t longest = 0;
  for (const CliChoice& choice : choices) longest = std::max(longest, choice.name.size());
  for (const CliChoice& choice : choices) AddColumns(text, choice.name, choice.help, longest + 3);
}

void AddOptions(std::string& text, std::span<const CliOption> options) {
  std::size_t longest = std::max(kNarrowestOptionColumn, Label(kHelpOption).size());
  for (const CliOption& option : options) longest = std::max(longest, Label(option).size());
  for (const CliOption& option : options) {
    std::string help = Tr("CliHelp", option.help);
    // An option whose value is one of a few words names them.
    if (option.choices) {
      if (!help.empty()) help += ' ';
      help += ChoiceNames(option.choices());
    }
    AddColumns(text, Label(option), help, longest + 2);
  }
  AddColumns(text, Label(kHelpOption), Tr("CliHelp", kHelpOption.help), longest + 2);
}

// "Usage: gridvane-cli dump FILE [--json]" and a blank line.
std::string UsageLines(std::string_view usage) {
  return Placed(Tr("CliHelp", "Usage: %1"), {std::string(kProgramName) + " " + std::string(usage)}) + "\n\n";
}

}  // namespace

std::string HelpText(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::Tracks: return UsageLines("help tracks") + TrackKeysText() + Tr("CliHelp", kTracksAfter);
    case HelpTopic::None: break;
  }
  return Tr("CliHelp", kProgramHelp);
}

std::string HelpText(Command command) {
  const CliCommand* entry = CommandOf(command);
  if (!entry) return Tr("CliHelp", kProgramHelp);
  const HelpProse prose = ProseOf(command);
  std::string text = UsageLines(Usage(*entry)) + Tr("CliHelp", prose.about);
  for (const CliOption& option : entry->options) {
    if (option.choices) AddChoices(text, option.choices());
  }
  // Appended piece by piece: GCC 12 at -O3 takes "\n" + a temporary string
  // for an overlapping copy (-Wrestrict) and fails the Release build.
  text += '\n';
  text += Tr("CliHelp", "Options:");
  text += '\n';
  AddOptions(text, entry->options);
  text += '\n';
  text += Tr("CliHelp", prose.after);
  return text;
}

}  // namespace gridvane::cli
