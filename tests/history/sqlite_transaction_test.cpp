// A transaction tied to a scope, over a real store's file: kept only when
// committed, rolled back however else its scope ends, so that the
// connection holds no lock and the store is as it was.

#include "history/sqlite_transaction.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::StoreFolder;

enum class End { Commit, Throw, Return, CloseThenThrow };

// Inside one transaction: drops every version and keeps one of its own,
// then ends as `end` says.
void Work(SqliteConnection& connection, End end) {
  SqliteTransaction transaction(connection);
  ASSERT_EQ(transaction.Begin(), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(connection.get(),
                         "DELETE FROM versions; INSERT INTO versions (path, time, source, content, summary) "
                         "VALUES ('/x', 0, 'saved', randomblob(200), 'partial')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  switch (end) {
    case End::Commit: ASSERT_EQ(transaction.Commit(), SQLITE_OK); return;
    case End::Throw: throw std::runtime_error("between BEGIN and COMMIT");
    case End::Return: return;
    case End::CloseThenThrow: connection.reset(); throw std::runtime_error("after the connection closed");
  }
}

TEST(SqliteTransaction, OnlyACommitKeepsTheWorkAndNoEndLeavesTheLockHeld) {
  struct Case {
    const char* what;
    End end;
    std::size_t versionsAfter;  // of A.STG
  };
  for (const Case c :
       {Case{"committed", End::Commit, 0}, Case{"an exception", End::Throw, 2}, Case{"an early return", End::Return, 2},
        Case{"the connection closed, then an exception", End::CloseThenThrow, 2}}) {
    StoreFolder folder;
    {
      VersionStore store(folder.File(), Quick());
      ASSERT_TRUE(store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened));
      ASSERT_TRUE(store.Record(folder.File("A.STG"), Numbered(2), VersionSource::Saved));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(folder.File().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    SqliteConnection connection(db);
    try {
      Work(connection, c.end);
    } catch (const std::runtime_error&) {
    }

    // The connection stays open beside the store: a transaction left open
    // would hold the write lock, and the store's record would find it locked.
    VersionStore store(folder.File(), Quick());
    const auto versions = store.List(folder.File("A.STG"));
    ASSERT_TRUE(versions) << c.what << ": " << versions.error().message;
    EXPECT_EQ(versions->size(), c.versionsAfter) << c.what;
    const auto recorded = store.Record(folder.File("A.STG"), Numbered(3), VersionSource::Saved);
    EXPECT_TRUE(recorded) << c.what << ": " << recorded.error().message;
    if (connection) {
      SqliteTransaction again(connection);
      EXPECT_EQ(again.Begin(), SQLITE_OK) << c.what << ": the connection is in no transaction";
    }
  }
}

}  // namespace
}  // namespace gridvane
