// Gridvane: the car-setup editor's window. No settings; the one argument
// is a setup file to open ("gridvane PATH", as the file manager starts it).

#include <QApplication>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

#include "app/app_messages.h"
#include "app/gridvane_start.h"
#include "app/program_options.h"
#include "app/window_language.h"
#include "language/catalogues.h"
#include "language/language_choice.h"

namespace {

// Exit status 2 when the text could not be written (a closed pipe, a full disk).
int Print(const std::string& text) { return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 2; }

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before the QApplication is made, which needs a display.
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  switch (gridvane::FindProgramOption(arguments.subspan(argc > 0 ? 1 : 0))) {
    case gridvane::ProgramOption::Help:
      // The environment's language, as gridvane-cli speaks it: there are no settings yet.
      gridvane::UseLanguage(gridvane::ChosenLanguage(gridvane::PreferredLanguages()), false);
      return Print(gridvane::ProgramHelpText());
    case gridvane::ProgramOption::Version: return Print(gridvane::ProgramVersionText());
    case gridvane::ProgramOption::None: break;
  }
  QApplication app(argc, argv);
  gridvane::PrepareApplication();
  gridvane::UseWindowLanguage();
  gridvane::GridvaneStart start;
  start.window.show();
  // After the load notification, as though the user opened the file first
  // thing. Qt has already taken its own options out of argc and argv.
  if (argc > 1) start.window.OpenFromCommandLine(QCoreApplication::arguments());
  // A failure inside the track recognition ends the program before the
  // event loop would start.
  if (start.window.Core().Ended()) return 0;
  return QApplication::exec();
}
