#include <gtest/gtest.h>

#include <chrono>

#include "cli_fixture.h"
#include "support/data_folder_variable.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

// 2024-05-01T12:34:56Z, so that the listing's times are known.
void SetModified(const std::string& path) {
  using namespace std::chrono;
  const sys_seconds time = sys_days(year{2024} / May / 1) + hours(12) + minutes(34) + seconds(56);
  std::filesystem::last_write_time(path, file_clock::from_sys(time));
}

std::string WithField(int field, const std::string& text, std::string_view comment = "") {
  auto texts = testing::DefaultTexts();
  texts[static_cast<std::size_t>(field)] = text;
  return testing::SetupBytes(texts, comment, "RACE.STG");
}

// A garage of four: good at Atlanta, a red field at Bristol, no track (the
// front spoiler and the stagger then judged against 0), and no setup.
struct Garage {
  TempFolder folder;
  Garage() {
    for (const std::string& path : {
             folder.Write("atlanta/race.stg", WithField(0, "41", "Long run\r\nsecond line")),
             folder.Write("bristol/qual.st1", WithField(14, "13", "Qualifying")),
             folder.Write("loose.STG", WithField(0, "41")),
             folder.Write("broken.stg", "not a setup"),
             folder.Write("notes.txt", "not listed"),
         }) {
      SetModified(path);
    }
  }
};

TEST(List, OneLinePerSetupWithTrackVerdictAndComment) {
  Garage garage;
  const auto run = RunInProcess({"list", garage.folder.Path("")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "atlanta/race.stg\tAtlanta\tRACE.STG\tOK\t2024-05-01T12:34:56Z\tLong run\n"
            "bristol/qual.st1\tBristol\tRACE.STG\t2 red, 1 dark grey\t2024-05-01T12:34:56Z\tQualifying\n"
            "broken.stg\t-\t\tError in opening file! (too short: 11 bytes of the 144 every setup has)\t"
            "2024-05-01T12:34:56Z\t\n"
            "loose.STG\t-\tRACE.STG\t1 red, 1 dark grey\t2024-05-01T12:34:56Z\t\n");
  // The verdicts are check's, at the same tracks.
  const struct {
    const char* file;
    const char* summary;
  } checks[] = {
      {"atlanta/race.stg", ": OK\n"},
      {"bristol/qual.st1", ": 3 fields red or dark grey: Cross Weight, Front Spoiler, Stagger\n"},
      {"loose.STG", ": 2 fields red or dark grey: Front Spoiler, Stagger\n"},
  };
  for (const auto& c : checks) {
    const auto check = RunInProcess({"check", garage.folder.Path(c.file)});
    EXPECT_TRUE(check.out.ends_with(c.summary)) << check.out;
  }
}

TEST(List, JsonHasTheRowsKeysAndTheStoredValues) {
  TempFolder folder;
  SetModified(folder.Write("atlanta/race.stg", WithField(0, "41", "Long \"run\"\r\nsecond line")));
  SetModified(folder.Write("broken.stg", "not a setup"));
  const std::string path = folder.Path("");
  const auto run = RunInProcess({"list", path, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::string values;
  for (std::size_t k = 0; k < kFieldCount; ++k) {
    values += (k > 0 ? ", " : "") + (k == 0 ? std::string("41") : std::string(kFieldRows[k].defaultText));
  }
  std::string zeros;
  for (std::size_t k = 0; k < kFieldCount; ++k) zeros += k > 0 ? ", 0" : "0";
  EXPECT_EQ(run.out, "{\n  \"folder\": \"" + path +
                         "\",\n  \"rows\": [\n"
                         "    {\"file\": \"atlanta/race.stg\", \"track\": \"Atlanta\", \"name_field\": \"RACE.STG\", "
                         "\"comment\": \"Long \\\"run\\\"\", \"size\": 166, \"modified\": \"2024-05-01T12:34:56Z\", "
                         "\"red\": 0, \"dark_grey\": 0, \"error\": null, \"reason\": null, \"values\": [" +
                         values +
                         "]},\n"
                         "    {\"file\": \"broken.stg\", \"track\": null, \"name_field\": \"\", \"comment\": \"\", "
                         "\"size\": 11, \"modified\": \"2024-05-01T12:34:56Z\", \"red\": 0, \"dark_grey\": 0, "
                         "\"error\": \"Error in opening file!\", \"reason\": {\"kind\": \"too_short\", \"text\": "
                         "\"too short: 11 bytes of the 144 every setup has\"}, \"values\": [" +
                         zeros + "]}\n  ]\n}\n");

  TempFolder empty;
  const auto none = RunInProcess({"list", empty.Path(""), "--json"});
  EXPECT_EQ(none.out, "{\n  \"folder\": \"" + empty.Path("") + "\",\n  \"rows\": []\n}\n");
}

TEST(List, TrackFindAndSortChooseAndOrderTheRows) {
  Garage garage;
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> files;
  } cases[] = {
      {{"--track", "atlanta"}, {"atlanta/race.stg"}},
      {{"--track=none"}, {"broken.stg", "loose.STG"}},
      {{"--find", "QUALIF"}, {"bristol/qual.st1"}},
      {{"--find", "race.stg"}, {"atlanta/race.stg", "bristol/qual.st1", "loose.STG"}},  // the name field too
      {{"--find", "SECOND line"}, {"atlanta/race.stg"}},                                // the comment's second line
      // broken.stg holds no setup: where a column is read from the file, it comes last either way.
      {{"--sort", "dark_grey"}, {"atlanta/race.stg", "bristol/qual.st1", "loose.STG", "broken.stg"}},
      {{"--sort", "red"}, {"atlanta/race.stg", "loose.STG", "bristol/qual.st1", "broken.stg"}},
      {{"--sort", "red", "--desc"}, {"bristol/qual.st1", "loose.STG", "atlanta/race.stg", "broken.stg"}},
      {{"--sort", "14"}, {"atlanta/race.stg", "loose.STG", "bristol/qual.st1", "broken.stg"}},  // cross weight
      {{"--sort", "error", "--track", "none"}, {"loose.STG", "broken.stg"}},
      {{"--sort", "error", "--desc"}, {"broken.stg", "atlanta/race.stg", "bristol/qual.st1", "loose.STG"}},
      {{"--desc"}, {"loose.STG", "broken.stg", "bristol/qual.st1", "atlanta/race.stg"}},
      {{"--sort=size", "--desc"}, {"atlanta/race.stg", "bristol/qual.st1", "loose.STG", "broken.stg"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"list", garage.folder.Path("")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = RunInProcess(args);
    EXPECT_EQ(run.status, 0) << c.options[0];
    std::vector<std::string> files;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) files.push_back(line.substr(0, line.find('\t')));
    EXPECT_EQ(files, c.files) << c.options[0] << ' ' << c.options.back();
  }
}

// File names sort as people read them, whatever their case.
TEST(List, FileNamesSortIgnoringCase) {
  TempFolder folder;
  for (const char* name : {"b.stg", "C.stg", "a.STG", "Bristol/race.stg", "atlanta/race.stg"}) {
    folder.Write(name, WithField(0, "41"));
  }
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> files;
  } cases[] = {
      {{}, {"a.STG", "atlanta/race.stg", "b.stg", "Bristol/race.stg", "C.stg"}},
      {{"--desc"}, {"C.stg", "Bristol/race.stg", "b.stg", "atlanta/race.stg", "a.STG"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"list", folder.Path("")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = RunInProcess(args);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> files;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) files.push_back(line.substr(0, line.find('\t')));
    EXPECT_EQ(files, c.files) << c.options.size();
  }
}

// Each setup that cannot be read says why, in the text and in the JSON.
TEST(List, EachSetupThatCannotBeReadSaysWhy) {
  TempFolder folder;
  const std::string setup = WithField(0, "41", "comment");  // 151 bytes
  std::string negative = setup;
  negative.replace(140, 4, std::string("\xFF\xFF\xFF\xFF", 4));  // comment length -1
  const struct {
    const char* file;
    std::string bytes;
    const char* kind;
    const char* text;
  } cases[] = {
      {"cut.stg", setup.substr(0, 150), "too_short", "too short: 150 bytes of the 151 its comment length asks for"},
      {"empty.stg", "", "empty", "empty"},
      {"negative.stg", negative, "not_a_setup", "not a setup: its comment length is outside 0 to 32767"},
      {"short.stg", setup.substr(0, 143), "too_short", "too short: 143 bytes of the 144 every setup has"},
  };
  for (const auto& c : cases) SetModified(folder.Write(c.file, c.bytes));
  const auto text = RunInProcess({"list", folder.Path("")});
  const auto json = RunInProcess({"list", folder.Path(""), "--json"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(json.status, 0);
  std::string expected;
  for (const auto& c : cases) {
    expected += std::string(c.file) + "\t-\t\tError in opening file! (" + c.text + ")\t2024-05-01T12:34:56Z\t\n";
    const std::string reason = std::string("\"error\": \"Error in opening file!\", \"reason\": {\"kind\": \"") +
                               c.kind + "\", \"text\": \"" + c.text + "\"}, \"values\": [0, ";
    EXPECT_NE(json.out.find(reason), std::string::npos) << c.file << '\n' << json.out;
  }
  EXPECT_EQ(text.out, expected);
}

TEST(List, AnUnknownTrackOrColumnOrAFolderThatCannotBeReadGivesTwo) {
  Garage garage;
  const std::string path = garage.folder.Path("");
  const std::string missing = garage.folder.Path("missing");
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"list", path, "--track", "Daytona"},
       "gridvane-cli: unknown track 'Daytona'; the tracks are: Atlanta, Bristol, Charlotte, Darlington, Dover, "
       "Loudon, Martinsville, Michigan, N. Wilkes, Phoenix, Pocono, Richmond, Rockingham, Sears Point, Talladega, "
       "Watkins Glen\n"},
      {{"list", path, "--sort", "values"},
       "gridvane-cli: unknown column 'values' for --sort; the columns are file, track, name_field, comment, size, "
       "modified, red, dark_grey, error and the field numbers 0 to 32\n"},
      {{"list", missing}, "gridvane-cli: " + missing + ": cannot read the folder: No such file or directory\n"},
      {{"list", garage.folder.Path("loose.STG")},
       "gridvane-cli: " + garage.folder.Path("loose.STG") + ": cannot read the folder: Not a directory\n"},
  };
  for (const auto& c : cases) {
    const auto run = RunInProcess(c.args);
    EXPECT_EQ(run.status, 2) << c.args.back();
    EXPECT_EQ(run.out, "") << c.args.back();
    EXPECT_EQ(run.err, c.err) << c.args.back();
  }
}

// Where a version store is kept, each JSON row ends with its setup's best
// lap over every version's runs (null for none); without a store, or with one
// that cannot be read (said, not fatal), the rows are as ever, and the text
// listing never changes.
TEST(List, JsonRowsCarryTheBestLapWhereAStoreIsKept) {
  Garage garage;
  const std::string path = garage.folder.Path("");
  const testing::DataFolderVariable data(garage.folder.Path("data"));
  const auto before = RunInProcess({"list", path, "--json"});
  const auto text = RunInProcess({"list", path});
  ASSERT_EQ(before.status, 0);
  EXPECT_EQ(before.out.find("best_ms"), std::string::npos) << before.out;

  // Two versions of the Atlanta setup driven, the slower one later.
  const std::string atlanta = garage.folder.Path("atlanta/race.stg");
  ASSERT_EQ(RunInProcess({"log-run", atlanta, "--best", "28.912"}).status, 0);
  garage.folder.Write("atlanta/race.stg", WithField(0, "42", "Long run\r\nsecond line"));
  SetModified(atlanta);
  ASSERT_EQ(RunInProcess({"log-run", atlanta, "--best", "29.5"}).status, 0);
  ASSERT_EQ(RunInProcess({"log-run", garage.folder.Path("loose.STG"), "--best", "1:02.345"}).status, 0);

  const auto after = RunInProcess({"list", path, "--json", "--sort", "file"});
  EXPECT_EQ(after.status, 0);
  EXPECT_EQ(after.err, "");
  const struct {
    std::string file;
    std::string best;
  } rows[] = {{"atlanta/race.stg", "28912"}, {"bristol/qual.st1", "null"}, {"broken.stg", "null"},
              {"loose.STG", "62345"}};
  std::size_t at = 0;
  for (const auto& row : rows) {
    const std::size_t start = after.out.find("{\"file\": \"" + row.file + "\"", at);
    ASSERT_NE(start, std::string::npos) << row.file << '\n' << after.out;
    const std::size_t end = after.out.find('}', after.out.find("\"values\": [", start));
    EXPECT_TRUE(after.out.substr(0, end).ends_with("], \"best_ms\": " + row.best)) << row.file << '\n' << after.out;
    at = end;
  }
  EXPECT_EQ(RunInProcess({"list", path}).out, text.out);

  // A store that is no store: said on standard error, the rows as without one.
  garage.folder.Write("atlanta/race.stg", WithField(0, "41", "Long run\r\nsecond line"));
  SetModified(atlanta);
  std::filesystem::remove(garage.folder.Path("data/history.sqlite"));
  garage.folder.Write("data/history.sqlite", std::string(4096, 'x'));
  const auto damaged = RunInProcess({"list", path, "--json"});
  EXPECT_EQ(damaged.status, 0);
  EXPECT_EQ(damaged.out, before.out);
  EXPECT_NE(damaged.err.find("is damaged or no version store"), std::string::npos) << damaged.err;
}

}  // namespace
}  // namespace gridvane::cli
