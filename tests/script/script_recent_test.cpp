// gridvane-script's open-recent: an entry number past the list, or no
// number, is a wrong line; the list is the run's own and starts empty.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "script/script_driver.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

constexpr const char* kNoEntry = "open-recent needs the number of an entry of the recent list (0 first)";

TEST(ScriptRecent, AnEntryPastTheListIsAWrongLine) {
  testing::TempFolder folder;
  ScriptDriver driver;
  std::ostringstream out;
  EXPECT_EQ(driver.Execute("open-recent 0", out), kNoEntry) << "the list starts empty";
  ASSERT_EQ(driver.Execute("save " + folder.Path("a.stg"), out), std::nullopt);
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"open-recent 0", std::nullopt}, {"open-recent 1", kNoEntry},  {"open-recent", kNoEntry},
      {"open-recent x", kNoEntry},     {"open-recent -1", kNoEntry}, {"open-recent 0 1", kNoEntry},
  };
  for (const auto& [line, error] : cases) EXPECT_EQ(driver.Execute(line, out), error) << line;
  ASSERT_EQ(driver.Execute("state", out), std::nullopt);
  EXPECT_NE(out.str().find(",\"recent\":[\"" + folder.Path("a.stg") + "\"],"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace gridvane
