#include "app/program_options.h"

#include <string_view>

namespace gridvane {

ProgramOption FindProgramOption(std::span<const char* const> arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") return ProgramOption::Help;
    if (argument == "--version") return ProgramOption::Version;
  }
  return ProgramOption::None;
}

const char* ProgramHelpText() {
  return R"(Usage: gridvane [FILE]

Opens the car setup FILE (.stg, .st1) in the Gridvane window, or starts with
no setup open. The window shows the 33 parameters of a setup, coloured by the
rules of each, edits them one at a time and saves the setup back byte for
byte. gridvane-cli reads, checks and compares setups without the window.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit

Qt's standard options, such as -platform NAME, are accepted as well.
)";
}

const char* ProgramVersionText() { return "gridvane " GRIDVANE_VERSION "\n"; }

}  // namespace gridvane
