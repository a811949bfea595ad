// Rows read on several threads come out as one thread reads them: the same
// rows, in the order asked for, however many threads share the work.

#include "garage/rows_in_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "garage/garage_row_reader.h"
#include "garage/setup_files_found.h"
#include "garage_fixture.h"

namespace gridvane {
namespace {

using garage_fixture::SetupBytes;
using testing::TempFolder;

// What tells one row from another: its file, its verdict or why it cannot
// be read, its comment and a value.
std::string Summary(const GarageRow& row) {
  return row.file + " " + (row.error ? row.reason.text : row.comment) + " " + std::to_string(row.red) + "/" +
         std::to_string(row.darkGrey) + " " + std::to_string(row.values[0]);
}

// Enough setups for many chunks of work, a few of them no setup at all, and
// left front tyres from well inside to well outside their range.
struct Folder {
  Folder() {
    for (int i = 0; i < 70; ++i) {
      std::array<std::string, kFieldCount> texts = testing::DefaultTexts();
      texts[0] = std::to_string(20 + i % 50);
      const std::string name = "t" + std::to_string(100 + i) + ".stg";
      if (i % 23 == 5) {
        folder.Write(name, "");
      } else if (i % 23 == 9) {
        folder.Write(name, "too short");
      } else {
        folder.Write(name, SetupBytes("comment " + std::to_string(i), "SETUP.ST", texts));
      }
    }
    auto found = FindSetupFiles(posix, folder.Path());
    if (!found) throw std::runtime_error("the test folder cannot be listed");
    listing = std::move(found->files);
  }

  // The rows of `which` as one reader reads them, one after another.
  std::vector<std::string> ReadAlone(const std::vector<std::size_t>& which) {
    GarageRowReader reader(posix, kCatalogue, folder.Path());
    std::vector<std::string> rows;
    for (const std::size_t k : which) rows.push_back(Summary(reader.Read(listing[k])));
    return rows;
  }

  TempFolder folder;
  PosixFileSystem posix;
  std::vector<FoundFile> listing;
};

std::vector<std::size_t> Every(std::size_t count, std::size_t step) {
  std::vector<std::size_t> which;
  for (std::size_t k = 0; k < count; k += step) which.push_back(k);
  return which;
}

TEST(RowsInOrder, AnyNumberOfThreadsHandsOnTheRowsOneThreadReads) {
  Folder f;
  ASSERT_EQ(f.listing.size(), 70u);
  for (const std::size_t step : {1u, 3u}) {
    const std::vector<std::size_t> which = Every(f.listing.size(), step);
    const std::vector<std::string> alone = f.ReadAlone(which);
    for (const unsigned threads : {1u, 2u, 3u, 8u}) {
      std::vector<std::string> handed;
      const RowsToRead rows{f.folder.Path(), f.listing, which, false};
      const bool whole = ReadRowsInOrder(
          f.posix, kCatalogue, rows, threads, [] { return false; },
          [&](GarageRow&& row, std::string&& bytes) {
            EXPECT_TRUE(bytes.empty());
            handed.push_back(Summary(row));
          });
      EXPECT_TRUE(whole) << threads << " threads, every " << step;
      EXPECT_EQ(handed, alone) << threads << " threads, every " << step;
    }
  }
}

TEST(RowsInOrder, EachRowComesWithItsSetupsBytesWhenAsked) {
  Folder f;
  const std::vector<std::size_t> which = Every(f.listing.size(), 1);
  std::vector<std::string> files;
  std::vector<bool> setups;
  std::vector<std::string> bytes;
  const RowsToRead rows{f.folder.Path(), f.listing, which, true};
  ASSERT_TRUE(ReadRowsInOrder(
      f.posix, kCatalogue, rows, 3, [] { return false; },
      [&](GarageRow&& row, std::string&& read) {
        files.push_back(row.file);
        setups.push_back(!row.error);
        bytes.push_back(read);
      }));
  ASSERT_EQ(files.size(), f.listing.size());
  EXPECT_EQ(std::count(setups.begin(), setups.end(), false), 6);
  for (std::size_t k = 0; k < files.size(); ++k) {
    // A file that holds no setup hands on nothing.
    EXPECT_EQ(bytes[k], setups[k] ? testing::ReadBytes(f.folder.File(files[k])) : "") << files[k];
  }
}

// Stopped part way, the rows handed on are the first ones, in order, and
// the call says the reading was not whole, even when other threads had
// read every file by then.
TEST(RowsInOrder, AStopHandsOnTheRowsReadSoFarInOrder) {
  Folder f;
  const std::vector<std::size_t> which = Every(f.listing.size(), 1);
  const std::vector<std::string> alone = f.ReadAlone(which);
  for (const unsigned threads : {1u, 2u, 8u}) {
    std::atomic<std::size_t> taken{0};
    std::vector<std::string> handed;
    const RowsToRead rows{f.folder.Path(), f.listing, which, false};
    const bool whole = ReadRowsInOrder(
        f.posix, kCatalogue, rows, threads, [&] { return taken >= 20; },
        [&](GarageRow&& row, std::string&&) {
          handed.push_back(Summary(row));
          ++taken;
        });
    EXPECT_FALSE(whole) << threads;
    ASSERT_GE(handed.size(), 20u) << threads;
    ASSERT_LT(handed.size(), alone.size()) << threads;
    EXPECT_EQ(handed, std::vector<std::string>(alone.begin(), alone.begin() + static_cast<long>(handed.size())))
        << threads;
  }
}

// What fails where the rows are taken leaves the call, every thread ended.
TEST(RowsInOrder, AFailureTakingARowIsThrownOnceTheThreadsHaveEnded) {
  Folder f;
  const std::vector<std::size_t> which = Every(f.listing.size(), 1);
  const RowsToRead rows{f.folder.Path(), f.listing, which, false};
  std::size_t taken = 0;
  EXPECT_THROW(ReadRowsInOrder(
                   f.posix, kCatalogue, rows, 4, [] { return false; },
                   [&](GarageRow&&, std::string&&) {
                     if (++taken == 30) throw std::runtime_error("no room for the row");
                   }),
               std::runtime_error);
  EXPECT_EQ(taken, 30u);
}

TEST(RowsInOrder, NothingToReadIsWhole) {
  Folder f;
  const RowsToRead rows{f.folder.Path(), f.listing, {}, false};
  bool any = false;
  EXPECT_TRUE(ReadRowsInOrder(f.posix, kCatalogue, rows, 4, [] { return false; },
                              [&](GarageRow&&, std::string&&) { any = true; }));
  EXPECT_FALSE(any);
}

}  // namespace
}  // namespace gridvane
