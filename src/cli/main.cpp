#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/unexpected_failure.h"
#include "common/program_arguments.h"
#include "common/utf8_console.h"
#include "setupfile/system_file_system.h"
#ifdef GRIDVANE_CLI_LANGUAGES
#include "language/catalogues.h"
#include "language/language_choice.h"
#endif

int main(int argc, char** argv) {
  gridvane::UseUtf8Console();
#ifdef GRIDVANE_CLI_LANGUAGES
  // The environment's language, as at a terminal; what is written for
  // programs (JSON, CSV, command and option names) stays as it is.
  gridvane::UseLanguage(gridvane::ChosenLanguage(gridvane::PreferredLanguages()), false);
#endif
  const int status = gridvane::cli::ReportingUnexpectedFailure(
      [&] {
        const std::vector<std::string> args = gridvane::ProgramArguments(argc, argv);
        gridvane::SystemFileSystem files;
        return gridvane::cli::RunCli(args, files, std::cout, std::cerr);
      },
      std::cerr);
  std::cout.flush();
  // A result that could not be written (a full disk, a closed pipe) is no success.
  if (!std::cout && status == 0) return 2;
  return status;
}
