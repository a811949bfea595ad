// The garage fed from outside, as the window feeds it from its worker
// thread: a listing and the rows read with a reader of the worker's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>

#include "garage/garage.h"
#include "garage/garage_row_reader.h"
#include "garage_fixture.h"

namespace gridvane {
namespace {

using garage_fixture::Comments;
using garage_fixture::OpenedFiles;
using garage_fixture::SetupBytes;
using testing::FakeFileSystem;
using testing::TempFolder;

// Rows read elsewhere are taken as they are; a row missing, or read from
// the file as it was before its last change, the garage reads itself.
TEST(Take, TakesTheRowsReadElsewhereAndReadsOnlyWhatItWasNotHanded) {
  TempFolder folder;
  folder.Write("a.stg", SetupBytes("a"));
  folder.Write("b.stg", SetupBytes("b"));
  folder.Write("sub/c.stg", SetupBytes("c"));
  folder.Write("sub/d.stg", SetupBytes("d"));
  PosixFileSystem posix;
  auto listing = FindSetupFiles(posix, folder.Path());
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->files.size(), 4u);

  GarageRowReader elsewhere(posix, kCatalogue, folder.Path());
  FoundFile before = listing->files[1];
  before.modified -= 1'000'000'000;  // b.stg as listed a second before its last write
  std::vector<GarageRow> read = {elsewhere.Read(listing->files[3]), elsewhere.Read(before),
                                 elsewhere.Read(listing->files[0])};

  FakeFileSystem files{posix};
  Garage garage(files);
  garage.Reset(folder.Path());
  const RescanChanges changes = garage.Take(*listing, read);
  EXPECT_EQ(OpenedFiles(files, folder), (std::vector<std::string>{"b.stg", "sub/c.stg"}));
  EXPECT_EQ(Comments(garage), (std::vector<std::string>{"a.stg: a", "b.stg: b", "sub/c.stg: c", "sub/d.stg: d"}));
  EXPECT_EQ(changes, (RescanChanges{.added = {0, 1, 2, 3}}));
  EXPECT_EQ(garage.Rows()[1].modified, listing->files[1].modified);
}

// The window shows rows as they come: each piece of the listing taken adds
// its rows after the others, and the whole listing last adds nothing. The
// rows end as a scan leaves them.
TEST(Take, AListingTakenPieceByPieceAddsEachPieceAtTheEnd) {
  TempFolder folder;
  for (const char* name : {"a.stg", "b.stg", "c/c.stg", "c/d.stg", "e.stg"}) folder.Write(name, SetupBytes(name));
  PosixFileSystem posix;
  auto listing = FindSetupFiles(posix, folder.Path());
  ASSERT_TRUE(listing);

  GarageRowReader elsewhere(posix, kCatalogue, folder.Path());
  FakeFileSystem files{posix};
  Garage garage(files);
  garage.Reset(folder.Path());
  for (std::size_t k = 0; k < listing->files.size(); k += 2) {
    FoundFiles piece;
    std::vector<GarageRow> read;
    for (std::size_t j = 0; j < std::min(k + 2, listing->files.size()); ++j) {
      piece.files.push_back(listing->files[j]);
      if (j >= k) read.push_back(elsewhere.Read(listing->files[j]));
    }
    RescanChanges expected;
    for (std::size_t j = k; j < piece.files.size(); ++j) expected.added.push_back(j);
    EXPECT_EQ(garage.Take(piece, read), expected) << "the piece from " << k;
  }
  EXPECT_EQ(garage.Take(*listing), RescanChanges{});
  EXPECT_TRUE(files.ReadOpens().empty());

  Garage scanned(posix);
  ASSERT_TRUE(scanned.Scan(folder.Path()));
  EXPECT_EQ(Comments(garage), Comments(scanned));
}

// Appending the listing's next files is taking the listing up to them, piece
// by piece, whatever the piece's size; a row read from the file as it was
// before its last change is read again, as Take reads it.
TEST(Take, AppendingTheNextFilesAddsWhatTakingThePieceAdds) {
  TempFolder folder;
  for (const char* name : {"a.stg", "b.stg", "c/c.stg", "c/d.stg", "e.stg"}) folder.Write(name, SetupBytes(name));
  PosixFileSystem posix;
  auto listing = FindSetupFiles(posix, folder.Path());
  ASSERT_TRUE(listing);
  const std::size_t stale = 3;  // c/d.stg, read as listed a second before its last write
  GarageRowReader elsewhere(posix, kCatalogue, folder.Path());
  auto readElsewhere = [&](std::size_t k) {
    FoundFile file = listing->files[k];
    if (k == stale) file.modified -= 1'000'000'000;
    return elsewhere.Read(file);
  };

  for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{2}, listing->files.size()}) {
    FakeFileSystem takenFiles{posix};
    FakeFileSystem appendedFiles{posix};
    Garage taken(takenFiles);
    Garage appended(appendedFiles);
    taken.Reset(folder.Path());
    appended.Reset(folder.Path());
    for (std::size_t k = 0; k < listing->files.size(); k += pieceSize) {
      const std::size_t through = std::min(k + pieceSize, listing->files.size());
      FoundFiles piece;
      piece.files.assign(listing->files.begin(), listing->files.begin() + static_cast<std::ptrdiff_t>(through));
      std::vector<GarageRow> read;
      // Handed in reverse: the rows are matched by file, not by place.
      for (std::size_t j = through; j-- > k;) read.push_back(readElsewhere(j));
      const RescanChanges byTake = taken.Take(piece, read);
      const std::span<const FoundFile> next(listing->files.data() + k, through - k);
      EXPECT_EQ(appended.Append(next, read), byTake) << "pieces of " << pieceSize << ", from " << k;
    }
    EXPECT_EQ(Comments(appended), Comments(taken)) << "pieces of " << pieceSize;
    EXPECT_EQ(OpenedFiles(appendedFiles, folder), (std::vector<std::string>{"c/d.stg"})) << "pieces of " << pieceSize;
    EXPECT_EQ(appended.Rows()[stale].modified, listing->files[stale].modified);
    // The whole listing taken last finds nothing more to do.
    EXPECT_EQ(appended.Take(*listing), RescanChanges{}) << "pieces of " << pieceSize;
  }
}

// The whole listing taken once its rows are all there (the end of a scan
// shown as it came) changes nothing and reads nothing, but brings the
// folders that could not be listed; a file written or gone since is still
// told and read again.
TEST(Take, TheWholeListingAfterItsRowsBringsItsUnreadableFolders) {
  TempFolder folder;
  for (const char* name : {"a.stg", "b.stg", "c/c.stg"}) folder.Write(name, SetupBytes(name));
  PosixFileSystem posix;
  auto listing = FindSetupFiles(posix, folder.Path());
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->files.size(), 3u);
  listing->unreadableFolders = {{"locked", "Permission denied"}};
  const struct {
    const char* what;
    std::function<void(FoundFiles&)> change;
    std::vector<std::string> reread;
    RescanChanges changes;
  } cases[] = {
      {"the listing the rows were read from", [](FoundFiles&) {}, {}, {}},
      {"the same files listed by name alone",
       [](FoundFiles& l) {
         for (FoundFile& file : l.files) file = {file.relative, 0, 0, EntryKind::RegularFile, false};
       },
       {},
       {}},
      {"b.stg written since", [](FoundFiles& l) { l.files[1].modified += 1'000'000'000; }, {"b.stg"}, {.changed = {1}}},
      {"b.stg grown since", [](FoundFiles& l) { l.files[1].size += 1; }, {"b.stg"}, {.changed = {1}}},
      {"c/c.stg gone since", [](FoundFiles& l) { l.files.pop_back(); }, {}, {.removed = {2}}},
  };
  GarageRowReader elsewhere(posix, kCatalogue, folder.Path());
  for (const auto& c : cases) {
    FakeFileSystem files{posix};
    Garage garage(files);
    garage.Reset(folder.Path());
    std::vector<GarageRow> read;
    for (const FoundFile& file : listing->files) read.push_back(elsewhere.Read(file));
    garage.Append(listing->files, std::move(read));
    EXPECT_TRUE(garage.UnreadableFolders().empty()) << c.what;

    FoundFiles whole = *listing;
    c.change(whole);
    EXPECT_EQ(garage.Take(whole), c.changes) << c.what;
    EXPECT_EQ(OpenedFiles(files, folder), c.reread) << c.what;
    ASSERT_EQ(garage.Rows().size(), whole.files.size()) << c.what;
    for (std::size_t k = 0; k < whole.files.size(); ++k) {
      // A file listed by name alone leaves its row as it was read.
      const FoundFile& expected = whole.files[k].looked ? whole.files[k] : listing->files[k];
      EXPECT_EQ(garage.Rows()[k].file, whole.files[k].relative) << c.what;
      EXPECT_EQ(garage.Rows()[k].size, expected.size) << c.what;
      EXPECT_EQ(garage.Rows()[k].modified, expected.modified) << c.what;
    }
    ASSERT_EQ(garage.UnreadableFolders().size(), 1u) << c.what;
    EXPECT_EQ(garage.UnreadableFolders()[0].relative, "locked") << c.what;
  }
}

// A worker that can no longer list the folder hands an empty listing: every
// row goes, as after a rescan that fails.
TEST(Take, AnEmptyListingRemovesEveryRow) {
  TempFolder folder;
  folder.Write("a.stg", SetupBytes("a"));
  folder.Write("b/b.stg", SetupBytes("b"));
  PosixFileSystem posix;
  Garage garage(posix);
  ASSERT_TRUE(garage.Scan(folder.Path()));
  EXPECT_EQ(garage.Take(FoundFiles{}), (RescanChanges{.removed = {0, 1}}));
  EXPECT_TRUE(garage.Rows().empty());
  EXPECT_EQ(garage.Folder(), folder.Path());
}

}  // namespace
}  // namespace gridvane
