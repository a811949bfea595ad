#include "cli/cli_arguments.h"

#include <string_view>
#include <vector>

#include "cli/cli_command.h"
#include "cli/cli_messages.h"
#include "common/translation.h"

namespace gridvane::cli {
namespace {

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// The command's option that `arg` gives: its name alone, or for a long
// option that takes a value, "--name=VALUE".
const CliOption* OptionOf(const CliCommand& command, std::string_view arg) {
  for (const CliOption& option : command.options) {
    if (arg == option.name) return &option;
    const bool takesEquals = option.text != nullptr && option.name.starts_with("--");
    if (takesEquals && arg.size() > option.name.size() && arg.starts_with(option.name) &&
        arg[option.name.size()] == '=') {
      return &option;
    }
  }
  return nullptr;
}

bool IsChoice(const std::vector<CliChoice>& choices, std::string_view value) {
  for (const CliChoice& choice : choices) {
    if (choice.name == value) return true;
  }
  return false;
}

// What the command still lacks once every argument is read: its number of
// operands, then each option it needs or whose value must be a known word.
std::optional<std::string> CompletenessError(const CliCommand& command, const CliArguments& parsed) {
  const std::size_t n = parsed.files.size();
  if (n < command.fewest || n > command.most) return Tr("CliMessages", command.countError);
  for (const CliOption& option : command.options) {
    if (option.text == nullptr) continue;
    const std::optional<std::string>& value = parsed.*(option.text);
    const std::vector<CliChoice> choices = option.choices ? option.choices() : std::vector<CliChoice>();
    if (!value && option.required) return MissingOptionMessage(command.name, option.name, ChoiceNames(choices));
    if (value && !choices.empty() && !IsChoice(choices, *value)) {
      return UnknownChoiceMessage(option.value, *value, ChoiceNames(choices));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view CommandName(Command command) {
  const CliCommand* entry = CommandOf(command);
  return entry ? entry->name : std::string_view();
}

Expected<CliArguments, std::string> ParseArguments(const std::vector<std::string>& args) {
  CliArguments parsed;
  if (args.empty()) return Unexpected{NoCommandGivenMessage()};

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
      parsed.topic = HelpTopicByName(args[1]);
      if (parsed.topic != HelpTopic::None) return parsed;
      // "help --help" asks for the help command's own help.
      const CliCommand* command = IsHelp(args[1]) ? CommandOf(Command::Help) : CommandByName(args[1]);
      if (!command) return Unexpected{UnknownCommandMessage(args[1])};
      parsed.command = command->command;
    }
    return parsed;
  }
  const CliCommand* command = CommandByName(first);
  if (!command) return Unexpected{UnknownCommandMessage(first)};
  parsed.command = command->command;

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
    } else if (const CliOption* option = OptionOf(*command, arg)) {
      if (option->flag) {
        parsed.*(option->flag) = true;
      } else if (arg.size() > option->name.size()) {
        parsed.*(option->text) = arg.substr(option->name.size() + 1);
      } else if (k + 1 < args.size()) {
        parsed.*(option->text) = args[++k];
      } else if (!mistake) {
        mistake = MissingValueMessage(arg, option->missing);
      }
    } else if (!mistake) {
      mistake = UnknownOptionMessage(arg, command->name);
    }
  }
  if (parsed.help) return parsed;
  if (mistake) return Unexpected{*mistake};
  if (auto error = CompletenessError(*command, parsed)) return Unexpected{*error};
  return parsed;
}

}  // namespace gridvane::cli
