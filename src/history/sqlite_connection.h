#pragma once
// An SQLite connection that closes itself when its owner lets it go.

#include <memory>

struct sqlite3;

namespace gridvane {

struct SqliteCloser {
  void operator()(sqlite3* db) const;
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

}  // namespace gridvane
