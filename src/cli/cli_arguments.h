#pragma once
// The command line of gridvane-cli, parsed without touching any file, by
// the command table (cli_command.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"

namespace gridvane::cli {

enum class Command { None, Dump, Check, Diff, Compare, List, History, Restore, Export, Import, LogRun, Runs, Help };

// A subject that `help` explains besides the commands.
enum class HelpTopic { None, Tracks };

struct CliArguments {
  Command command = Command::None;    // None: the program's own help or version
  bool help = false;                  // --help: the help of the command (or program)
  bool version = false;               // --version, given instead of a command
  HelpTopic topic = HelpTopic::None;  // help TOPIC, instead of a command's help
  bool json = false;                  // dump, compare, list, history and runs --json
  bool all = false;                   // compare --all
  bool force = false;                 // restore, import and export --force
  bool descending = false;            // list --desc
  std::optional<std::string> track;   // check --track NAME, list --track NAME
  std::optional<std::string> find;    // list --find TEXT
  std::optional<std::string> sort;    // list --sort COLUMN
  std::optional<std::string> format;  // export --format FORMAT
  std::optional<std::string> output;  // export -o OUT
  std::optional<std::string> best;    // log-run --best TIME
  std::optional<std::string> laps;    // log-run --laps N
  std::optional<std::string> note;    // log-run --note TEXT
  std::vector<std::string> files;
};

// The arguments after the program's name. Fails with a one-line message for
// the user on an unknown command or option, a missing option value, the
// wrong number of files, or a missing or unknown export format. A --help
// anywhere wins over every other mistake.
Expected<CliArguments, std::string> ParseArguments(const std::vector<std::string>& args);

// The command's name as typed ("dump", "check", "diff", "compare", "list", ...).
std::string_view CommandName(Command command);

}  // namespace gridvane::cli
