#pragma once
// The help texts of gridvane-cli and its commands.

#include <string>

#include "cli/cli_arguments.h"

namespace gridvane::cli {

// Command::None gives the program's own help.
std::string HelpText(Command command);
// How `help TOPIC` explains its subject; HelpTopic::None gives the
// program's own help.
std::string HelpText(HelpTopic topic);

}  // namespace gridvane::cli
