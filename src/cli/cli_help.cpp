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
  help [COMMAND]                this help, or the help of a command

Options:
  -h, --help    show this help; after a command, that command's help
  --version     show the version

Exit status: 0 success; 1 when check finds a red or dark grey field or diff
finds a difference; 2 when a file cannot be read or the arguments are wrong.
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

constexpr const char* kHelpHelp =
    R"(Usage: gridvane-cli help [COMMAND]

Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff or
help), as 'gridvane-cli COMMAND --help' does.

Options:
  -h, --help    show this help

Exit status: 0 success; 2 when COMMAND is unknown.
)";

}  // namespace

const char* HelpText(Command command) {
  switch (command) {
    case Command::Dump: return kDumpHelp;
    case Command::Check: return kCheckHelp;
    case Command::Diff: return kDiffHelp;
    case Command::Help: return kHelpHelp;
    case Command::None: break;
  }
  return kProgramHelp;
}

}  // namespace gridvane::cli
