// The script's garage commands: the lines they refuse, with the exact
// error, and track names of several words in garage-copy.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_driver.h"
#include "setupfile/setup_codec.h"
#include "support/data_folder_variable.h"
#include "support/default_texts.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

using testing::DataFolderVariable;
using testing::TempFolder;

std::string DefaultSetup() {
  auto bytes = EncodeSetup(testing::DefaultTexts(), "", "RACE.STG");
  if (!bytes) throw std::runtime_error(bytes.error().description);
  return *bytes;
}

TEST(ScriptGarage, WrongLinesAreRefusedWithTheirError) {
  const struct {
    const char* line;
    std::optional<std::string> error;
  } beforeGarage[] = {
      {"garage", "garage needs a folder"},
      {"garage-find wet", "garage-find needs a garage: garage FOLDER first"},
      {"garage-open 0", "garage-open needs a garage: garage FOLDER first"},
      {"garage-rescan", "garage-rescan needs a garage: garage FOLDER first"},
      {"garage-column 14 on", "garage-column needs a garage: garage FOLDER first"},
  };
  ScriptDriver driver;
  std::ostringstream out;
  for (const auto& c : beforeGarage) EXPECT_EQ(driver.Execute(c.line, out), c.error) << c.line;

  TempFolder folder;
  folder.Write("atlanta/race.stg", DefaultSetup());
  folder.Write("bristol/race.stg", DefaultSetup());
  ASSERT_EQ(driver.Execute("garage " + folder.Path(), out), std::nullopt);
  const std::string sortError =
      "garage-sort needs a column (file, track, name_field, comment, size, modified, red, dark_grey, error or a field "
      "from 0 to 32) and asc or desc";
  const std::string compareError = "garage-compare needs the numbers of 2 to 8 rows shown (0 first)";
  const std::string copyError = "garage-copy needs the number of a row shown (0 first) and names from the track list";
  const std::string columnError =
      "garage-column needs a field (a number from 0 to 32 or a short name such as LF Tire) and on or off";
  const struct {
    const char* line;
    std::optional<std::string> error;
  } withGarage[] = {
      {"garage-find", std::nullopt},
      {"garage-track Nowhere", "garage-track needs a name from the track list, none or all"},
      {"garage-track watkins glen", std::nullopt},
      {"garage-track all", std::nullopt},
      {"garage-sort size", sortError},
      {"garage-sort size up", sortError},
      {"garage-sort weight asc", sortError},
      {"garage-sort 33 asc", sortError},
      {"garage-sort 32 desc", std::nullopt},
      {"garage-open 2", "garage-open needs the number of a row shown (0 first)"},
      {"garage-open first", "garage-open needs the number of a row shown (0 first)"},
      {"garage-compare 0", compareError},
      {"garage-compare 0 2", compareError},
      {"garage-compare 0 1 0 1 0 1 0 1 0", compareError},
      {"garage-copy 0", copyError},
      {"garage-copy 0 Watkins", copyError},
      {"garage-copy 5 Dover", copyError},
      {"garage-column", columnError},
      {"garage-column 14", columnError},
      {"garage-column on", columnError},
      {"garage-column 33 on", columnError},
      {"garage-column -1 on", columnError},
      {"garage-column 14 yes", columnError},
      {"garage-column Weight on", columnError},
      {"garage-column 14 on", std::nullopt},
      {"garage-column Cross Weight off", std::nullopt},
  };
  for (const auto& c : withGarage) EXPECT_EQ(driver.Execute(c.line, out), c.error) << c.line;
  EXPECT_EQ(out.str(), "");
}

// The side-by-side switches need rows side by side, and the switch on or
// off; a refused line leaves the switch as it was and prints nothing.
TEST(ScriptGarage, SideBySideLinesAreRefusedWithTheirError) {
  TempFolder folder;
  folder.Write("atlanta/race.stg", DefaultSetup());
  folder.Write("bristol/race.stg", DefaultSetup());
  ScriptDriver driver;
  std::ostringstream out;
  const std::string differencesFirst = "side-by-side-differences needs rows side by side: garage-compare N... first";
  const std::string csvFirst = "side-by-side-csv needs rows side by side: garage-compare N... first";
  const std::string onOrOff = "side-by-side-differences needs on or off";
  EXPECT_EQ(driver.Execute("side-by-side-differences on", out), differencesFirst);
  EXPECT_EQ(driver.Execute("side-by-side-csv", out), csvFirst);
  ASSERT_EQ(driver.Execute("garage " + folder.Path(), out), std::nullopt);
  EXPECT_EQ(driver.Execute("side-by-side-csv", out), csvFirst);  // a garage, but nothing side by side yet

  ASSERT_EQ(driver.Execute("garage-compare 0 1", out), std::nullopt);
  const struct {
    const char* line;
    std::string error;
  } cases[] = {
      {"side-by-side-differences", onOrOff},
      {"side-by-side-differences yes", onOrOff},
      {"side-by-side-differences on off", onOrOff},
      {"side-by-side-csv all", "side-by-side-csv takes no argument"},
  };
  for (const auto& c : cases) EXPECT_EQ(driver.Execute(c.line, out), c.error) << c.line;
  EXPECT_EQ(out.str(), "");
  // The switch is still off: every row, the two setups alike.
  ASSERT_EQ(driver.Execute("side-by-side-csv", out), std::nullopt);
  EXPECT_NE(out.str().find("\\nStagger,1000,1.000,1000,1.000,0\\n"), std::string::npos) << out.str();
  ASSERT_EQ(driver.Execute("side-by-side-differences on", out), std::nullopt);
  out.str("");
  ASSERT_EQ(driver.Execute("side-by-side-csv", out), std::nullopt);
  EXPECT_EQ(out.str(),
            "\"Parameter,atlanta/race.stg,atlanta/race.stg real,bristol/race.stg,bristol/race.stg real,"
            "bristol/race.stg - atlanta/race.stg\\n\"\n");
}

// A name of several words is taken whole, in any case, beside names of one.
TEST(ScriptGarage, CopyTakesTrackNamesOfSeveralWords) {
  TempFolder folder;
  const std::string setup = DefaultSetup();
  folder.Write("atlanta/race.stg", setup);
  ScriptDriver driver;
  std::ostringstream out;
  ASSERT_EQ(driver.Execute("garage " + folder.Path(), out), std::nullopt);
  ASSERT_EQ(driver.Execute("garage-copy 0 watkins glen Dover  Sears Point", out), std::nullopt);
  for (const char* copy : {"watglen/race.stg", "dover/race.stg", "searspt/race.stg"}) {
    EXPECT_EQ(testing::ReadWhole(folder / copy), setup) << copy;
  }
  // The copies are rows at once: the command rescans.
  ASSERT_EQ(driver.Execute("garage-track Sears Point", out), std::nullopt);
  ASSERT_EQ(driver.Execute("state", out), std::nullopt);
  EXPECT_NE(out.str().find("\"rows\":[{\"file\": \"searspt/race.stg\", \"track\": \"Sears Point\""), std::string::npos)
      << out.str();
}

// The parameter columns shown, by index or short name, are the garage's
// "fields" in the state, ascending; with none shown the garage reads as
// before, with no "fields" at all.
TEST(ScriptGarage, ColumnsShownAreTheGaragesFields) {
  TempFolder folder;
  folder.Write("atlanta/race.stg", DefaultSetup());
  ScriptDriver driver;
  std::ostringstream out;
  ASSERT_EQ(driver.Execute("garage " + folder.Path(), out), std::nullopt);
  const struct {
    const char* line;
    const char* garageEnd;  // how the garage's object ends in the state
  } cases[] = {
      {"garage-column 32 on", "]}],\"fields\":[32]},\"recent\""},
      {"garage-column LF Tire on", "]}],\"fields\":[0,32]},\"recent\""},
      {"garage-column 0 on", "]}],\"fields\":[0,32]},\"recent\""},
      {"garage-column Stagger off", "]}],\"fields\":[0]},\"recent\""},
      {"garage-column 0 off", "]}]},\"recent\""},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(driver.Execute(c.line, out), std::nullopt) << c.line;
    out.str("");
    ASSERT_EQ(driver.Execute("state", out), std::nullopt);
    EXPECT_NE(out.str().find(c.garageEnd), std::string::npos) << c.line << "\n" << out.str();
  }
}

// With a version store each garage row tells how many versions of its setup
// are kept, their best lap and the latest label, as the Garage window's
// columns do; without one the rows are as `gridvane-cli list --json` writes
// them.
TEST(ScriptGarage, RowsTellTheirVersionsBestLapAndLatestLabelWhenHistoryIsKept) {
  TempFolder folder;
  const std::string atlanta = folder.Write("garage/atlanta/race.stg", DefaultSetup());
  folder.Write("garage/bristol/race.stg", DefaultSetup());
  std::ostringstream out;
  {
    const DataFolderVariable data(folder.Path("data"));
    ScriptDriver driver;
    // Opened (version 1, then labelled), then saved changed (version 2).
    const std::vector<std::string> lines = {"open " + atlanta,
                                            "click 0",
                                            "type 45",
                                            "save " + atlanta,
                                            "label-version 1 P3, loose on exit",
                                            "log-run 1:02.345",
                                            "log-run 1:03.1",
                                            "garage " + folder.Path("garage"),
                                            "state"};
    for (const std::string& line : lines) ASSERT_EQ(driver.Execute(line, out), std::nullopt) << line;
    EXPECT_NE(out.str().find("\"file\": \"atlanta/race.stg\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"versions\": 2, \"best_ms\": 62345, \"label\": \"P3, loose on exit\"}"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"versions\": 0, \"best_ms\": null, \"label\": null}"), std::string::npos) << out.str();
  }
  ScriptDriver noHistory;
  out.str("");
  ASSERT_EQ(noHistory.Execute("garage " + folder.Path("garage"), out), std::nullopt);
  ASSERT_EQ(noHistory.Execute("state", out), std::nullopt);
  EXPECT_NE(out.str().find("\"file\": \"bristol/race.stg\""), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("\"versions\": "), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("\"best_ms\": "), std::string::npos) << out.str();
}

}  // namespace
}  // namespace gridvane
