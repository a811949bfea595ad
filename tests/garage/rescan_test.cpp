#include <gtest/gtest.h>

#include <filesystem>

#include "garage/garage.h"
#include "garage_fixture.h"

namespace gridvane {
namespace {

using garage_fixture::CountingFileSystem;
using garage_fixture::Put;
using garage_fixture::SetupBytes;
using testing::ScratchFolder;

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
    std::function<void(const ScratchFolder&)> change;
    std::vector<std::string> reread;  // files opened by the rescan
    std::vector<std::string> rows;
  } cases[] = {
      {"nothing changed", [](const ScratchFolder&) {}, {}, {"a.stg: a", "b.stg: b", "sub/c.stg: c"}},
      {"a file rewritten at its size, a second later",
       [](const ScratchFolder& f) {
         testing::WriteWhole(f / "b.stg", SetupBytes("B"));
         Touch(f / "b.stg");
       },
       {"b.stg"},
       {"a.stg: a", "b.stg: B", "sub/c.stg: c"}},
      {"a file grown, its time set back",
       [](const ScratchFolder& f) {
         const auto time = std::filesystem::last_write_time(f / "a.stg");
         testing::WriteWhole(f / "a.stg", SetupBytes("a longer"));
         std::filesystem::last_write_time(f / "a.stg", time);
       },
       {"a.stg"},
       {"a.stg: a longer", "b.stg: b", "sub/c.stg: c"}},
      {"a file removed and one added",
       [](const ScratchFolder& f) {
         std::filesystem::remove(f / "sub/c.stg");
         Put(f, "sub/d.stg", SetupBytes("d"));
       },
       {"sub/d.stg"},
       {"a.stg: a", "b.stg: b", "sub/d.stg: d"}},
      {"a folder removed",
       [](const ScratchFolder& f) { std::filesystem::remove_all(f / "sub"); },
       {},
       {"a.stg: a", "b.stg: b"}},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    Put(folder, "a.stg", SetupBytes("a"));
    Put(folder, "b.stg", SetupBytes("b"));
    Put(folder, "sub/c.stg", SetupBytes("c"));
    CountingFileSystem files;
    Garage garage(files);
    ASSERT_TRUE(garage.Scan(folder.Path())) << c.what;
    files.opens.clear();
    c.change(folder);
    ASSERT_TRUE(garage.Rescan()) << c.what;
    std::vector<std::string> reread;
    for (const auto& [path, count] : files.opens) reread.push_back(path.substr(folder.Path().size() + 1));
    EXPECT_EQ(reread, c.reread) << c.what;
    EXPECT_EQ(Comments(garage), c.rows) << c.what;
  }
}

TEST(Rescan, AFolderGoneEmptiesTheGarage) {
  ScratchFolder folder;
  Put(folder, "garage/a.stg", SetupBytes("a"));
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
