// "gridvane --help" and "gridvane --version" as a shell, a packager's
// help2man or a user on a text console runs them: they print the program's
// own texts (app_messages), exit, and open no window, so they need no display.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_messages.h"
#include "support/run_program.h"

namespace gridvane {
namespace {

// Runs the window program with no display and no Qt platform chosen, in
// English unless `language` names the environment of another; standard
// output and standard error together.
testing::ProgramRun RunWithoutDisplay(const std::vector<std::string>& args,
                                      const std::string& language = "GRIDVANE_LANGUAGE=en") {
  return testing::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + language + " " +
                             testing::CommandLine(GRIDVANE_EXECUTABLE, args) + " 2>&1 </dev/null");
}

TEST(ProgramOptions, PrintAndExitWithoutDisplay) {
  const std::string help = ProgramHelpText();
  // The program's own text, so it must at least be a usage naming each option answered here.
  ASSERT_EQ(help.rfind("Usage: gridvane [FILE | gridvane:CODE]\n", 0), 0u) << help;
  for (const char* option : {"-h, --help", "--version"}) EXPECT_NE(help.find(option), std::string::npos) << option;
  const std::string version = "gridvane " GRIDVANE_VERSION "\n";
  const struct {
    std::vector<std::string> args;
    std::string output;
  } cases[] = {
      {{"--help"}, help},
      {{"-h"}, help},
      {{"--version"}, version},
      // After a file name or a Qt option too, as programs usually allow; the first one wins.
      {{"race.stg", "--help"}, help},
      {{"-platform", "xcb", "--version"}, version},
      {{"--version", "--help"}, version},
  };
  for (const auto& c : cases) {
    const testing::ProgramRun result = RunWithoutDisplay(c.args);
    EXPECT_EQ(result.status, 0) << c.args.back();
    EXPECT_EQ(result.out, c.output) << c.args.back();
  }
}

#ifdef GRIDVANE_PSEUDO_LANGUAGE_DIR
TEST(ProgramOptions, HelpSpeaksTheEnvironmentsLanguage) {
  const testing::ProgramRun pseudo = RunWithoutDisplay(
      {"--help"}, "GRIDVANE_LANGUAGE=pseudo GRIDVANE_TRANSLATIONS='" GRIDVANE_PSEUDO_LANGUAGE_DIR "'");
  EXPECT_EQ(pseudo.status, 0);
  EXPECT_EQ(pseudo.out, "[" + std::string(ProgramHelpText()) + "]");
  // The version is no words: the same in any language.
  EXPECT_EQ(RunWithoutDisplay({"--version"}, "GRIDVANE_LANGUAGE=de").out, "gridvane " GRIDVANE_VERSION "\n");
}
#endif

TEST(ProgramOptions, UnwritableOutputIsAFailure) {
  // /dev/full takes no byte: the help is lost, so the program must not report success.
  const std::string command = "env -u DISPLAY -u QT_QPA_PLATFORM '" GRIDVANE_EXECUTABLE "' --help >/dev/full 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace gridvane
