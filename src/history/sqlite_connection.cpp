#include "history/sqlite_connection.h"

#include <sqlite3.h>

namespace gridvane {

// close_v2: statements still alive when a failure closes the connection
// finish it once they are finalized.
void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

}  // namespace gridvane
