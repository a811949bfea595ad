#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_context.h"
#include "cli/cli_messages.h"
#include "cli/unexpected_failure.h"
#include "common/checked_output.h"
#include "common/program_arguments.h"
#include "common/utf8_console.h"
#include "setupfile/system_file_system.h"
#ifdef GRIDVANE_CLI_LANGUAGES
#include "language/catalogues.h"
#include "language/language_choice.h"
#endif

namespace {

// What gridvane-cli does, writing its results to `out`.
int Run(int argc, char** argv, std::ostream& out) {
  return gridvane::cli::ReportingUnexpectedFailure(
      [&] {
        const std::vector<std::string> args = gridvane::ProgramArguments(argc, argv);
        gridvane::SystemFileSystem files;
        return gridvane::cli::RunCli(args, files, out, std::cerr);
      },
      std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  gridvane::UseUtf8Console();
#ifdef GRIDVANE_CLI_LANGUAGES
  // The environment's language, as at a terminal; what is written for
  // programs (JSON, CSV, command and option names) stays as it is.
  gridvane::UseLanguage(gridvane::ChosenLanguage(gridvane::PreferredLanguages()), false);
#endif
  gridvane::CheckedOutput output(stdout);
  std::ostream out(&output);
  // Standard error flushes the output before each message, as it flushes
  // std::cout; flushed through std::cout, a failure would go unrecorded.
  // Untied before `out` goes: the library flushes std::cerr at exit.
  std::ostream* const tied = std::cerr.tie(&out);
  int status = Run(argc, argv, out);
  out.flush();
  // A result that could not be written (a full disk, a closed pipe) is
  // trouble, whatever the command found: a check's 1 would read as a red field.
  if (!output.Written() || !out) {
    std::cerr << gridvane::cli::ErrorLine(gridvane::cli::OutputNotWrittenMessage(output.FailureText()));
    status = gridvane::cli::kExitTrouble;
  }
  std::cerr.tie(tied);
  return status;
}
