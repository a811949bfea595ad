#include "common/full_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gridvane {
namespace {

TEST(FullPath, ARelativePathGetsTheCurrentFolderInFront) {
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(FullPath("bristol/race.stg"), here + "/bristol/race.stg");
  EXPECT_EQ(FullPath("./a/../b.stg"), here + "/./a/../b.stg");
  EXPECT_EQ(FullPath(""), here);
}

TEST(FullPath, AnAbsolutePathStaysAsItIs) {
  EXPECT_EQ(FullPath("/races/richmond/../q.stg"), "/races/richmond/../q.stg");
  EXPECT_EQ(FullPath("/caf\xE9.stg"), "/caf\xE9.stg");
}

}  // namespace
}  // namespace gridvane
