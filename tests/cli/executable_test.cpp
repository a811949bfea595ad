// The installed program itself: arguments, output streams and exit status
// as a shell sees them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli_fixture.h"
#include "support/file_bytes.h"
#include "support/nested_folders.h"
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

// A temporary folder for trees too deep for a path, emptied folder by folder.
struct DeepFolder {
  ~DeepFolder() { testing::RemoveEverythingInside(folder.Path()); }
  TempFolder folder;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// list leaves out no setup however deep it lies: a tree 300 folders deep,
// a setup in every tenth and a link loop at the bottom, is 30 lines.
TEST(Executable, ListShowsEverySetupOfATree300FoldersDeep) {
  DeepFolder deep;
  const std::string errFile = deep.folder.Path("stderr.txt");
  std::vector<std::string> names;
  for (int level = 0; level < 300; ++level) names.push_back("d" + std::to_string(level));
  const std::string setup = testing::SetupBytes(testing::DefaultTexts());
  testing::MakeNestedFolders(deep.folder.Path(), names, [&](std::size_t level, int folder) {
    if (level % 10 == 9) testing::WriteInFolder(folder, "s.stg", setup);
    if (level == 299) {
      ASSERT_EQ(::symlinkat("..", folder, "up"), 0);
    }
  });
  const testing::ProgramRun result = RunExecutable({"list", deep.folder.Path()}, errFile);
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  EXPECT_EQ(lines.size(), 30u);
  std::vector<std::string> files;
  for (const std::string& line : lines) {
    files.push_back(line.substr(0, line.find('\t')));
    EXPECT_TRUE(files.back().ends_with("/s.stg")) << line;
    EXPECT_EQ(line.find("Error"), std::string::npos) << line;
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(std::unique(files.begin(), files.end()), files.end()) << "each setup once, the loop followed never";
  EXPECT_EQ(testing::ReadBytes(errFile), "");
}

// Past the system's path limit, a setup is a line that says why it cannot
// be read, and a folder that cannot be listed is named on standard error.
TEST(Executable, ListSaysWhyASetupPastThePathLimitCannotBeRead) {
  DeepFolder deep;
  const std::string errFile = deep.folder.Path("stderr.txt");
  std::vector<std::string> names;
  for (int level = 0; level < 30; ++level) names.push_back(std::to_string(level) + std::string(200, 'x'));
  const std::string setupName = std::string(240, 's') + ".stg";
  const std::string setup = testing::SetupBytes(testing::DefaultTexts());
  testing::MakeNestedFolders(deep.folder.Path(), names,
                             [&](std::size_t, int folder) { testing::WriteInFolder(folder, setupName, setup); });
  const std::string tooLong = std::strerror(ENAMETOOLONG);
  std::size_t readable = 0, unreadable = 0;
  std::string path = deep.folder.Path();
  for (const std::string& name : names) {
    path += "/" + name;
    if (path.size() >= PATH_MAX) break;
    ++((path + "/" + setupName).size() < PATH_MAX ? readable : unreadable);
  }
  ASSERT_GT(unreadable, 0u);
  const testing::ProgramRun result = RunExecutable({"list", deep.folder.Path()}, errFile);
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  EXPECT_EQ(lines.size(), readable + unreadable);
  const auto said = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find("\tError in opening file! (" + tooLong + ")\t") != std::string::npos;
  });
  EXPECT_EQ(static_cast<std::size_t>(said), unreadable);
  EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + path + ": cannot read the folder: " + tooLong + "\n");
}

}  // namespace
}  // namespace gridvane::cli
