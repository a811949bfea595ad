// What gridvane-cli prints from a file, a file name or the version store,
// as the program run from a shell prints it: no control character of theirs
// reaches the terminal, where ESC ] 0 ; ... BEL would retitle the window
// and a line feed in a file name would split a line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_fixture.h"
#include "history/version_store.h"
#include "support/data_folder_variable.h"
#include "support/file_bytes.h"
#include "support/run_program.h"

namespace gridvane::cli {
namespace {

using testing::TempFolder;

// Every control character in `text` but the line feed and the tab (list's
// own columns), by its number: empty when the terminal is safe.
std::string ControlCharacters(const std::string& text) {
  std::string found;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) found += std::to_string(c) + " ";
    if (c == 0xC2 && next >= 0x80 && next <= 0x9F) found += "U+00" + std::to_string(next) + " ";
  }
  return found;
}

TEST(TerminalOutput, ControlCharactersFromFilesAndTheStoreAreWrittenOut) {
  TempFolder folder;
  testing::DataFolderVariable data(folder.Path("data"));
  const std::string hostile = "\x1B]0;owned\x07\n";
  const std::string shownHostile = "\\x1B]0;owned\\x07\\x0A";
  const std::string setup =
      folder.Write("atlanta/race" + hostile + ".stg", testing::SetupBytes(testing::DefaultTexts(),
                                                                          "first line\r\n\x1B]0;owned\x07 \xC2\x9B"
                                                                          "2J end",
                                                                          "RACE\x1B.ST"));
  const std::string other = folder.Write("atlanta/other.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string shownSetup = folder.Path("atlanta/race" + shownHostile + ".stg");
  {
    VersionStore store(folder.Path("data") + "/history.sqlite");
    const auto recorded = store.Record(setup, testing::ReadBytes(setup), VersionSource::Opened);
    ASSERT_TRUE(recorded.has_value()) << recorded.error().message;
    ASSERT_TRUE(store.Label(recorded->id, "P3 " + hostile + "loose"));
  }
  const std::string missing = folder.Path("gone" + hostile + ".stg");

  const struct {
    std::vector<std::string> args;
    std::vector<std::string> shown;  // each found in standard output or standard error
  } cases[] = {
      {{"dump", setup},
       {"File: " + shownSetup + "\n", "Name field: RACE\\x1B.ST  (",
        "Comment:\nfirst line\n\\x1B]0;owned\\x07 \\u009B2J end\n"}},
      {{"check", setup}, {shownSetup + ": track Atlanta (from the path)\n", shownSetup + ": OK\n"}},
      {{"history", setup}, {"Versions of " + shownSetup + ", newest first:\n", "  [P3 " + shownHostile + "loose]\n"}},
      {{"list", folder.Path()}, {"atlanta/race" + shownHostile + ".stg\tAtlanta\t"}},
      {{"compare", setup, other}, {"A: " + shownSetup + "\n"}},
      {{"check", missing},
       {"gridvane-cli: " + folder.Path("gone" + shownHostile + ".stg") + ": Error in opening file!\n"}},
  };
  const std::string errFile = folder.Path("stderr.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 2 ? " " + c.args[1] : ""));
    const testing::ProgramRun run =
        testing::RunCommand(testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, c.args) + " 2>'" + errFile + "'");
    const std::string err = testing::ReadBytes(errFile);
    EXPECT_EQ(ControlCharacters(run.out), "") << run.out;
    EXPECT_EQ(ControlCharacters(err), "") << err;
    for (const std::string& shown : c.shown) {
      EXPECT_NE((run.out + err).find(shown), std::string::npos) << "no " << shown << " in\n" << run.out << err;
    }
  }
}

}  // namespace
}  // namespace gridvane::cli
