#include <gtest/gtest.h>

#include <filesystem>

#include "garage/garage.h"
#include "garage_fixture.h"

namespace gridvane {
namespace {

using garage_fixture::Comments;
using garage_fixture::OpenedFiles;
using garage_fixture::ScannedGarage;
using garage_fixture::SetupBytes;
using testing::FakeFileSystem;
using testing::TempFolder;

std::vector<std::string> Files(const ScannedGarage& garage) {
  std::vector<std::string> files;
  for (const GarageRow& row : garage.Rows()) files.push_back(row.file);
  return files;
}

// The files before a rescan with its changes replayed as a view replays
// them: the removed taken out from the last up, then the added put in.
std::vector<std::string> Replayed(std::vector<std::string> before, const RescanChanges& changes,
                                  const std::vector<std::string>& after) {
  for (auto k = changes.removed.rbegin(); k != changes.removed.rend(); ++k) {
    before.erase(before.begin() + static_cast<std::ptrdiff_t>(*k));
  }
  for (const std::size_t k : changes.added) before.insert(before.begin() + static_cast<std::ptrdiff_t>(k), after.at(k));
  return before;
}

// Pushes a file's modification time a second on, as a later write would.
void Touch(const std::string& path) {
  const auto time = std::filesystem::last_write_time(path);
  std::filesystem::last_write_time(path, time + std::chrono::seconds(1));
}

// Before each change the garage holds a.stg, b.stg and sub/c.stg (rows 0,
// 1 and 2); the rescan reports each row it added, removed or read again.
TEST(Rescan, ReadsOnlyWhatChangedAndDropsWhatWentAway) {
  const struct {
    const char* what;
    std::function<void(const TempFolder&)> change;
    std::vector<std::string> reread;  // files opened by the rescan
    std::vector<std::string> rows;
    RescanChanges changes;
  } cases[] = {
      {"nothing changed", [](const TempFolder&) {}, {}, {"a.stg: a", "b.stg: b", "sub/c.stg: c"}, {}},
      {"a file rewritten at its size, a second later",
       [](const TempFolder& f) {
         testing::WriteWhole(f / "b.stg", SetupBytes("B"));
         Touch(f / "b.stg");
       },
       {"b.stg"},
       {"a.stg: a", "b.stg: B", "sub/c.stg: c"},
       {.changed = {1}}},
      {"a file grown, its time set back",
       [](const TempFolder& f) {
         const auto time = std::filesystem::last_write_time(f / "a.stg");
         testing::WriteWhole(f / "a.stg", SetupBytes("a longer"));
         std::filesystem::last_write_time(f / "a.stg", time);
       },
       {"a.stg"},
       {"a.stg: a longer", "b.stg: b", "sub/c.stg: c"},
       {.changed = {0}}},
      {"a file removed and one added",
       [](const TempFolder& f) {
         std::filesystem::remove(f / "sub/c.stg");
         f.Write("sub/d.stg", SetupBytes("d"));
       },
       {"sub/d.stg"},
       {"a.stg: a", "b.stg: b", "sub/d.stg: d"},
       {.removed = {2}, .added = {2}}},
      {"a folder removed",
       [](const TempFolder& f) { std::filesystem::remove_all(f / "sub"); },
       {},
       {"a.stg: a", "b.stg: b"},
       {.removed = {2}}},
      {"files added before, between and after the others",
       [](const TempFolder& f) {
         f.Write("0.stg", SetupBytes("0"));
         f.Write("ab.stg", SetupBytes("ab"));
         f.Write("z.stg", SetupBytes("z"));
       },
       {"0.stg", "ab.stg", "z.stg"},
       {"0.stg: 0", "a.stg: a", "ab.stg: ab", "b.stg: b", "sub/c.stg: c", "z.stg: z"},
       {.added = {0, 2, 5}}},
      {"every file but one removed",
       [](const TempFolder& f) {
         std::filesystem::remove(f / "a.stg");
         std::filesystem::remove(f / "sub/c.stg");
       },
       {},
       {"b.stg: b"},
       {.removed = {0, 2}}},
      {"a file moved into another folder",
       [](const TempFolder& f) { std::filesystem::rename(f / "a.stg", f / "sub/a.stg"); },
       {"sub/a.stg"},
       {"b.stg: b", "sub/a.stg: a", "sub/c.stg: c"},
       {.removed = {0}, .added = {1}}},
      {"a setup cut short, another changed, a third added",
       [](const TempFolder& f) {
         testing::WriteWhole(f / "b.stg", SetupBytes("b").substr(0, 10));
         testing::WriteWhole(f / "sub/c.stg", SetupBytes("c, longer"));
         f.Write("sub/e.stg", SetupBytes("e"));
       },
       {"b.stg", "sub/c.stg", "sub/e.stg"},
       {"a.stg: a", "b.stg: too short: 10 bytes of the 144 every setup has", "sub/c.stg: c, longer", "sub/e.stg: e"},
       {.added = {3}, .changed = {1, 2}}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("a.stg", SetupBytes("a"));
    folder.Write("b.stg", SetupBytes("b"));
    folder.Write("sub/c.stg", SetupBytes("c"));
    PosixFileSystem posix;
    FakeFileSystem files{posix};
    ScannedGarage garage(files);
    ASSERT_TRUE(garage.Scan(folder.Path())) << c.what;
    const std::vector<std::string> before = Files(garage);
    files.ResetCounts();
    c.change(folder);
    const auto changes = garage.Rescan();
    ASSERT_TRUE(changes) << c.what;
    EXPECT_EQ(OpenedFiles(files, folder), c.reread) << c.what;
    EXPECT_EQ(Comments(garage), c.rows) << c.what;
    EXPECT_EQ(changes->removed, c.changes.removed) << c.what;
    EXPECT_EQ(changes->added, c.changes.added) << c.what;
    EXPECT_EQ(changes->changed, c.changes.changed) << c.what;
    EXPECT_EQ(Replayed(before, *changes, Files(garage)), Files(garage)) << c.what;
  }
}

TEST(Rescan, AFolderGoneEmptiesTheGarage) {
  TempFolder folder;
  folder.Write("garage/a.stg", SetupBytes("a"));
  PosixFileSystem files;
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(folder / "garage"));
  ASSERT_EQ(garage.Rows().size(), 1u);
  std::filesystem::remove_all(folder / "garage");
  EXPECT_FALSE(garage.Rescan());
  EXPECT_TRUE(garage.Rows().empty());
}

}  // namespace
}  // namespace gridvane
