#pragma once
// One prepared SQLite statement, finalized when it goes out of scope.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace gridvane {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql) {
    code_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  }
  ~SqliteStatement() { sqlite3_finalize(statement_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK once prepared; else the preparation's failure.
  int Prepared() const { return code_; }

  // Binding is by 1-based position; the text and blob are copied.
  void Bind(int at, std::int64_t value) { sqlite3_bind_int64(statement_, at, value); }
  void Bind(int at, std::string_view text) {
    sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void BindBlob(int at, std::string_view bytes) {
    sqlite3_bind_blob(statement_, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }

  // SQLITE_ROW, SQLITE_DONE or a failure.
  int Step() { return sqlite3_step(statement_); }

  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  // A text or blob column's bytes.
  std::string Bytes(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int code_ = SQLITE_OK;
};

}  // namespace gridvane
