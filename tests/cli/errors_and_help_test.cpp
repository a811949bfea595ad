#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

// Files that the window cannot open either, each made by hand.
TEST(Errors, AnUnreadableFileGivesTheWindowsMessageAndTwo) {
  TempFolder folder;
  const std::string fixedPart = testing::SetupBytes(testing::DefaultTexts());
  std::string negativeLength = fixedPart;
  negativeLength.replace(140, 4, std::string("\xFF\xFF\xFF\xFF", 4));  // comment length -1
  std::string longComment = fixedPart;
  longComment.replace(140, 4, std::string("\x05\x00\x00\x00", 4));  // 5 bytes promised, 2 follow
  longComment += "ab";
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", folder.Path("missing.stg")},
      {"a folder", folder.Path("")},
      {"143 bytes, short of the fixed part", folder.Write("short.stg", fixedPart.substr(0, 143))},
      {"comment length -1", folder.Write("negative.stg", negativeLength)},
      {"comment shorter than its length", folder.Write("cut.stg", longComment)},
  };
  for (const auto& c : cases) {
    for (const char* command : {"dump", "check"}) {
      const auto run = RunInProcess({command, c.path});
      EXPECT_EQ(run.status, 2) << command << ": " << c.what;
      EXPECT_EQ(run.out, "") << command << ": " << c.what;
      EXPECT_EQ(run.err, "gridvane-cli: " + c.path + ": Error in opening file!\n") << command << ": " << c.what;
    }
  }
}

TEST(Errors, WrongArgumentsGiveAHintAndTwo) {
  const auto run = RunInProcess({"dump"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "gridvane-cli: dump takes exactly one FILE\n"
            "Try 'gridvane-cli --help' for more information.\n");
  const auto none = RunInProcess({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err.rfind("gridvane-cli: no command given\n", 0), 0u);
}

TEST(Help, EachCommandAndTheProgramHaveOne) {
  const struct {
    std::vector<std::string> args;
    const char* firstLine;
  } cases[] = {
      {{"--help"}, "Usage: gridvane-cli COMMAND [ARGUMENTS]\n"},
      {{"help"}, "Usage: gridvane-cli COMMAND [ARGUMENTS]\n"},
      {{"dump", "--help"}, "Usage: gridvane-cli dump FILE [--json]\n"},
      {{"help", "dump"}, "Usage: gridvane-cli dump FILE [--json]\n"},
      {{"check", "a.stg", "-h"}, "Usage: gridvane-cli check FILE... [--track NAME]\n"},
      {{"diff", "--help"}, "Usage: gridvane-cli diff A B\n"},
      {{"help", "compare"}, "Usage: gridvane-cli compare A B [C ...] [--all] [--json]\n"},
      {{"help", "--help"}, "Usage: gridvane-cli help [COMMAND]\n"},
      {{"help", "-h"}, "Usage: gridvane-cli help [COMMAND]\n"},
      {{"help", "help"}, "Usage: gridvane-cli help [COMMAND]\n"},
      {{"list", "--help"}, "Usage: gridvane-cli list FOLDER [--track NAME] [--find TEXT] [--sort COLUMN] [--json]\n"},
  };
  for (const auto& c : cases) {
    const auto run = RunInProcess(c.args);
    EXPECT_EQ(run.status, 0) << c.firstLine;
    EXPECT_EQ(run.err, "") << c.firstLine;
    EXPECT_EQ(run.out.rfind(c.firstLine, 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Exit status:"), std::string::npos) << c.firstLine;
  }
}

TEST(Help, VersionIsTheProjects) {
  const auto run = RunInProcess({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("gridvane-cli ") + GRIDVANE_VERSION + "\n");
}

}  // namespace
}  // namespace gridvane::cli
