#pragma once
// The commands of gridvane-cli: what each takes (operands and options), in
// one table that the parser, its messages and the help all read. A new
// option is one line in its command's list.

#include <cstddef>
#include <span>
#include <string_view>

#include "cli/cli_arguments.h"
#include "cli/cli_option.h"

namespace gridvane::cli {

struct CliCommand {
  Command command = Command::None;
  std::string_view name = {};      // as typed: "dump"
  std::string_view operands = {};  // as the usage names them: "FILE", "A B [C ...]"
  // How many operands it takes, and the message for any other number.
  std::size_t fewest = 0;
  std::size_t most = 0;
  std::string_view countError = {};
  std::span<const CliOption> options = {};  // in the order the usage and the help list them
};

// Every command, in the order the program's help lists them.
std::span<const CliCommand> CliCommands();

// The command typed as `name`, or nothing for an unknown name.
const CliCommand* CommandByName(std::string_view name);

// The entry of `command`; nothing for Command::None.
const CliCommand* CommandOf(Command command);

// The subject that `help NAME` explains when NAME is no command: "tracks";
// HelpTopic::None for any other name.
HelpTopic HelpTopicByName(std::string_view name);

}  // namespace gridvane::cli
