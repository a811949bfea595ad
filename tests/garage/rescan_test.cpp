#include <gtest/gtest.h>

#include <filesystem>

#include "garage/garage.h"
#include "garage_fixture.h"

namespace gridvane {
namespace {

using garage_fixture::SetupBytes;
using testing::FakeFileSystem;
using testing::TempFolder;

std::vector<std::string> Comments(const Garage& garage) {
  std::vector<std::string> comments;
  for (const GarageRow& row : garage.Rows()) comments.push_back(row.file + ": " + row.comment);
  return comments;
}

// Pushes a file's modification time a second on, as a later write would.
void Touch(const std::string& path) {
  const auto time = std::filesystem::last_write_time(path);
  std::filesystem::last_write_time(path, time + std::chrono::seconds(1));
}

TEST(Rescan, ReadsOnlyWhatChangedAndDropsWhatWentAway) {
  const struct {
    const char* what;
    std::function<void(const TempFolder&)> change;
    std::vector<std::string> reread;  // files opened by the rescan
    std::vector<std::string> rows;
  } cases[] = {
      {"nothing changed", [](const TempFolder&) {}, {}, {"a.stg: a", "b.stg: b", "sub/c.stg: c"}},
      {"a file rewritten at its size, a second later",
       [](const TempFolder& f) {
         testing::WriteWhole(f / "b.stg", SetupBytes("B"));
         Touch(f / "b.stg");
       },
       {"b.stg"},
       {"a.stg: a", "b.stg: B", "sub/c.stg: c"}},
      {"a file grown, its time set back",
       [](const TempFolder& f) {
         const auto time = std::filesystem::last_write_time(f / "a.stg");
         testing::WriteWhole(f / "a.stg", SetupBytes("a longer"));
         std::filesystem::last_write_time(f / "a.stg", time);
       },
       {"a.stg"},
       {"a.stg: a longer", "b.stg: b", "sub/c.stg: c"}},
      {"a file removed and one added",
       [](const TempFolder& f) {
         std::filesystem::remove(f / "sub/c.stg");
         f.Write("sub/d.stg", SetupBytes("d"));
       },
       {"sub/d.stg"},
       {"a.stg: a", "b.stg: b", "sub/d.stg: d"}},
      {"a folder removed",
       [](const TempFolder& f) { std::filesystem::remove_all(f / "sub"); },
       {},
       {"a.stg: a", "b.stg: b"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("a.stg", SetupBytes("a"));
    folder.Write("b.stg", SetupBytes("b"));
    folder.Write("sub/c.stg", SetupBytes("c"));
    PosixFileSystem posix;
    FakeFileSystem files{posix};
    Garage garage(files);
    ASSERT_TRUE(garage.Scan(folder.Path())) << c.what;
    files.ResetCounts();
    c.change(folder);
    ASSERT_TRUE(garage.Rescan()) << c.what;
    std::vector<std::string> reread;
    for (const auto& [path, count] : files.ReadOpens()) reread.push_back(path.substr(folder.Path().size() + 1));
    EXPECT_EQ(reread, c.reread) << c.what;
    EXPECT_EQ(Comments(garage), c.rows) << c.what;
  }
}

TEST(Rescan, AFolderGoneEmptiesTheGarage) {
  TempFolder folder;
  folder.Write("garage/a.stg", SetupBytes("a"));
  PosixFileSystem files;
  Garage garage(files);
  ASSERT_TRUE(garage.Scan(folder / "garage"));
  ASSERT_EQ(garage.Rows().size(), 1u);
  std::filesystem::remove_all(folder / "garage");
  EXPECT_FALSE(garage.Rescan());
  EXPECT_TRUE(garage.Rows().empty());
}

}  // namespace
}  // namespace gridvane
