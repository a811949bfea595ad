// The recorder on real SQLite files: versions arrive in the order handed
// in, a locked store never holds up the caller, and a failing store is
// reported once and turns recording off.

#include "history/queued_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>
#include <vector>

#include "store_fixture.h"
#include "support/file_bytes.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::StoreFolder;

// The failures a recorder reported, from its worker thread.
class Reports {
 public:
  QueuedRecorder::FailureReport Callback() {
    return [this](const StoreError& error) {
      std::lock_guard lock(mutex_);
      errors_.push_back(error);
    };
  }
  std::vector<StoreError> Errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::mutex mutex_;
  std::vector<StoreError> errors_;
};

// What a drained report found, each time one came, from the worker thread.
class Drains {
 public:
  explicit Drains(std::function<int()> look) : look_(std::move(look)) {}
  QueuedRecorder::DrainedReport Callback() {
    return [this] {
      const int seen = look_();
      std::lock_guard lock(mutex_);
      seen_.push_back(seen);
    };
  }
  std::vector<int> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  const std::function<int()> look_;
  std::mutex mutex_;
  std::vector<int> seen_;
};

// Another program's connection holding the store's write lock, in an
// exclusive transaction, until released.
class WriteLock {
 public:
  explicit WriteLock(const std::string& file) {
    sqlite3_open(file.c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() { Release(); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  bool Held() const { return held_; }
  void Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// The process's current folder moved for a while.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path old_;
};

// A store made and in use (write-ahead logging, its schema), with one
// version of another setup.
void MakeStore(const StoreFolder& folder) {
  VersionStore store(folder.File(), Quick());
  ASSERT_TRUE(store.Record(folder.File("OTHER.STG"), Numbered(0), VersionSource::Opened));
}

// The versions kept for `path`, oldest first, read through a connection of
// the test's own.
std::vector<Version> Kept(const StoreFolder& folder, const std::string& path) {
  VersionStore store(folder.File(), Quick());
  const auto versions = store.List(path).value();
  std::vector<Version> kept;
  for (auto it = versions.rbegin(); it != versions.rend(); ++it) kept.push_back(store.Get(it->id).value());
  return kept;
}

// Waits far longer than any test takes: a Record that waited for the lock
// would come back only with the store failed.
StoreOptions Patient() {
  StoreOptions options = Quick();
  options.busyTimeoutMs = 60000;
  return options;
}

TEST(QueuedRecorder, VersionsArriveInTheOrderHandedIn) {
  StoreFolder folder;
  Reports reports;
  QueuedRecorder recorder(folder.File(), Quick(), reports.Callback());
  VersionRecorder& session = recorder;  // as the edit session sees it
  const VersionSource sources[] = {VersionSource::Opened, VersionSource::Saved, VersionSource::Changed,
                                   VersionSource::Garage, VersionSource::Saved, VersionSource::Opened};
  const std::string a = folder.File("A.STG");
  const std::string b = folder.File("B.STG");
  for (int n = 0; n < 6; ++n) {
    session.Record(a, Numbered(n), sources[n]);
    session.Record(b, Numbered(100 + n), VersionSource::Garage);
  }
  recorder.Flush();

  const auto keptA = Kept(folder, a);
  ASSERT_EQ(keptA.size(), 6u);
  for (std::size_t n = 0; n < keptA.size(); ++n) {
    EXPECT_EQ(keptA[n].bytes, Numbered(static_cast<int>(n))) << n;
    EXPECT_EQ(keptA[n].info.source, sources[n]) << n;
  }
  const auto keptB = Kept(folder, b);
  ASSERT_EQ(keptB.size(), 6u);
  EXPECT_EQ(keptB.back().bytes, Numbered(105));
  EXPECT_TRUE(reports.Errors().empty());
  EXPECT_FALSE(recorder.Failure().has_value());
}

TEST(QueuedRecorder, ALockedStoreDoesNotHoldUpTheCaller) {
  StoreFolder folder;
  MakeStore(folder);
  WriteLock lock(folder.File());
  ASSERT_TRUE(lock.Held());
  Reports reports;
  QueuedRecorder recorder(folder.File(), Patient(), reports.Callback());
  const std::string a = folder.File("A.STG");
  for (int n = 1; n <= 3; ++n) recorder.Record(a, Numbered(n), VersionSource::Saved);
  // Every Record came back while the store was locked, and nothing failed.
  EXPECT_FALSE(recorder.Failure().has_value());
  EXPECT_TRUE(Kept(folder, a).empty());

  lock.Release();
  recorder.Flush();
  const auto kept = Kept(folder, a);
  ASSERT_EQ(kept.size(), 3u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(kept[static_cast<std::size_t>(n - 1)].bytes, Numbered(n)) << n;
  EXPECT_TRUE(reports.Errors().empty());
}

TEST(QueuedRecorder, ARelativePathIsTakenFromTheCurrentFolderWhenHandedIn) {
  StoreFolder folder;
  MakeStore(folder);
  std::filesystem::create_directory(folder.Root() / "race");
  WriteLock lock(folder.File());
  ASSERT_TRUE(lock.Held());
  QueuedRecorder recorder(folder.File(), Patient());
  // The first version waits for the lock, and the second behind it until
  // the current folder is back.
  recorder.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened);
  {
    CurrentFolder inRace(folder.Root() / "race");
    recorder.Record("B.STG", Numbered(2), VersionSource::Opened);
  }
  lock.Release();
  recorder.Flush();
  const auto kept = Kept(folder, folder.Path("race/B.STG"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.front().bytes, Numbered(2));
}

TEST(QueuedRecorder, ALockedStoreIsReportedOnceAndRecordingStopsUntilMadeAgain) {
  StoreFolder folder;
  MakeStore(folder);
  const std::string a = folder.File("A.STG");
  Reports reports;
  {
    WriteLock lock(folder.File());
    ASSERT_TRUE(lock.Held());
    QueuedRecorder recorder(folder.File(), Quick(), reports.Callback());
    for (int n = 1; n <= 3; ++n) recorder.Record(a, Numbered(n), VersionSource::Saved);
    recorder.Flush();
    lock.Release();

    const auto errors = reports.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].failure, StoreFailure::Locked);
    EXPECT_NE(errors[0].message.find(folder.File()), std::string::npos) << errors[0].message;
    ASSERT_TRUE(recorder.Failure().has_value());
    EXPECT_EQ(recorder.Failure()->failure, StoreFailure::Locked);

    // The store is free now, but this recorder keeps nothing more and says
    // nothing more.
    recorder.Record(a, Numbered(4), VersionSource::Saved);
    recorder.Flush();
    EXPECT_EQ(reports.Errors().size(), 1u);
  }
  EXPECT_TRUE(Kept(folder, a).empty());

  QueuedRecorder again(folder.File(), Quick(), reports.Callback());
  again.Record(a, Numbered(5), VersionSource::Saved);
  again.Flush();
  const auto kept = Kept(folder, a);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.front().bytes, Numbered(5));
  EXPECT_EQ(reports.Errors().size(), 1u);
}

TEST(QueuedRecorder, ACorruptStoreIsReportedOnceAndLaterVersionsAreLetGo) {
  StoreFolder folder;
  const std::string garbage(8192, '\x5A');
  testing::WriteWhole(folder.File(), garbage);
  Reports reports;
  QueuedRecorder recorder(folder.File(), Quick(), reports.Callback());
  recorder.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened);
  recorder.Flush();
  ASSERT_EQ(reports.Errors().size(), 1u);
  EXPECT_EQ(reports.Errors()[0].failure, StoreFailure::Corrupt);

  for (int n = 2; n <= 4; ++n) recorder.Record(folder.File("A.STG"), Numbered(n), VersionSource::Saved);
  recorder.Flush();
  EXPECT_EQ(reports.Errors().size(), 1u);
  ASSERT_TRUE(recorder.Failure().has_value());
  EXPECT_EQ(recorder.Failure()->failure, StoreFailure::Corrupt);
  EXPECT_EQ(testing::ReadBytes(folder.File()), garbage);
}

TEST(QueuedRecorder, BytesThatHoldNoSetupLeaveRecordingOn) {
  StoreFolder folder;
  Reports reports;
  QueuedRecorder recorder(folder.File(), Quick(), reports.Callback());
  recorder.Record(folder.File("A.STG"), "short", VersionSource::Changed);
  recorder.Record(folder.File("A.STG"), Numbered(1), VersionSource::Changed);
  recorder.Flush();
  EXPECT_TRUE(reports.Errors().empty());
  EXPECT_FALSE(recorder.Failure().has_value());
  EXPECT_EQ(Kept(folder, folder.File("A.STG")).size(), 1u);
}

TEST(QueuedRecorder, DestructionWritesWhatIsStillQueued) {
  StoreFolder folder;
  const std::string a = folder.File("A.STG");
  constexpr int kVersions = 50;
  {
    QueuedRecorder recorder(folder.File(), Quick());
    for (int n = 1; n <= kVersions; ++n) recorder.Record(a, Numbered(n), VersionSource::Saved);
  }
  const auto kept = Kept(folder, a);
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kVersions));
  EXPECT_EQ(kept.front().bytes, Numbered(1));
  EXPECT_EQ(kept.back().bytes, Numbered(kVersions));
}

TEST(QueuedRecorder, SaysSoOnceEveryVersionHandedInIsWritten) {
  StoreFolder folder;
  MakeStore(folder);
  const std::string a = folder.File("A.STG");
  Drains drains([&] { return static_cast<int>(Kept(folder, a).size()); });
  {
    QueuedRecorder recorder(folder.File(), Quick(), {}, drains.Callback());
    for (int n = 1; n <= 5; ++n) recorder.Record(a, Numbered(n), VersionSource::Saved);
    recorder.Flush();
    recorder.Record(a, Numbered(6), VersionSource::Saved);
  }
  // Ended: the worker has made its last report.
  const auto seen = drains.Seen();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 6);
}

TEST(QueuedRecorder, SaysSoAfterTheFailureThatLetTheRestGo) {
  StoreFolder folder;
  MakeStore(folder);
  Reports reports;
  Drains drains([&] { return static_cast<int>(reports.Errors().size()); });
  {
    WriteLock lock(folder.File());
    ASSERT_TRUE(lock.Held());
    QueuedRecorder recorder(folder.File(), Quick(), reports.Callback(), drains.Callback());
    for (int n = 1; n <= 3; ++n) recorder.Record(folder.File("A.STG"), Numbered(n), VersionSource::Saved);
    recorder.Flush();
  }
  const auto seen = drains.Seen();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 1);
}

TEST(QueuedRecorder, TouchesNoFileUntilAVersionIsHandedIn) {
  StoreFolder folder;
  QueuedRecorder recorder(folder.File(), Quick());
  recorder.Flush();
  EXPECT_FALSE(std::filesystem::exists(folder.File()));
}

}  // namespace
}  // namespace gridvane
