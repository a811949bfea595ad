/*
 * Scans the arguments in order and stops at the first exact match, so "--version --help" gives
 * Version and "--help=x" is passed over.
 */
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

}  // namespace gridvane
