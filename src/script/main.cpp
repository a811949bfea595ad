// gridvane-script: runs the editor headless, driven by commands on standard
// input; see script_driver.h. `--help` (or `-h`) prints the commands instead.

#include <iostream>
#include <string>

#include "common/program_arguments.h"
#include "common/utf8_console.h"
#include "script/script_driver.h"
#include "script/unexpected_failure.h"

int main(int argc, char** argv) {
  gridvane::UseUtf8Console();
  std::ios::sync_with_stdio(false);
  for (const std::string& argument : gridvane::ProgramArguments(argc, argv)) {
    if (argument != "--help" && argument != "-h") continue;
    std::cout << gridvane::ScriptDriver::HelpText() << std::flush;
    // A help that could not be written (a closed pipe, a full disk) is no success.
    return std::cout ? 0 : 2;
  }
  return gridvane::ReportingUnexpectedFailure(
      [] {
        gridvane::ScriptDriver driver;
        return driver.Run(std::cin, std::cout, std::cerr);
      },
      std::cerr);
}
