// export -o: the output is written whole through the file layer, never over
// the setup being exported, and over another existing file only with --force.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "cli_fixture.h"
#include "support/file_bytes.h"

namespace gridvane::cli {
namespace {

using testing::ReadBytes;
using testing::RunInProcess;
using testing::TempFolder;

// Builds the same bytes at each call, so a test can compare a file with a fresh call instead of
// keeping a copy.
std::string RaceBytes() { return testing::SetupBytes(testing::DefaultTexts(), "soft springs", "RACE.STG"); }

// Lists the folder's direct entries only; what lies in subfolders does not show.
std::vector<std::string> Names(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no fixed order, so they are sorted before being compared
  // with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ExportOut, WritesANewFileAndReplacesAnExistingOneOnlyWithForce) {
  TempFolder folder;
  const std::string setup = folder.Write("race.stg", RaceBytes());
  const std::string out = folder.Path("race.csv");
  // The same export to standard output supplies the bytes that -o must put in the file, so the two
  // ways out are held to be identical.
  const std::string csv = RunInProcess({"export", setup, "--format", "csv"}).out;
  ASSERT_EQ(csv.rfind("parameter,stored value,real value\n", 0), 0u) << csv;
  // Longer than the export, so that a write over it would leave its end.
  const std::string earlier(4 * csv.size(), 'x');

  struct Case {
    const char* what;
    const char* format;
    bool force;
    std::optional<std::string> before;  // the file at `out` first; nothing for none
    int status;
    std::string err;
    // For a refused write this is the same text as `before`, which shows that the old file was not
    // even shortened.
    std::string after;
  };
  const Case cases[] = {
      {"a new file", "csv", false, std::nullopt, 0, "", csv},
      {"an existing file without --force", "text", false, earlier, 2,
       "gridvane-cli: " + out + ": the file exists; give --force to replace it\n", earlier},
      {"an existing file with --force", "csv", true, earlier, 0, "", csv},
  };
  for (const Case& c : cases) {
    // Each case starts from its own state; otherwise the file written by the first case would
    // still be there for the next.
    std::filesystem::remove(out);
    if (c.before) testing::WriteWhole(out, *c.before);
    std::vector<std::string> args = {"export", setup, "--format", c.format, "-o", out};
    if (c.force) args.push_back("--force");
    const auto run = RunInProcess(args);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(ReadBytes(out), c.after) << c.what;
    // Nothing but the two files: no new file of the write is left behind.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"race.csv", "race.stg"})) << c.what;
  }
}

TEST(ExportOut, NeverWritesOverTheSetupItReadsEvenWithForce) {
  TempFolder folder;
  const std::string setup = folder.Write("race.stg", RaceBytes());
  // The folder must exist, because the system resolves "sub/.." by going through it.
  std::filesystem::create_directories(folder.Path("sub"));
  struct Case {
    const char* what;
    std::string out;
  };
  std::vector<Case> cases = {
      {"the same path", setup},
      {"through a dot", folder.Path("./race.stg")},
      {"through a folder and back", folder.Path("sub/../race.stg")},
  };
  std::error_code error;
  const std::filesystem::path relative = std::filesystem::relative(setup, error);
  // The path is empty when there is no way from the current folder to the setup, for instance
  // between two Windows drives; the case is then left out.
  if (!error && !relative.empty()) cases.push_back({"from the current folder", relative.generic_string()});
#ifndef _WIN32
  // Both links have names of their own for the same file. A hard link has no target to resolve, so
  // comparing paths cannot detect it; the files themselves must be compared.
  std::filesystem::create_hard_link(setup, folder.Path("hard.stg"));
  cases.push_back({"a hard link", folder.Path("hard.stg")});
  std::filesystem::create_symlink(setup, folder.Path("soft.stg"));
  cases.push_back({"a symbolic link", folder.Path("soft.stg")});
#endif
  for (const Case& c : cases) {
    // The message is the same with and without --force, so this refusal has to come before the one
    // for an existing file, which would otherwise answer first.
    for (const bool force : {false, true}) {
      std::vector<std::string> args = {"export", setup, "--format", "csv", "-o", c.out};
      if (force) args.push_back("--force");
      const auto run = RunInProcess(args);
      EXPECT_EQ(run.status, 2) << c.what << (force ? " --force" : "");
      EXPECT_EQ(run.out, "") << c.what;
      EXPECT_EQ(run.err, "gridvane-cli: " + c.out + ": is the setup being exported; write to another file\n")
          << c.what;
      // Read through the setup's own name, which shows damage done through a link or a roundabout
      // path too.
      EXPECT_EQ(ReadBytes(setup), RaceBytes()) << c.what << (force ? " --force" : "");
    }
  }
}

TEST(ExportOut, AnOutputThatCannotBeWrittenIsOneMessageAndTwo) {
  TempFolder folder;
  const std::string setup = folder.Write("race.stg", RaceBytes());
  std::filesystem::create_directories(folder.Path("sub"));
  struct Case {
    const char* what;
    std::string out;
  };
  std::vector<Case> cases = {
      {"in a folder that does not exist", folder.Path("none/race.csv")},
      {"a folder", folder.Path("sub")},
  };
#ifndef _WIN32
  // Refused by the file layer even for root, who could write it.
  const std::string readOnly = folder.Write("kept.csv", "kept");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  cases.push_back({"a read-only file", readOnly});
#endif
  for (const Case& c : cases) {
    // --force takes the existing-file refusal out of the way, so that the failure to write is what
    // gets reported.
    const auto run = RunInProcess({"export", setup, "--format", "csv", "-o", c.out, "--force"});
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.err, "gridvane-cli: " + c.out + ": cannot be written\n") << c.what;
  }
  // A missing parent folder is an error; export does not create it on the way.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("none")));
#ifndef _WIN32
  // Replacing a file by renaming needs write permission on its folder, not on the file, so the
  // read-only bit must be respected on purpose.
  EXPECT_EQ(ReadBytes(readOnly), "kept");
#endif
}

}  // namespace
}  // namespace gridvane::cli
