#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

std::string WithField(int field, const std::string& text) {
  auto texts = testing::DefaultTexts();
  texts[static_cast<std::size_t>(field)] = text;
  return testing::SetupBytes(texts);
}

TEST(Check, ExitStatusFollowsTheWindowsColours) {
  const std::string defaults = testing::SetupBytes(testing::DefaultTexts());
  const struct {
    const char* what;
    const char* file;     // where the fixture lies in the temporary folder
    std::string bytes;
    std::vector<std::string> options;
    int status;
    const char* summary;  // the last line of the report
  } cases[] = {
      {"defaults in a folder named after Atlanta", "atlanta/race.stg", defaults, {}, 0, "OK"},
      {"the track key found in the file name, in capitals", "ATLANTA.STG", defaults, {}, 0, "OK"},
      {"defaults with no track: spoiler and stagger judged against 0", "race.stg", defaults, {}, 1,
       "2 fields red or dark grey: Front Spoiler, Stagger"},
      {"no track in the path, --track given", "race.stg", defaults, {"--track", "atlanta"}, 0, "OK"},
      {"defaults at Bristol (spoiler 400, stagger 1500)", "bristol/race.stg", defaults, {}, 1,
       "2 fields red or dark grey: Front Spoiler, Stagger"},
      {"--track wins over the path", "atlanta/race.stg", defaults, {"--track=Bristol"}, 1,
       "2 fields red or dark grey: Front Spoiler, Stagger"},
      {"turbo 4 is dark grey", "atlanta/race.stg", WithField(21, "4"), {}, 1,
       "1 field red or dark grey: Turbo Boast"},
      {"cross weight 13 is red", "atlanta/race.stg", WithField(14, "13"), {}, 1,
       "1 field red or dark grey: Cross Weight"},
      {"a compound of 65535 is red", "atlanta/race.stg", WithField(28, "65535"), {}, 1,
       "1 field red or dark grey: LF Compound"},
      {"LF compound 0 is only dark grey", "atlanta/race.stg", WithField(28, "0"), {}, 1,
       "1 field red or dark grey: LF Compound"},
      {"5th gear 305 is dark grey", "atlanta/race.stg", WithField(19, "305"), {}, 1,
       "1 field red or dark grey: 5th Gear"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.Write(c.file, c.bytes);
    std::vector<std::string> args = {"check", path};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = RunInProcess(args);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out;
    EXPECT_EQ(run.err, "") << c.what;
    const std::string summary = path + ": " + c.summary + "\n";
    ASSERT_GE(run.out.size(), summary.size()) << c.what;
    EXPECT_EQ(run.out.substr(run.out.size() - summary.size()), summary) << c.what << "\n" << run.out;
  }
}

TEST(Check, ReportsEachFieldsValueAndColourAndTheTrack) {
  TempFolder folder;
  const std::string path = folder.Write("race.stg", WithField(21, "4"));
  const auto run = RunInProcess({"check", path, "--track", "MARTINSVILLE"});
  EXPECT_EQ(run.status, 1);
  const char* lines[] = {
      ": track Martinsville (from --track)\n",
      "  LF Tire                 50  white\n",
      "  LR Camber                0  light grey\n",
      "  Turbo Boast              4  dark grey\n",
      "  Front Spoiler          350  red\n",
      "  Stagger               1000  dark grey\n",
  };
  for (const char* line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin\n" << run.out;
}

TEST(Check, SaysWhenNoTrackIsKnown) {
  TempFolder folder;
  const std::string path = folder.Write("race.stg", WithField(23, "0"));
  const auto run = RunInProcess({"check", path});
  EXPECT_EQ(run.out.rfind(path + ": no track (front spoiler and stagger are judged against 0)\n", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("  Front Spoiler            0  white\n"), std::string::npos) << run.out;
}

TEST(Check, FindsTheTrackInARelativePathsFolders) {
  // The window sees full paths, so the folder the command runs in counts.
  TempFolder folder;
  folder.Write("dover/race.stg", testing::SetupBytes(testing::DefaultTexts()));
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path("dover"));
  const auto run = RunInProcess({"check", "race.stg"});
  std::filesystem::current_path(before);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.rfind("race.stg: track Dover (from the path)\n", 0), 0u) << run.out;
}

TEST(Check, AnUnreadableFileGivesTwoAndTheOthersAreStillChecked) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string missing = folder.Path("atlanta/missing.stg");
  const auto run = RunInProcess({"check", missing, good});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "gridvane-cli: " + missing + ": Error in opening file!\n");
  EXPECT_NE(run.out.find(good + ": OK\n"), std::string::npos) << run.out;
}

TEST(Check, ABadFileAmongGoodOnesGivesOne) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string bad = folder.Write("atlanta/bad.stg", WithField(0, "61"));
  const auto run = RunInProcess({"check", good, bad, good});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find(bad + ": 1 field red or dark grey: LF Tire\n"), std::string::npos) << run.out;
}

TEST(Check, AnUnknownTrackIsRefused) {
  TempFolder folder;
  const std::string path = folder.Write("race.stg", testing::SetupBytes(testing::DefaultTexts()));
  const auto run = RunInProcess({"check", path, "--track", "Daytona"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("gridvane-cli: unknown track 'Daytona'; the tracks are: Atlanta, Bristol, ", 0), 0u)
      << run.err;
}

}  // namespace
}  // namespace gridvane::cli
