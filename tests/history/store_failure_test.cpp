// The store's failures on real SQLite files: each is one typed error, the
// store is off afterwards, and nothing the caller holds is harmed.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "store_fixture.h"
#include "support/child_process.h"
#include "support/file_bytes.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::StoreFolder;

// A store with two versions for A.STG, closed again.
void FillStore(const StoreFolder& folder) {
  // The store lives only inside this helper, so it is closed before a test opens the file again or
  // changes its permission bits. A failed ASSERT here ends the helper alone and the calling test
  // runs on.
  VersionStore store(folder.File(), Quick());
  ASSERT_TRUE(store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened));
  ASSERT_TRUE(store.Record(folder.File("A.STG"), Numbered(2), VersionSource::Saved));
}

// Checks the file through a connection of its own, so the answer does not rest on the store's
// word. SQLite gives the single row "ok" for a sound file. If the open or the prepare fails, the
// statement stays null, the step returns no row and the result is "no answer", which fails the
// callers' comparison.
std::string IntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  std::string result = "no answer";
  // The text belongs to the statement, so it is copied into the string before sqlite3_finalize
  // frees it.
  if (sqlite3_step(statement) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

// Once off, the store answers every call with its first failure.
void ExpectOff(VersionStore& store, const StoreFolder& folder, StoreFailure failure) {
  // A caller must have made a failing call already, because this asks for the kept failure before
  // it calls the store itself.
  ASSERT_TRUE(store.Failure().has_value());
  EXPECT_EQ(store.Failure()->failure, failure);
  EXPECT_NE(store.Failure()->message.find(store.File()), std::string::npos) << store.Failure()->message;
  EXPECT_EQ(store.List(folder.File("A.STG")).error().failure, failure);
  EXPECT_EQ(store.Get(1).error().failure, failure);
  EXPECT_EQ(store.Label(1, "x").error().failure, failure);
}

TEST(StoreFailure, AFileOfGarbageIsCorruptAndLeftAlone) {
  StoreFolder folder;
  // The file has a plausible size but lacks the header SQLite looks for, so it is refused as no
  // database rather than taken for a new, empty one.
  const std::string garbage(8192, '\x5A');
  { std::ofstream(folder.File(), std::ios::binary) << garbage; }
  VersionStore store(folder.File(), Quick());
  const auto recorded = store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened);
  ASSERT_FALSE(recorded);
  EXPECT_EQ(recorded.error().failure, StoreFailure::Corrupt);
  ExpectOff(store, folder, StoreFailure::Corrupt);
  EXPECT_EQ(testing::ReadBytes(folder.File()), garbage);
}

TEST(StoreFailure, AStoreLockedByAnotherWriterIsLocked) {
  StoreFolder folder;
  FillStore(folder);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder.File().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without any change being written, and holds it
  // until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  VersionStore store(folder.File(), Quick());
  // Reading goes on beside the writer (write-ahead logging) ...
  EXPECT_EQ(store.List(folder.File("A.STG"))->size(), 2u);
  // ... writing waits for the busy timeout, then gives up.
  const auto recorded = store.Record(folder.File("A.STG"), Numbered(3), VersionSource::Saved);
  ASSERT_FALSE(recorded);
  EXPECT_EQ(recorded.error().failure, StoreFailure::Locked);
  ExpectOff(store, folder, StoreFailure::Locked);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The first store stays off even when the lock is gone. Only a new object can write to the file
  // again.
  VersionStore restarted(folder.File(), Quick());
  EXPECT_TRUE(restarted.Record(folder.File("A.STG"), Numbered(3), VersionSource::Saved));
}

TEST(StoreFailure, AFullStoreIsFullAndKeepsWhatItHad) {
  StoreFolder folder;
  FillStore(folder);
  StoreOptions capped = Quick();
  capped.maxPages = 8;
  VersionStore store(folder.File(), capped);
  // Starts as a kind other than Full, so a loop that ends without any failure also fails the check
  // below.
  StoreError error{StoreFailure::Other, ""};
  // Comments of 30000 characters fill a few pages each.
  for (int n = 3; n < 100; ++n) {
    // The letter moves on with n (3 gives 'd', 4 gives 'e', 26 gives 'a'), so neighbouring
    // versions differ. Equal content in a row would be taken for one version and the file would
    // stop growing.
    auto recorded = store.Record(
        folder.File("A.STG"), history_fixture::SetupBytes({}, std::string(30000, 'a' + n % 26)), VersionSource::Saved);
    if (!recorded) {
      error = recorded.error();
      break;
    }
  }
  EXPECT_EQ(error.failure, StoreFailure::Full) << error.message;
  ExpectOff(store, folder, StoreFailure::Full);
  EXPECT_EQ(IntegrityCheck(folder.File()), "ok");
  VersionStore restarted(folder.File(), Quick());
  // At least two, not exactly two: records made by the loop before the cap was reached are kept as
  // well.
  EXPECT_GE(restarted.List(folder.File("A.STG"))->size(), 2u);
}

TEST(StoreFailure, AStoreOfALaterGridvaneIsTooNew) {
  StoreFolder folder;
  FillStore(folder);
  sqlite3* db = nullptr;
  sqlite3_open(folder.File().c_str(), &db);
  // The store stamps its own files with 1, so 7 reads as a schema it does not know.
  sqlite3_exec(db, "PRAGMA user_version=7", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  VersionStore store(folder.File(), Quick());
  EXPECT_EQ(store.List(folder.File("A.STG")).error().failure, StoreFailure::TooNew);
  ExpectOff(store, folder, StoreFailure::TooNew);
}

TEST(StoreFailure, NoFolderCanBeMadeWhereAFileStands) {
  StoreFolder folder;
  { std::ofstream(folder.File("data")) << "a file"; }
  // The parent of this path is a regular file, so no folder can be made there. The store reports
  // that as ReadOnly.
  VersionStore store(folder.File("data") + "/history.sqlite", Quick());
  EXPECT_FALSE(store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened));
  ASSERT_TRUE(store.Failure().has_value());
  EXPECT_EQ(store.Failure()->failure, StoreFailure::ReadOnly);
}

// The read-only cases run in a child that is an ordinary user, since the
// permission bits do not bind root. Its exit code is the failure's number.
int FailureAsUnprivileged(const std::string& storeFile, const std::string& setupPath) {
  const auto result = testing::RunInChild(
      [&] {
        VersionStore store(storeFile, Quick());
        auto recorded = store.Record(setupPath, Numbered(9), VersionSource::Saved);
        // An exit code carries only a number, so 50 stands for a Record that went through.
        return recorded ? 50 : static_cast<int>(recorded.error().failure);
      },
      30, true);
  // Negative results cannot be confused with exit codes: -1 means the child could not become an
  // ordinary user, -2 that it did not finish.
  if (result.finished && result.exitCode == testing::kCannotDropPrivileges) return -1;
  return result.finished ? result.exitCode : -2;
}

TEST(StoreFailure, AReadOnlyFolderOrFileIsReadOnly) {
  struct Case {
    const char* what;
    bool existing;  // a store with versions is there already
  };
  for (const Case c :
       {Case{"no store yet, folder read-only", false}, Case{"a store, folder and file read-only", true}}) {
    StoreFolder folder;
    if (c.existing) FillStore(folder);
    const std::string data = folder.Path();
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(data.c_str(), testing::kNobody, testing::kNobody), 0);
    }
    if (c.existing) {
      ASSERT_EQ(::chmod(folder.File().c_str(), 0444), 0);
    }
    // Without write permission on the folder no file can be created in it. That stops a new store,
    // and also the log files SQLite puts beside a write-ahead database.
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    const int failure = FailureAsUnprivileged(folder.File(), folder.File("A.STG"));
    if (failure == -1) GTEST_SKIP() << "cannot become an ordinary user";
    EXPECT_EQ(failure, static_cast<int>(StoreFailure::ReadOnly)) << c.what;
    ::chmod(data.c_str(), 0755);
    if (c.existing) {
      VersionStore after(folder.File(), Quick());
      EXPECT_EQ(after.List(folder.File("A.STG"))->size(), 2u) << c.what;
    }
  }
}

// Read as an ordinary user, in a child, as FailureAsUnprivileged: the
// exit code is 100 plus the number of versions listed, or the failure's
// number.
int ListedAsUnprivileged(const std::string& storeFile, const std::string& setupPath) {
  const auto result = testing::RunInChild(
      [&] {
        StoreOptions options = Quick();
        options.readOnly = true;
        VersionStore store(storeFile, options);
        auto versions = store.List(setupPath);
        return versions ? 100 + static_cast<int>(versions->size()) : static_cast<int>(versions.error().failure);
      },
      30, true);
  if (result.finished && result.exitCode == testing::kCannotDropPrivileges) return -1;
  return result.finished ? result.exitCode : -2;
}

// Read only, a store is missing when its file is not there, and only then:
// one that is there but cannot be opened is a failure of its own, so that
// no reader takes it for a store not made yet.
TEST(StoreFailure, ReadingCallsAStoreMissingOnlyWhenItsFileIsNotThere) {
  struct Case {
    const char* what;
    bool existing;  // a store with two versions is there
    unsigned fileMode;
    unsigned folderMode;
    int expected;  // as ListedAsUnprivileged
  };
  const int missing = static_cast<int>(StoreFailure::Missing);
  const int unreadable = static_cast<int>(StoreFailure::Unreadable);
  for (const Case c : {
           Case{"no file", false, 0, 0755, missing},
           Case{"no file, folder read-only", false, 0, 0555, missing},
           Case{"a read-only store", true, 0444, 0755, 102},
           // The write-ahead log's index cannot be made beside it: read as
           // a file no one changes.
           Case{"a read-only store in a read-only folder", true, 0444, 0555, 102},
           Case{"a writable store in a read-only folder", true, 0644, 0555, 102},
           Case{"a store that may not be read", true, 0, 0755, unreadable},
           Case{"a store in a folder that may not be searched", true, 0444, 0, unreadable},
       }) {
    StoreFolder folder;
    if (c.existing) FillStore(folder);
    const std::string data = folder.Path();
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(data.c_str(), testing::kNobody, testing::kNobody), 0);
    }
    if (c.existing) {
      ASSERT_EQ(::chmod(folder.File().c_str(), c.fileMode), 0);
    }
    ASSERT_EQ(::chmod(data.c_str(), c.folderMode), 0);
    const int listed = ListedAsUnprivileged(folder.File(), folder.File("A.STG"));
    ::chmod(data.c_str(), 0755);
    if (listed == -1) GTEST_SKIP() << "cannot become an ordinary user";
    EXPECT_EQ(listed, c.expected) << c.what;
  }
}

// Names that are there but no regular file, as the store's file: each
// refused at once, by a reader and by a writer alike, and left as it was.
// Each call runs in a child with a deadline, so that a store that would
// block fails the test instead of holding it; the exit code is the
// failure's number.
TEST(StoreFailure, ANameThatIsNoRegularFileIsRefusedAtOnce) {
  struct Case {
    const char* what;
    const char* reason;
    std::function<void(const std::string& file)> make;
  };
  const Case cases[] = {
      {"a FIFO", "(Not a regular file)", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to a FIFO", "(Not a regular file)",
       [](const std::string& f) {
         ASSERT_EQ(::mkfifo((f + ".fifo").c_str(), 0600), 0);
         ASSERT_EQ(::symlink((f + ".fifo").c_str(), f.c_str()), 0);
       }},
      {"a link to /dev/zero", "(Not a regular file)",
       [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); }},
      {"links round in a loop", "(Too many levels of symbolic links)",
       [](const std::string& f) {
         ASSERT_EQ(::symlink((f + ".2").c_str(), f.c_str()), 0);
         ASSERT_EQ(::symlink(f.c_str(), (f + ".2").c_str()), 0);
       }},
      {"a folder", "(Not a regular file)", [](const std::string& f) { ASSERT_EQ(::mkdir(f.c_str(), 0755), 0); }},
  };
  for (const Case& c : cases) {
    for (const bool readOnly : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (readOnly ? ", read" : ", written"));
      StoreFolder folder;
      c.make(folder.File());
      const auto listed = testing::RunInChild(
          [&] {
            StoreOptions options = Quick();
            options.readOnly = readOnly;
            VersionStore store(folder.File(), options);
            const auto error = readOnly ? store.List(folder.File("A.STG")).error()
                                        : store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Saved).error();
            const bool told =
                error.message == "the version store " + folder.File() + " cannot be opened " + c.reason;
            return told ? static_cast<int>(error.failure) : 90;
          },
          10);
      ASSERT_TRUE(listed.finished) << "the store held the call";
      EXPECT_EQ(listed.exitCode, static_cast<int>(StoreFailure::Unreadable));
      // Nothing was made beside it.
      EXPECT_FALSE(std::filesystem::exists(folder.File() + "-wal"));
      EXPECT_FALSE(std::filesystem::exists(folder.File() + "-journal"));
    }
  }
}

// A store in a folder that may only be read, whose log and its index were
// left beside it by a writer that never closed it: the versions in the log
// are read too.
TEST(StoreFailure, AStoreInAReadOnlyFolderIsReadWithWhatItsLogHolds) {
  StoreFolder folder;
  FillStore(folder);
  const auto wrote = testing::RunInChild(
      [&] {
        VersionStore store(folder.File(), Quick());
        const bool kept = store.Record(folder.File("A.STG"), Numbered(3), VersionSource::Saved).has_value();
        // Ends without closing: the version stays in the log.
        ::_exit(kept ? 0 : 1);
        return 1;
      },
      30);
  ASSERT_TRUE(wrote.finished && wrote.exitCode == 0);
  ASSERT_TRUE(std::filesystem::exists(folder.File() + "-wal"));
  ASSERT_TRUE(std::filesystem::exists(folder.File() + "-shm"));
  const std::string data = folder.Path();
  if (::geteuid() == 0) {
    for (const std::string& name : {data, folder.File(), folder.File() + "-wal", folder.File() + "-shm"}) {
      ASSERT_EQ(::chown(name.c_str(), testing::kNobody, testing::kNobody), 0) << name;
    }
  }
  ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
  const int listed = ListedAsUnprivileged(folder.File(), folder.File("A.STG"));
  ::chmod(data.c_str(), 0755);
  if (listed == -1) GTEST_SKIP() << "cannot become an ordinary user";
  EXPECT_EQ(listed, 103);
}

// A writer that dies inside its transaction, after writing enough that the
// write-ahead log holds pages of it.
enum class Death { Exit, Kill };

TEST(StoreFailure, AWriterKilledMidTransactionLeavesTheStoreAsItWas) {
  for (const Death death : {Death::Exit, Death::Kill}) {
    StoreFolder folder;
    FillStore(folder);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(folder.File().c_str(), &db);
      // A tiny cache makes SQLite spill the transaction's pages into the log.
      sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      // 200 rows of 4000 random bytes are about 800000 bytes, far more than two cached pages can
      // hold. No COMMIT follows.
      for (int n = 0; n < 200; ++n) {
        const std::string insert = "INSERT INTO versions (path, time, source, content, summary) VALUES ('" +
                                   folder.File("A.STG") + "', 0, 'saved', randomblob(4000), 'partial')";
        sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
      }
      // _exit runs no destructors or exit handlers, so neither the connection nor this process's
      // copy of the folder object is cleaned up.
      if (death == Death::Exit) ::_exit(0);
      (void)!::write(ready[1], "x", 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    if (death == Death::Kill) {
      char byte = 0;
      // Waits for the child's byte, so the kill comes after the inserts and not in the middle of
      // them.
      ASSERT_EQ(::read(ready[0], &byte, 1), 1);
      ::kill(child, SIGKILL);
    }
    ::close(ready[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Measured before the store opens the file, since opening recovers the log. Without this check
    // the test would also pass if nothing had been spilled.
    EXPECT_GT(std::filesystem::file_size(folder.File() + "-wal"), 100000u) << "the log holds the partial pages";

    VersionStore store(folder.File(), Quick());
    const auto versions = store.List(folder.File("A.STG")).value();
    ASSERT_EQ(versions.size(), 2u);
    // The newest version is still Numbered(2), 1002 against 1001, and no 'partial' row stands
    // above it.
    EXPECT_EQ(versions[0].summary, "Rear Weight +1");
    EXPECT_EQ(IntegrityCheck(folder.File()), "ok");
    EXPECT_TRUE(store.Record(folder.File("A.STG"), Numbered(3), VersionSource::Saved)->added);
  }
}

}  // namespace
}  // namespace gridvane
