// gridvane-script: runs the editor headless, driven by commands on standard
// input; see script_driver.h. `--help` (or `-h`) prints the commands instead.

#include <iostream>
#include <string>

#include "common/checked_output.h"
#include "common/program_arguments.h"
#include "common/utf8_console.h"
#include "script/script_driver.h"
#include "script/unexpected_failure.h"

namespace {

int Run(int argc, char** argv, std::ostream& out) {
  for (const std::string& argument : gridvane::ProgramArguments(argc, argv)) {
    if (argument != "--help" && argument != "-h") continue;
    out << gridvane::ScriptDriver::HelpText();
    return 0;
  }
  return gridvane::ReportingUnexpectedFailure(
      [&] {
        gridvane::ScriptDriver driver;
        return driver.Run(std::cin, out, std::cerr);
      },
      std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  gridvane::UseUtf8Console();
  std::ios::sync_with_stdio(false);
  gridvane::CheckedOutput output(stdout);
  std::ostream out(&output);
  // Standard error flushes the output before each message; untied before
  // `out` goes, as the library flushes std::cerr at exit.
  std::ostream* const tied = std::cerr.tie(&out);
  int status = Run(argc, argv, out);
  out.flush();
  // Output that could not be written (a closed pipe, a full disk) is no success.
  if (!output.Written() || !out) {
    std::cerr << "gridvane-script: standard output cannot be written: " << output.FailureText() << '\n';
    status = 2;
  }
  std::cerr.tie(tied);
  return status;
}
