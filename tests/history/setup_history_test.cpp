// The one history a window and the script use, over real stores in
// temporary folders: what it records is listed, read, labelled and counted;
// a failure to record is reported once and turns recording off until Try
// again, while a failure to read is that read's alone.

#include "history/setup_history.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::StoreFolder;

// What a history's recorder told, from its thread.
class Told {
 public:
  SetupHistory::Reports Reports() {
    return {[this](const StoreError& error) {
              std::lock_guard lock(mutex_);
              errors_.push_back(error);
            },
            [this] { ++drained_; }};
  }
  std::vector<StoreError> Errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }
  int Drained() const { return drained_; }

 private:
  std::mutex mutex_;
  std::vector<StoreError> errors_;
  std::atomic<int> drained_ = 0;
};

TEST(SetupHistory, WhatItRecordsIsListedReadLabelledAndCounted) {
  StoreFolder folder;
  const std::string a = folder.File("A.STG");
  const std::string b = folder.File("B.STG");
  Told told;
  {
    SetupHistory history(folder.File(), told.Reports());
    // Read before the store is made, then again once it is.
    EXPECT_TRUE(history.List(a)->empty());
    history.Record(a, Numbered(1), VersionSource::Opened);
    history.Record(a, Numbered(2), VersionSource::Saved);
    history.Flush();
    ASSERT_EQ(history.List(a)->size(), 2u);
    history.Record(b, Numbered(1), VersionSource::Garage);
    history.Record(a, Numbered(3), VersionSource::Changed);
    history.Flush();

    const auto versions = history.List(a);
    ASSERT_TRUE(versions) << versions.error().message;
    ASSERT_EQ(versions->size(), 3u);
    EXPECT_EQ(versions->at(0).source, VersionSource::Changed);
    EXPECT_EQ(history.Get(versions->at(0).id)->bytes, Numbered(3));
    EXPECT_EQ(history.Get(versions->at(2).id)->bytes, Numbered(1));

    ASSERT_TRUE(history.Label(versions->at(1).id, "P3 at Bristol"));
    EXPECT_EQ(history.List(a)->at(1).label, "P3 at Bristol");
    const auto counted = history.Tally()->Count({b, folder.File("C.STG"), a});
    ASSERT_TRUE(counted.has_value());
    const std::vector<PathVersions> expected = {{1, ""}, {0, ""}, {3, "P3 at Bristol"}};
    EXPECT_EQ(*counted, expected);
    EXPECT_FALSE(history.Failure().has_value());
  }
  EXPECT_TRUE(told.Errors().empty());
  EXPECT_GE(told.Drained(), 1);
}

TEST(SetupHistory, AStoreNotMadeYetHoldsNothingAndReadingItMakesNoFile) {
  StoreFolder folder;
  const std::string file = folder.File("data/history.sqlite");
  SetupHistory history(file);
  EXPECT_TRUE(history.List(folder.File("A.STG"))->empty());
  const auto version = history.Get(7);
  ASSERT_FALSE(version);
  EXPECT_EQ(version.error().failure, StoreFailure::NoSuchVersion);
  EXPECT_EQ(version.error().message, "no version 7 is kept");
  EXPECT_EQ(history.Tally()->Count({folder.File("A.STG")}), std::vector<PathVersions>(1));
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "data"));
  EXPECT_EQ(history.Label(7, "x").error().failure, StoreFailure::NoSuchVersion);
}

TEST(SetupHistory, AFailureToRecordIsToldOnceAndTurnsRecordingOffUntilTriedAgain) {
  StoreFolder folder;
  folder.Write("data", "a file where the data folder would be");
  const std::string a = folder.File("A.STG");
  Told told;
  SetupHistory history(folder.File("data") + "/history.sqlite", told.Reports());
  history.Record(a, Numbered(1), VersionSource::Opened);
  history.Flush();
  ASSERT_TRUE(history.Failure().has_value());
  EXPECT_EQ(history.Failure()->failure, StoreFailure::ReadOnly);
  history.Record(a, Numbered(2), VersionSource::Saved);
  history.Flush();
  EXPECT_EQ(told.Errors().size(), 1u);
  EXPECT_TRUE(history.List(a)->empty());

  std::filesystem::remove(folder.File("data"));
  history.TryAgain();
  EXPECT_FALSE(history.Failure().has_value());
  history.Record(a, Numbered(3), VersionSource::Saved);
  history.Flush();
  EXPECT_FALSE(history.Failure().has_value());
  const auto versions = history.List(a);
  ASSERT_TRUE(versions) << versions.error().message;
  ASSERT_EQ(versions->size(), 1u);
  EXPECT_EQ(history.Get(versions->front().id)->bytes, Numbered(3));
  EXPECT_EQ(told.Errors().size(), 1u);
}

TEST(SetupHistory, AFailureToReadIsThatReadsAlone) {
  StoreFolder folder;
  const std::string a = folder.File("A.STG");
  folder.Write("history.sqlite", std::string(4096, 'x'));
  SetupHistory history(folder.File());
  EXPECT_EQ(history.List(a).error().failure, StoreFailure::Corrupt);
  EXPECT_EQ(history.Get(1).error().failure, StoreFailure::Corrupt);
  EXPECT_FALSE(history.Tally()->Count({a}).has_value());

  std::filesystem::remove(folder.File());
  {
    VersionStore store(folder.File(), Quick());
    ASSERT_TRUE(store.Record(a, Numbered(1), VersionSource::Opened));
  }
  EXPECT_EQ(history.List(a)->size(), 1u);
  EXPECT_EQ(history.Tally()->Count({a})->front().count, 1);
  EXPECT_FALSE(history.Failure().has_value());
}

TEST(SetupHistory, NoDataFolderTurnsRecordingOffAndCountsNothing) {
  Told told;
  SetupHistory history("", told.Reports());
  history.Record("/garage/A.STG", Numbered(1), VersionSource::Opened);
  history.Flush();
  ASSERT_TRUE(history.Failure().has_value());
  EXPECT_EQ(history.Failure()->failure, StoreFailure::Missing);
  EXPECT_EQ(told.Errors().size(), 1u);
  EXPECT_TRUE(history.List("/garage/A.STG")->empty());
  EXPECT_FALSE(history.Tally()->Count({"/garage/A.STG"}).has_value());
}

}  // namespace
}  // namespace gridvane
