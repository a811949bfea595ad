// The script's garage commands: the lines they refuse, with the exact
// error, and track names of several words in garage-copy.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "script/script_driver.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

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

}  // namespace
}  // namespace gridvane
