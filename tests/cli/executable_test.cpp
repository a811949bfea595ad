// The installed program itself: arguments, output streams and exit status
// as a shell sees them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "cli_fixture.h"
#include "support/file_bytes.h"
#include "support/run_program.h"

namespace gridvane::cli {
namespace {

using testing::TempFolder;

// Runs gridvane-cli with the arguments; standard error goes to `errFile`.
testing::ProgramRun RunExecutable(const std::vector<std::string>& args, const std::string& errFile) {
  return testing::RunCommand(testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
}

TEST(Executable, ExitStatusesAndStreams) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string noTrack = folder.Write("other/race.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string errFile = folder.Path("stderr.txt");

  const struct {
    std::vector<std::string> args;
    int status;
    std::string outStart;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "Usage: gridvane-cli COMMAND", ""},
      {{"check", good}, 0, good + ": track Atlanta", ""},
      {{"check", noTrack}, 1, noTrack + ": no track", ""},
      {{"check", folder.Path("missing.stg")}, 2, "",
       "gridvane-cli: " + folder.Path("missing.stg") + ": Error in opening file!\n"},
      {{"dump", good, "--json"}, 0, "{\n  \"file\": ", ""},
      {{"diff", good, noTrack}, 0, "No parameter differs", ""},
      {{"frobnicate"}, 2, "",
       "gridvane-cli: unknown command 'frobnicate'\nTry 'gridvane-cli --help' for more information.\n"},
  };
  for (const auto& c : cases) {
    const testing::ProgramRun result = RunExecutable(c.args, errFile);
    EXPECT_EQ(result.status, c.status) << c.args[0];
    EXPECT_EQ(result.out.rfind(c.outStart, 0), 0u) << c.args[0] << "\n" << result.out;
    EXPECT_EQ(testing::ReadBytes(errFile), c.err) << c.args[0];
  }
}

// A save that fails gives the window's own text, then a blank and the
// system's reason.
TEST(Executable, AFailedSaveSaysWhyAfterABlank) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string json = folder.Path("good.json");
  const std::string errFile = folder.Path("stderr.txt");
  ASSERT_EQ(RunExecutable({"export", good, "--format", "json", "-o", json}, errFile).status, 0);
  const std::string out = folder.Path("gone/OUT.STG");  // in a folder that does not exist
  const testing::ProgramRun result = RunExecutable({"import", json, out}, errFile);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(testing::ReadBytes(errFile),
            "gridvane-cli: " + out + ": Error in saving file! No such file or directory\n");
}

// A folder given as import's JSON once ended the program with an exception
// nothing caught (an abort, no word on standard error).
TEST(Executable, ImportOfAFolderEndsWithAMessageAndTwo) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  std::filesystem::create_directories(folder.Path("setups"));
  const testing::ProgramRun result = RunExecutable({"import", folder.Path("setups"), folder.Path("OUT.STG")}, errFile);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + folder.Path("setups") + ": cannot be read\n");
}

}  // namespace
}  // namespace gridvane::cli
