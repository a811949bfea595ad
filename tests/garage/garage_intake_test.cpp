// A scan fed to the garage's intake as the window's worker feeds it: the
// listing with its changes, the rows read in batches, an end complete or
// not. Each step is followed by an observer as a view follows it.

#include "garage/garage_intake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "garage/garage_row_reader.h"
#include "garage_fixture.h"
#include "support/file_bytes.h"

namespace gridvane {
namespace {

using garage_fixture::Comments;
using garage_fixture::SetupBytes;
using testing::TempFolder;

std::vector<std::string> FilesOf(const Garage& garage) {
  std::vector<std::string> files;
  for (const GarageRow& row : garage.Rows()) files.push_back(row.file);
  return files;
}

// Follows the garage step by step, as a view does, and checks at each
// call that the garage shows what the step's two halves promise.
class Mirror final : public GarageRowsObserver {
 public:
  explicit Mirror(const Garage& garage) : garage_(garage), files_(FilesOf(garage)) {}

  void RemovingRows(std::size_t first, std::size_t last) override {
    Before(first, last, files_.size());
    steps_.push_back("-" + Range(first, last));
  }
  void RowsRemoved() override {
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(first_),
                 files_.begin() + static_cast<std::ptrdiff_t>(last_ + 1));
    After();
  }
  void InsertingRows(std::size_t first, std::size_t last) override {
    Before(first, last, files_.size() + last - first + 1);
    steps_.push_back("+" + Range(first, last));
  }
  void RowsInserted() override {
    for (std::size_t k = first_; k <= last_; ++k) {
      files_.insert(files_.begin() + static_cast<std::ptrdiff_t>(k), garage_.Rows()[k].file);
    }
    After();
  }
  void RowsChanged(std::size_t first, std::size_t last) override {
    EXPECT_FALSE(open_) << "a change inside another step";
    EXPECT_LE(last, files_.size() - 1);
    steps_.push_back("~" + Range(first, last));
    After();
  }
  void Resetting() override { steps_.push_back("reset"); }
  void WasReset() override {
    files_ = FilesOf(garage_);
    After();
  }

  // Every step so far: "-2" removed row 2, "+0..3" inserted rows 0 to 3,
  // "~1" read row 1 again.
  std::vector<std::string> TakeSteps() { return std::exchange(steps_, {}); }

 private:
  static std::string Range(std::size_t first, std::size_t last) {
    return first == last ? std::to_string(first) : std::to_string(first) + ".." + std::to_string(last);
  }
  void Before(std::size_t first, std::size_t last, std::size_t bound) {
    EXPECT_FALSE(open_) << "a step inside another";
    EXPECT_LE(first, last);
    EXPECT_LT(last, bound);
    // Between the two halves the rows are still as the view knows them.
    EXPECT_EQ(FilesOf(garage_), files_);
    open_ = true;
    first_ = first;
    last_ = last;
  }
  void After() {
    open_ = false;
    EXPECT_EQ(FilesOf(garage_), files_);
  }

  const Garage& garage_;
  std::vector<std::string> files_;
  std::vector<std::string> steps_;
  bool open_ = false;
  std::size_t first_ = 0;
  std::size_t last_ = 0;
};

// Pushes a file's modification time a second on, as a later write would.
void Touch(const std::string& path) {
  const auto time = std::filesystem::last_write_time(path);
  std::filesystem::last_write_time(path, time + std::chrono::seconds(1));
}

// A garage of a real folder, its intake, and a mirror that follows it.
struct Desk {
  Desk() { garage.SetObserver(&mirror); }

  // Starts a scan and feeds it its listing and the rows of its first
  // `batches` batches of `batchRows` (all when absent), each batch's step
  // kept; ends it complete when every row was fed.
  std::vector<ScanStep> Feed(std::size_t batchRows, std::optional<std::size_t> batches = std::nullopt,
                             bool keepVersions = false) {
    const auto request = intake.Start(keepVersions);
    EXPECT_TRUE(request);
    if (!request) return {};
    auto listing = ListForScan(posix, request->folder, request->listed);
    EXPECT_TRUE(listing);
    if (!listing) return {};
    EXPECT_TRUE(intake.Listed(request->scan, std::move(*listing)));
    const std::vector<std::size_t> toRead = intake.ToRead();
    GarageRowReader reader(posix, kCatalogue, folder.Path());
    std::vector<ScanStep> steps;
    std::size_t fed = 0;
    for (std::size_t batch = 0; fed < toRead.size() && (!batches || batch < *batches); ++batch) {
      std::vector<GarageRow> rows;
      std::vector<std::string> bytes;
      for (; fed < toRead.size() && rows.size() < batchRows; ++fed) {
        std::string read;
        rows.push_back(reader.Read(intake.Listing().files[toRead[fed]], request->keepBytes ? &read : nullptr));
        bytes.push_back(std::move(read));
      }
      steps.push_back(intake.Read(request->scan, std::move(rows), std::move(bytes)));
    }
    if (fed == toRead.size()) {
      steps.push_back(intake.End(request->scan, true));
    } else {
      intake.Cancel();
    }
    return steps;
  }

  TempFolder folder;
  PosixFileSystem posix;
  Garage garage{posix};
  GarageIntake intake{garage};
  Mirror mirror{garage};
};

// The first scan shows its rows as they come: each batch goes in after
// the rows there are, and the rows end as a scan here leaves them.
TEST(GarageIntake, AFirstScanAddsEachBatchAtTheEnd) {
  Desk desk;
  for (const char* name : {"a.stg", "b.stg", "c/c.stg", "c/d.stg", "e.stg"}) desk.folder.Write(name, SetupBytes(name));
  desk.intake.Open(desk.folder.Path());
  EXPECT_EQ(desk.mirror.TakeSteps(), std::vector<std::string>{"reset"});
  const std::vector<ScanStep> steps = desk.Feed(2);
  EXPECT_EQ(desk.mirror.TakeSteps(), (std::vector<std::string>{"+0..1", "+2..3", "+4"}));
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[1].changes, (RescanChanges{.added = {2, 3}}));
  EXPECT_EQ(steps.back().changes, RescanChanges{});  // the end finds nothing more to do

  Garage here(desk.posix);
  GarageIntake hereIntake(here);
  hereIntake.Open(desk.folder.Path());
  const auto scanned = ScanHere(hereIntake);
  ASSERT_TRUE(scanned);
  EXPECT_EQ(scanned->changes, (RescanChanges{.added = {0, 1, 2, 3, 4}}));
  EXPECT_EQ(Comments(desk.garage), Comments(here));
}

// Between two scans files come, go and change; the next scan reads only
// those, and its steps take the rows from the old listing to the new one,
// the view following every step.
TEST(GarageIntake, ARescanAppliesWhatChangedStepByStep) {
  const struct {
    const char* what;
    std::function<void(const TempFolder&)> change;
    std::vector<std::string> rows;
    RescanChanges changes;
    std::vector<std::string> steps;
  } cases[] = {
      {"nothing", [](const TempFolder&) {}, {"a.stg: a", "b.stg: b", "d/d.stg: d", "e.stg: e"}, {}, {}},
      {"one rewritten",
       [](const TempFolder& f) {
         testing::WriteWhole(f / "b.stg", SetupBytes("B"));
         Touch(f / "b.stg");
       },
       {"a.stg: a", "b.stg: B", "d/d.stg: d", "e.stg: e"},
       {.changed = {1}},
       {"~1"}},
      {"two added between, one at the end",
       [](const TempFolder& f) {
         f.Write("c1.stg", SetupBytes("c1"));
         f.Write("c2.stg", SetupBytes("c2"));
         f.Write("z.stg", SetupBytes("z"));
       },
       {"a.stg: a", "b.stg: b", "c1.stg: c1", "c2.stg: c2", "d/d.stg: d", "e.stg: e", "z.stg: z"},
       {.added = {2, 3, 6}},
       {"+2", "+3", "+6"}},
      {"the first and the last gone, one changed",
       [](const TempFolder& f) {
         std::filesystem::remove(f / "a.stg");
         std::filesystem::remove(f / "e.stg");
         testing::WriteWhole(f / "d/d.stg", SetupBytes("d, longer now"));
       },
       {"b.stg: b", "d/d.stg: d, longer now"},
       {.removed = {0, 3}, .changed = {1}},
       {"-0", "~1", "-2"}},
      {"a folder replaced by a file of its name",
       [](const TempFolder& f) {
         std::filesystem::remove_all(f / "d");
         f.Write("d.stg", SetupBytes("d file"));
       },
       {"a.stg: a", "b.stg: b", "d.stg: d file", "e.stg: e"},
       {.removed = {2}, .added = {2}},
       {"-2", "+2"}},
  };
  for (const auto& c : cases) {
    Desk desk;
    for (const char* name : {"a.stg", "b.stg", "d/d.stg", "e.stg"}) {
      desk.folder.Write(name, SetupBytes(std::filesystem::path(name).stem().string()));
    }
    desk.intake.Open(desk.folder.Path());
    desk.Feed(3);
    desk.mirror.TakeSteps();
    c.change(desk.folder);

    // Fed one row at a time: every batch a step of its own.
    desk.Feed(1);
    EXPECT_EQ(Comments(desk.garage), c.rows) << c.what;
    EXPECT_EQ(desk.mirror.TakeSteps(), c.steps) << c.what;

    // The same change scanned here at once gives the same rows, and tells
    // the listing's changes, compared once.
    Desk here;
    for (const char* name : {"a.stg", "b.stg", "d/d.stg", "e.stg"}) {
      here.folder.Write(name, SetupBytes(std::filesystem::path(name).stem().string()));
    }
    here.intake.Open(here.folder.Path());
    ASSERT_TRUE(ScanHere(here.intake));
    c.change(here.folder);
    const auto rescanned = ScanHere(here.intake);
    ASSERT_TRUE(rescanned) << c.what;
    EXPECT_EQ(rescanned->changes, c.changes) << c.what;
    EXPECT_EQ(Comments(here.garage), c.rows) << c.what;
  }
}

// A scan that stops part way leaves the listing applied through the last
// file it read and the rows before after it; the next scan finishes the
// job, reading only what the stopped one did not.
TEST(GarageIntake, AScanStoppedPartWayLeavesWhatItReadAndTheRestAsItWas) {
  Desk desk;
  for (const char* name : {"b.stg", "d.stg", "f.stg", "h.stg"}) desk.folder.Write(name, SetupBytes(name));
  desk.intake.Open(desk.folder.Path());
  desk.Feed(10);
  for (const char* name : {"a.stg", "c.stg", "e.stg", "g.stg"}) desk.folder.Write(name, SetupBytes(name));
  std::filesystem::remove(desk.folder / "b.stg");
  std::filesystem::remove(desk.folder / "h.stg");
  desk.mirror.TakeSteps();

  desk.Feed(2, 1);  // a.stg and c.stg read, then cancelled
  EXPECT_EQ(FilesOf(desk.garage), (std::vector<std::string>{"a.stg", "c.stg", "d.stg", "f.stg", "h.stg"}));
  EXPECT_EQ(desk.mirror.TakeSteps(), (std::vector<std::string>{"-0", "+0..1"}));
  ASSERT_TRUE(desk.intake.Stopped());
  EXPECT_EQ(desk.intake.Stopped()->rows, 5u);
  EXPECT_EQ(desk.intake.Stopped()->listed, 6u);
  EXPECT_FALSE(desk.intake.Stopped()->failure);

  desk.Feed(10);
  EXPECT_EQ(desk.intake.ToRead(), (std::vector<std::size_t>{3, 5}));  // e.stg and g.stg only
  EXPECT_EQ(FilesOf(desk.garage),
            (std::vector<std::string>{"a.stg", "c.stg", "d.stg", "e.stg", "f.stg", "g.stg"}));
  EXPECT_FALSE(desk.intake.Stopped());

  // A first scan stopped part way keeps the rows it read.
  desk.intake.Open(desk.folder.Path());
  desk.Feed(4, 1);
  EXPECT_EQ(FilesOf(desk.garage), (std::vector<std::string>{"a.stg", "c.stg", "d.stg", "e.stg"}));
}

// Only a scan after a complete one keeps versions: the setups it added or
// read again, with the bytes as read; not one that holds no setup, nor one
// untouched or gone.
TEST(GarageIntake, TheVersionsToKeepAreTheSetupsARescanSawChange) {
  Desk desk;
  desk.folder.Write("a.stg", SetupBytes("a"));
  desk.folder.Write("b.stg", SetupBytes("b"));
  desk.folder.Write("gone.stg", SetupBytes("gone"));
  desk.intake.Open(desk.folder.Path());
  for (const ScanStep& step : desk.Feed(2, std::nullopt, true)) EXPECT_TRUE(step.versions.empty());

  desk.folder.Write("b.stg", SetupBytes("b rewritten at another size"));
  desk.folder.Write("c.stg", SetupBytes("c"));
  desk.folder.Write("cut.stg", "not a setup");
  std::filesystem::remove(desk.folder / "gone.stg");
  std::vector<KeptVersion> kept;
  for (ScanStep& step : desk.Feed(1, std::nullopt, true)) {
    for (KeptVersion& version : step.versions) kept.push_back(std::move(version));
  }
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].path, desk.garage.FullPathOf("b.stg"));
  EXPECT_EQ(kept[0].bytes, SetupBytes("b rewritten at another size"));
  EXPECT_EQ(kept[1].path, desk.garage.FullPathOf("c.stg"));
  EXPECT_EQ(kept[1].bytes, SetupBytes("c"));

  // Without versions wanted, none; and once the folder failed, its next
  // scan finds what is there.
  desk.folder.Write("d.stg", SetupBytes("d"));
  for (const ScanStep& step : desk.Feed(1, std::nullopt, false)) EXPECT_TRUE(step.versions.empty());
  const auto request = desk.intake.Start(true);
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->keepBytes);
  desk.intake.Fail(request->scan, "gone");
  desk.folder.Write("e.stg", SetupBytes("e"));
  for (const ScanStep& step : desk.Feed(1, std::nullopt, true)) EXPECT_TRUE(step.versions.empty());
  EXPECT_EQ(desk.garage.Rows().size(), 6u);
}

// A folder that can no longer be listed leaves no row; the folders inside
// it that could not be listed come with a complete scan only.
TEST(GarageIntake, AFailureLeavesNoRowAndUnreadableFoldersComeAtTheEnd) {
  Desk desk;
  desk.folder.Write("a.stg", SetupBytes("a"));
  desk.folder.Write("b/b.stg", SetupBytes("b"));
  desk.intake.Open(desk.folder.Path());
  desk.Feed(5);
  desk.mirror.TakeSteps();

  const auto request = desk.intake.Start(false);
  ASSERT_TRUE(request);
  const ScanStep failed = desk.intake.Fail(request->scan, "No such file or directory");
  EXPECT_EQ(failed.changes, (RescanChanges{.removed = {0, 1}}));
  EXPECT_EQ(desk.mirror.TakeSteps(), std::vector<std::string>{"-0..1"});
  EXPECT_TRUE(desk.garage.Rows().empty());
  EXPECT_EQ(desk.garage.Folder(), desk.folder.Path());
  ASSERT_TRUE(desk.intake.Stopped());
  EXPECT_EQ(desk.intake.Stopped()->failure, "No such file or directory");

  const auto again = desk.intake.Start(false);
  ASSERT_TRUE(again);
  ScanListing listing = ListForScan(desk.posix, again->folder, again->listed).value();
  listing.found.unreadableFolders = {{"locked", "Permission denied"}};
  ASSERT_TRUE(desk.intake.Listed(again->scan, std::move(listing)));
  GarageRowReader reader(desk.posix, kCatalogue, desk.folder.Path());
  desk.intake.Read(again->scan, {reader.Read(desk.intake.Listing().files[0]), reader.Read(desk.intake.Listing().files[1])});
  EXPECT_TRUE(desk.garage.UnreadableFolders().empty());
  desk.intake.End(again->scan, true);
  ASSERT_EQ(desk.garage.UnreadableFolders().size(), 1u);
  EXPECT_EQ(desk.garage.UnreadableFolders()[0].relative, "locked");
}

// One scan at a time: one asked for while another runs is wanted once it
// ends; the reports of a scan no longer running change nothing.
TEST(GarageIntake, OneScanAtATimeAndOnlyTheRunningOnesReportsCount) {
  Desk desk;
  desk.folder.Write("a.stg", SetupBytes("a"));
  EXPECT_FALSE(desk.intake.Start(false)) << "no folder yet";
  desk.intake.Open(desk.folder.Path());
  const auto first = desk.intake.Start(false);
  ASSERT_TRUE(first);
  EXPECT_TRUE(desk.intake.Opening());
  EXPECT_TRUE(desk.intake.Growing());
  EXPECT_FALSE(desk.intake.Start(false));
  EXPECT_TRUE(desk.intake.AgainWanted());
  EXPECT_FALSE(desk.intake.AgainWanted());

  // The folder opened again: the scan before is no longer wanted.
  desk.intake.Open(desk.folder.Path());
  auto stale = ListForScan(desk.posix, first->folder, first->listed);
  ASSERT_TRUE(stale);
  EXPECT_FALSE(desk.intake.Listed(first->scan, *stale));
  GarageRowReader reader(desk.posix, kCatalogue, desk.folder.Path());
  desk.intake.Read(first->scan, {reader.Read(stale->found.files[0])});
  desk.intake.End(first->scan, true);
  EXPECT_TRUE(desk.garage.Rows().empty());

  const auto second = desk.intake.Start(false);
  ASSERT_TRUE(second);
  EXPECT_NE(second->scan, first->scan);
  EXPECT_TRUE(desk.intake.Listed(second->scan, std::move(*stale)));
  desk.intake.Read(second->scan, {reader.Read(desk.intake.Listing().files[0])});
  desk.intake.End(second->scan, true);
  EXPECT_EQ(Comments(desk.garage), std::vector<std::string>{"a.stg: a"});
  const auto rescan = desk.intake.Start(false);
  ASSERT_TRUE(rescan);
  EXPECT_FALSE(desk.intake.Opening());
  EXPECT_FALSE(desk.intake.Growing());
}

}  // namespace
}  // namespace gridvane
