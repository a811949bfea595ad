#pragma once
// One option of one gridvane-cli command, as its command's entry in the
// command table lists it (see cli_command.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_arguments.h"

namespace gridvane::cli {

// A word an option's value may be (export --format sheet), with what it
// means in the help, lines split by '\n'.
struct CliChoice {
  std::string_view name = {};
  std::string help = {};  // in the language of the help
};

// A flag goes to `flag`; an option with a value goes to `text`. A long
// option ("--track") takes its value as the next argument or after "=";
// a short one ("-o") only as the next argument.
struct CliOption {
  std::string_view name = {};     // as typed: "--json", "-o"
  std::string_view value = {};    // the value in the help ("NAME" of "--track NAME"); empty for a flag
  std::string_view missing = {};  // the message's words for a missing value: "a track NAME"
  bool CliArguments::*flag = nullptr;
  std::optional<std::string> CliArguments::*text = nullptr;
  bool required = false;  // the command needs it: shown without brackets, refused when absent
  // When the value must be one of a few words: those words. The help lists
  // them with their meaning after the command's description, and shows
  // their names after the option's own help.
  std::vector<CliChoice> (*choices)() = nullptr;
  std::string_view help = {};  // the help's words for the option, lines split by '\n'
};

// The words as a message lists them: "sheet, text, json or csv".
std::string ChoiceNames(const std::vector<CliChoice>& choices);

}  // namespace gridvane::cli
