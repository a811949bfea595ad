// gridvane-script's error for a line that is no command, as a shell sees
// it: the line's start, never the whole of a line of any length, and none
// of its control characters raw on the terminal.

#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

TEST(ScriptErrors, AnUnknownCommandQuotesTheStartOfItsLineWrittenOut) {
  testing::TempFolder folder;
  const std::string aThousand(1000, 'a');
  const std::string e = "\xC3\xA9";  // é, two bytes, one character
  std::string e80;
  for (int k = 0; k < 80; ++k) e80 += e;
  const struct {
    const char* what;
    std::string line, quoted;
  } cases[] = {
      {"a short line", "frob 1", "frob 1"},
      {"a line of 80 characters", std::string(80, 'x'), std::string(80, 'x')},
      {"a line of 81 characters", std::string(81, 'x'), std::string(80, 'x') + "..."},
      {"a long line", "frob " + aThousand + aThousand, "frob " + std::string(75, 'a') + "..."},
      {"characters of two bytes", e80 + e, e80 + "..."},
      {"a retitling sequence", "\x1B]0;owned\x07 more", "\\x1B]0;owned\\x07 more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string script = folder.Write("script.txt", "state\n" + c.line + "\nstate\n");
    const testing::ProgramRun run = testing::RunCommand("'" GRIDVANE_SCRIPT_EXECUTABLE "' <'" + script + "' 2>'" +
                                                        folder.Path("err.txt") + "' >/dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(testing::ReadBytes(folder.Path("err.txt")),
              "gridvane-script: line 2: unknown command \"" + c.quoted + "\"\n");
  }
}

}  // namespace
}  // namespace gridvane
