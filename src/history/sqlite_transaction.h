#pragma once
// A transaction tied to a scope: Begin starts it, Commit keeps it, and
// leaving the scope any other way (a failure's early return, an exception)
// rolls it back, so that no connection goes on holding the write lock.

#include <sqlite3.h>

#include "history/sqlite_connection.h"

namespace gridvane {

class SqliteTransaction {
 public:
  explicit SqliteTransaction(const SqliteConnection& connection) : connection_(connection) {}
  ~SqliteTransaction() {
    // A connection closed meanwhile (a failure turns the store off) rolled
    // back as it closed.
    if (open_ && connection_) sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  // BEGIN IMMEDIATE: the write lock now, or SQLite's failure.
  int Begin() {
    const int begun = sqlite3_exec(connection_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    open_ = begun == SQLITE_OK;
    return begun;
  }
  // SQLITE_OK once kept; else the failure, and the transaction stays open
  // for the scope's end to roll back.
  int Commit() {
    const int done = sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (done == SQLITE_OK) open_ = false;
    return done;
  }

 private:
  const SqliteConnection& connection_;
  bool open_ = false;
};

}  // namespace gridvane
