#include "cli/cli_arguments.h"

#include <string_view>

#include "garage/side_by_side.h"

namespace gridvane::cli {
namespace {

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

std::optional<Command> CommandByName(std::string_view name) {
  if (name == "dump") return Command::Dump;
  if (name == "check") return Command::Check;
  if (name == "diff") return Command::Diff;
  if (name == "compare") return Command::Compare;
  if (name == "help") return Command::Help;
  if (name == "list") return Command::List;
  if (name == "history") return Command::History;
  if (name == "restore") return Command::Restore;
  if (name == "export") return Command::Export;
  if (name == "import") return Command::Import;
  return std::nullopt;
}

std::optional<std::string> FileCountError(const CliArguments& parsed) {
  const std::size_t n = parsed.files.size();
  switch (parsed.command) {
    case Command::Dump:
      if (n != 1) return "dump takes exactly one FILE";
      break;
    case Command::Check:
      if (n == 0) return "check takes at least one FILE";
      break;
    case Command::Diff:
      if (n != 2) return "diff takes exactly two FILEs, A and B";
      break;
    case Command::Compare:
      if (n < kFewestSideBySide || n > kMostSideBySide) return "compare takes 2 to 8 FILEs";
      break;
    case Command::History:
      if (n != 1) return "history takes exactly one FILE";
      break;
    case Command::Restore:
      if (n != 2) return "restore takes a version ID and an OUT file";
      break;
    case Command::Export:
      if (n != 1) return "export takes exactly one FILE";
      if (!parsed.format) return "export needs --format sheet, text, json or csv";
      if (*parsed.format != "sheet" && *parsed.format != "text" && *parsed.format != "json" &&
          *parsed.format != "csv") {
        return "unknown format '" + *parsed.format + "' (sheet, text, json or csv)";
      }
      break;
    case Command::Import:
      if (n != 2) return "import takes a JSON file and an OUT file";
      break;
    case Command::List:
      if (n != 1) return "list takes exactly one FOLDER";
      break;
    case Command::Help:
    case Command::None:
      break;
  }
  return std::nullopt;
}

// Where the value of an option that takes one goes, for the options the
// command has; nothing for any other argument.
std::optional<std::string>* ValueOption(CliArguments& parsed, std::string_view arg) {
  const std::string_view name = arg.substr(0, arg.find('='));
  const bool list = parsed.command == Command::List;
  if (name == "--track" && (parsed.command == Command::Check || list)) return &parsed.track;
  if (name == "--find" && list) return &parsed.find;
  if (name == "--sort" && list) return &parsed.sort;
  if (name == "--format" && parsed.command == Command::Export) return &parsed.format;
  if (arg == "-o" && parsed.command == Command::Export) return &parsed.output;
  return nullptr;
}

std::string OptionValueName(std::string_view arg) {
  if (arg == "--find") return "a TEXT";
  if (arg == "--sort") return "a COLUMN";
  if (arg == "--format") return "a FORMAT";
  if (arg == "-o") return "an OUT file";
  return "a track NAME";
}

}  // namespace

const char* CommandName(Command command) {
  switch (command) {
    case Command::Dump: return "dump";
    case Command::Check: return "check";
    case Command::Diff: return "diff";
    case Command::Compare: return "compare";
    case Command::History: return "history";
    case Command::Restore: return "restore";
    case Command::Export: return "export";
    case Command::Import: return "import";
    case Command::Help: return "help";
    case Command::List: return "list";
    case Command::None: break;
  }
  return "";
}

Expected<CliArguments, std::string> ParseArguments(const std::vector<std::string>& args) {
  CliArguments parsed;
  if (args.empty()) return Unexpected{std::string("no command given")};

  const std::string& first = args[0];
  if (IsHelp(first)) {
    parsed.help = true;
    return parsed;
  }
  if (first == "--version") {
    parsed.version = true;
    return parsed;
  }
  if (first == "help") {
    parsed.help = true;
    if (args.size() > 1) {
      // "help --help" asks for the help command's own help.
      const auto command = IsHelp(args[1]) ? Command::Help : CommandByName(args[1]);
      if (!command) return Unexpected{"unknown command '" + args[1] + "'"};
      parsed.command = *command;
    }
    return parsed;
  }
  const auto command = CommandByName(first);
  if (!command) return Unexpected{"unknown command '" + first + "'"};
  parsed.command = *command;

  // The first mistake is kept but reported only when no --help follows.
  std::optional<std::string> mistake;
  bool optionsEnded = false;
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (IsHelp(arg)) {
      parsed.help = true;
    } else if (arg == "--json" && (parsed.command == Command::Dump || parsed.command == Command::List ||
                                   parsed.command == Command::History || parsed.command == Command::Compare)) {
      parsed.json = true;
    } else if (arg == "--all" && parsed.command == Command::Compare) {
      parsed.all = true;
    } else if (arg == "--force" && (parsed.command == Command::Restore || parsed.command == Command::Import)) {
      parsed.force = true;
    } else if (auto* value = ValueOption(parsed, arg)) {
      // "--name VALUE" or "--name=VALUE".
      const std::size_t equals = arg.find('=');
      if (equals != std::string::npos) {
        *value = arg.substr(equals + 1);
      } else if (k + 1 < args.size()) {
        *value = args[++k];
      } else if (!mistake) {
        mistake = arg + " needs " + OptionValueName(arg);
      }
    } else if (!mistake) {
      mistake = "unknown option '" + arg + "' for " + CommandName(parsed.command);
    }
  }
  if (parsed.help) return parsed;
  if (mistake) return Unexpected{*mistake};
  if (auto countError = FileCountError(parsed)) return Unexpected{*countError};
  return parsed;
}

}  // namespace gridvane::cli
