#include "common/full_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/utf8_path.h"

namespace gridvane {
namespace {

const std::string kHere = Utf8FromPath(std::filesystem::current_path());

#ifndef _WIN32
TEST(FullPath, ARelativePathGetsTheCurrentFolderInFront) {
  EXPECT_EQ(FullPath("bristol/race.stg"), kHere + "/bristol/race.stg");
  EXPECT_EQ(FullPath("./a/../b.stg"), kHere + "/./a/../b.stg");
  EXPECT_EQ(FullPath(""), kHere);
}

TEST(FullPath, AnAbsolutePathStaysAsItIs) {
  EXPECT_EQ(FullPath("/races/richmond/../q.stg"), "/races/richmond/../q.stg");
  EXPECT_EQ(FullPath("/caf\xE9.stg"), "/caf\xE9.stg");
}
#else
// Windows makes a path whole its own way: separators become backslashes
// and "." and ".." are resolved.
TEST(FullPath, ARelativePathGetsTheCurrentFolderInFront) {
  EXPECT_EQ(FullPath("bristol\\race.stg"), kHere + "\\bristol\\race.stg");
  EXPECT_EQ(FullPath(""), kHere);
}

TEST(FullPath, AnAbsolutePathStaysAsItIs) {
  EXPECT_EQ(FullPath("C:\\races\\richmond\\q.stg"), "C:\\races\\richmond\\q.stg");
  EXPECT_EQ(FullPath("C:\\caf\xC3\xA9.stg"), "C:\\caf\xC3\xA9.stg");
}

TEST(FullPath, APathThatIsNotUtf8ComesBackAsItIs) { EXPECT_EQ(FullPath("caf\xE9.stg"), "caf\xE9.stg"); }
#endif

TEST(SameFullPath, OnePathHoweverWrittenAndTwoPathsApart) {
  const std::string here = Utf8FromPath(std::filesystem::current_path() / "a.stg");
  const struct {
    const char* a;
    std::string b;
    bool same;
  } cases[] = {
      {"a.stg", "a.stg", true},        {"a.stg", "./a.stg", true},    {"a.stg", "x/../a.stg", true},
      {"a.stg", here, true},           {"a.stg", "b.stg", false},     {"a.stg", "x/a.stg", false},
      {"x/./y/../a.stg", "x/a.stg", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SameFullPath(c.a, c.b), c.same) << c.a << " and " << c.b;
}

}  // namespace
}  // namespace gridvane
