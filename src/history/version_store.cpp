#include "history/version_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "common/translation.h"
#include "common/utc_time.h"
#include "common/utf8_path.h"
#include "history/change_summary.h"
#include "history/data_folder.h"
#include "history/history_key.h"
#include "history/sqlite_statement.h"
#include "history/sqlite_transaction.h"
#include "setupfile/path_folder.h"
#include "setupfile/setup_codec.h"
#include "setupfile/system_file_system.h"

namespace gridvane {
namespace {

constexpr int kSchemaVersion = 3;

// Each step takes the schema from one version to the next; the first from
// an empty file. A later release appends its step and never edits one.
constexpr const char* kMigrations[kSchemaVersion] = {
    // 0 -> 1. AUTOINCREMENT: an id once given never names another version,
    // even after the oldest are dropped.
    "CREATE TABLE versions ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  path TEXT NOT NULL,"
    "  time INTEGER NOT NULL,"
    "  source TEXT NOT NULL,"
    "  content BLOB NOT NULL,"
    "  summary TEXT NOT NULL,"
    "  label TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX versions_by_path ON versions (path, id);",
    // 1 -> 2. How many versions of each path have been let go, so that a
    // list can say that older ones were kept once; and the index that the
    // look for versions to let go walks, over those without a label.
    "CREATE TABLE let_go ("
    "  path TEXT PRIMARY KEY,"
    "  count INTEGER NOT NULL);"
    "CREATE INDEX unlabelled_by_path ON versions (path, id) WHERE label = '';",
    // 2 -> 3. The diary: the runs driven on each version, the best lap in
    // milliseconds and the laps (NULL when not told). The index serves a
    // version's runs and its best lap alike.
    "CREATE TABLE runs ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  version INTEGER NOT NULL,"
    "  time INTEGER NOT NULL,"
    "  best_ms INTEGER NOT NULL,"
    "  laps INTEGER,"
    "  note TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX runs_by_version ON runs (version, best_ms);",
};

// The first schema with the diary; a reader of an older store finds no run.
constexpr std::int64_t kSchemaWithRuns = 3;

// The columns of a run, in TrackRun's order, for ReadRunRow.
constexpr const char* kRunColumns = "r.id, r.version, r.time, r.best_ms, COALESCE(r.laps, 0), r.note";

TrackRun ReadRunRow(const SqliteStatement& row) {
  return {row.Int(0), row.Int(1), row.Int(2), {row.Int(3), row.Int(4), row.Bytes(5)}};
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The setup's 144 + n bytes, or why there is none.
Expected<std::string_view, std::string> SetupPart(std::string_view bytes) {
  auto length = CommentLength(bytes);
  if (!length) return Unexpected{length.error().description};
  const std::size_t size = 144 + static_cast<std::size_t>(*length);
  if (bytes.size() < size) return Unexpected{Tr("VersionStore", "the comment is cut short")};
  return bytes.substr(0, size);
}

// The store's file as an SQLite URI that reads it as a file no one
// changes: no lock, no log and no index beside it, so that a reader needs
// nothing but the file itself.
std::string UnchangingUri(std::string path) {
#ifdef _WIN32
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() > 1 && path[1] == ':') path.insert(0, "/");
#endif
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::strchr("-._~/:", c) != nullptr) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri + "?immutable=1";
}

// Turns write-ahead logging on, trying again for up to `waitMs` while
// another program holds the store. Only a store still new needs the switch,
// and SQLite makes it by upgrading a read to a write without its busy
// handler (waiting there could deadlock): of programs making one store at
// once, those that meet another's lock fail at once. Trying again after a
// pause lets the other finish; the switch is then found made.
int SwitchToWriteAheadLog(sqlite3* db, int waitMs) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(waitMs);
  for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 20)) {
    const int done = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if ((done & 0xFF) != SQLITE_BUSY || steady_clock::now() >= deadline) return done;
    sqlite3_sleep(pauseMs);
  }
}

std::optional<SetupContent> Decoded(std::string_view bytes) {
  auto content = DecodeSetup(bytes);
  if (!content) return std::nullopt;
  return std::move(*content);
}

}  // namespace

VersionStore::VersionStore(std::string file, StoreOptions options) : file_(std::move(file)), options_(options) {}

VersionStore::~VersionStore() = default;

StoreError VersionStore::Fail(StoreError error) {
  if (error.failure != StoreFailure::NoSuchVersion && error.failure != StoreFailure::NotASetup &&
      error.failure != StoreFailure::NoSuchRun) {
    failure_ = error;
    // Off: the file is let go, and with it any transaction still open.
    db_.reset();
  }
  return error;
}

StoreError VersionStore::Fail(int code) {
  const std::string detail = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  // %1 is the store's file, %2 SQLite's words.
  const auto said = [&](const char* text) { return Placed(Tr("VersionStore", text), {file_, detail}); };
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fail(
          {StoreFailure::Locked, said(TrNoop("VersionStore", "the version store %1 is locked by another program"))});
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Fail(
          {StoreFailure::ReadOnly, said(TrNoop("VersionStore", "the version store %1 may not be written (%2)"))});
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Fail({StoreFailure::Corrupt,
                   said(TrNoop("VersionStore", "the version store %1 is damaged or no version store (%2)"))});
    case SQLITE_FULL:
      return Fail(
          {StoreFailure::Full, said(TrNoop("VersionStore", "the version store %1 cannot grow: the disk is full"))});
    case SQLITE_CANTOPEN:
      return Fail({options_.readOnly ? StoreFailure::Unreadable : StoreFailure::ReadOnly,
                   said(TrNoop("VersionStore", "the version store %1 cannot be opened (%2)"))});
    default:
      return Fail({StoreFailure::Other, said(TrNoop("VersionStore", "the version store %1 cannot be used (%2)"))});
  }
}

std::optional<StoreError> VersionStore::Open() {
  if (failure_) return failure_;
  // A reader that found no schema, or an earlier one, looks again: a writer
  // may have made or migrated it since, and a reader may be kept open for
  // many calls.
  if (db_) return schema_ < kSchemaVersion ? ReadEmptiness() : std::nullopt;
  if (file_.empty()) return Fail({StoreFailure::Missing, Tr("VersionStore", "no data folder for the version store (no home folder)")});
  if (options_.readOnly) {
    // Missing only when the file is surely not there: a file that cannot
    // be looked at (a folder on the way that may not be searched) is left
    // to SQLite's open, which says why.
    std::error_code unknown;
    if (std::filesystem::status(PathFromUtf8(file_), unknown).type() == std::filesystem::file_type::not_found) {
      return Fail({StoreFailure::Missing, Placed(Tr("VersionStore", "the version store %1 does not exist"), {file_})});
    }
  }
  SystemFileSystem files;
  if (!options_.readOnly) {
    if (auto made = MakeDataFolder(files, FolderOf(file_)); !made) {
      return Fail(
          {StoreFailure::ReadOnly, Placed(Tr("VersionStore", "the version store's folder for %1 cannot be made (%2)"),
                                          {file_, made.error().description})});
    }
  }
  if (auto refused = RefuseOtherThanAFile(files)) return Fail(*refused);

  const int flags = options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (const int opened = Connect(file_, flags); opened != SQLITE_OK) return Fail(opened);

  // Reading the schema version reads the file's header: a file of garbage
  // fails here, before anything is written.
  if (options_.readOnly) {
    if (NeedsReadingAsUnchanging()) {
      if (const int opened = Connect(UnchangingUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
          opened != SQLITE_OK) {
        return Fail(opened);
      }
    }
    return ReadEmptiness();
  }
  const auto version = ReadSchema();
  if (!version) return version.error();
  sqlite3* db = db_.get();

  if (const int done = SwitchToWriteAheadLog(db, options_.busyTimeoutMs); done != SQLITE_OK) return Fail(done);
  // Committing without waiting for the disk is safe in WAL mode: a crash
  // loses at most the last versions, never the store's consistency.
  std::string setup = "PRAGMA synchronous=NORMAL;";
  if (options_.maxPages > 0) setup += "PRAGMA max_page_count=" + std::to_string(options_.maxPages) + ";";
  if (const int done = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr); done != SQLITE_OK) {
    return Fail(done);
  }
  if (*version < kSchemaVersion) return Migrate();
  schema_ = *version;
  return std::nullopt;
}

int VersionStore::Connect(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  db_.reset(db);
  if (opened != SQLITE_OK) return opened;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options_.busyTimeoutMs);
  return SQLITE_OK;
}

bool VersionStore::NeedsReadingAsUnchanging() {
  int code = SQLITE_OK;
  {
    SqliteStatement read(db_.get(), "PRAGMA user_version");
    code = read.Prepared() != SQLITE_OK ? read.Prepared() : read.Step();
  }
  if (code == SQLITE_ROW || code == SQLITE_DONE) return false;
  // A reader of a store in write-ahead-log mode needs the log's index
  // beside the file, and makes it when it is not there yet: in a folder
  // this user may not write, the first read fails so.
  if ((code & 0xFF) != SQLITE_READONLY && (code & 0xFF) != SQLITE_CANTOPEN) return false;
  // Only with no log and no index beside it does the file alone hold every
  // version written; a name that cannot be looked at counts as there.
  for (const char* beside : {"-wal", "-shm"}) {
    std::error_code unknown;
    const auto status = std::filesystem::symlink_status(PathFromUtf8(file_ + beside), unknown);
    if (status.type() != std::filesystem::file_type::not_found) return false;
  }
  return true;
}

std::optional<StoreError> VersionStore::RefuseOtherThanAFile(FileSystem& files) const {
  // SQLite opens without O_NONBLOCK: a FIFO would hold the open (or the
  // first read) for ever, and a device would read as an empty store. The
  // file layer looks without waiting and lets only a regular file pass.
  auto opened = files.OpenForReading(file_);
  if (opened) {
    files.Close(opened->handle);
    return std::nullopt;
  }
  const SystemCause cause = opened.error().cause;
  if (cause != SystemCause::NotARegularFile && cause != SystemCause::LinkLoop) return std::nullopt;
  return StoreError{StoreFailure::Unreadable,
                    Placed(Tr("VersionStore", "the version store %1 cannot be opened (%2)"),
                           {file_, opened.error().description})};
}

Expected<std::int64_t, StoreError> VersionStore::ReadSchema() {
  std::int64_t version = 0;
  {
    SqliteStatement read(db_.get(), "PRAGMA user_version");
    if (read.Prepared() != SQLITE_OK) return Unexpected{Fail(read.Prepared())};
    const int step = read.Step();
    if (step != SQLITE_ROW) return Unexpected{Fail(step)};
    version = read.Int(0);
  }
  if (version > kSchemaVersion) {
    return Unexpected{Fail({StoreFailure::TooNew,
                            Placed(Tr("VersionStore", "the version store %1 was made by a later Gridvane (schema %2)"),
                                   {file_, std::to_string(version)})})};
  }
  return version;
}

std::optional<StoreError> VersionStore::ReadEmptiness() {
  const auto version = ReadSchema();
  if (!version) return version.error();
  empty_ = *version == 0;
  schema_ = *version;
  return std::nullopt;
}

std::optional<StoreError> VersionStore::Migrate() {
  sqlite3* db = db_.get();
  SqliteTransaction transaction(db_);
  if (const int begun = transaction.Begin(); begun != SQLITE_OK) return Fail(begun);
  // Read again under the write lock: another program may have migrated
  // the store since it was first read.
  std::int64_t version = 0;
  {
    SqliteStatement read(db, "PRAGMA user_version");
    if (read.Step() != SQLITE_ROW) return Fail(sqlite3_errcode(db));
    version = read.Int(0);
  }
  for (; version < kSchemaVersion; ++version) {
    if (const int done = sqlite3_exec(db, kMigrations[version], nullptr, nullptr, nullptr); done != SQLITE_OK) {
      return Fail(done);
    }
  }
  const std::string stamp = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
  if (const int done = sqlite3_exec(db, stamp.c_str(), nullptr, nullptr, nullptr); done != SQLITE_OK) {
    return Fail(done);
  }
  if (const int done = transaction.Commit(); done != SQLITE_OK) return Fail(done);
  schema_ = kSchemaVersion;
  return std::nullopt;
}

Expected<Recorded, StoreError> VersionStore::Record(const std::string& path, std::string_view bytes,
                                                    VersionSource source) {
  auto setupPart = SetupPart(bytes);
  if (!setupPart) {
    return Unexpected{
        Fail({StoreFailure::NotASetup, Placed(Tr("VersionStore", "no setup to keep: %1"), {setupPart.error()})})};
  }
  const auto later = Decoded(*setupPart);
  if (!later) return Unexpected{Fail({StoreFailure::NotASetup, Tr("VersionStore", "no setup to keep")})};
  if (options_.readOnly)
    return Unexpected{StoreError{StoreFailure::ReadOnly, Tr("VersionStore", "the version store is open for reading")}};
  if (auto error = Open()) return Unexpected{*error};

  sqlite3* db = db_.get();
  const std::string key = HistoryKey(path);
  SqliteTransaction transaction(db_);
  if (const int begun = transaction.Begin(); begun != SQLITE_OK) return Unexpected{Fail(begun)};
  std::optional<SetupContent> earlier;
  {
    SqliteStatement latest(db, "SELECT id, content FROM versions WHERE path = ?1 ORDER BY id DESC LIMIT 1");
    latest.Bind(1, key);
    const int step = latest.Step();
    if (step == SQLITE_ROW) {
      const std::string content = latest.Bytes(1);
      if (content == *setupPart) {
        const std::int64_t id = latest.Int(0);
        if (const int done = transaction.Commit(); done != SQLITE_OK) return Unexpected{Fail(done)};
        return Recorded{id, false};
      }
      earlier = Decoded(content);
    } else if (step != SQLITE_DONE) {
      return Unexpected{Fail(step)};
    }
  }
  SqliteStatement insert(db, "INSERT INTO versions (path, time, source, content, summary) VALUES (?1, ?2, ?3, ?4, ?5)");
  insert.Bind(1, key);
  insert.Bind(2, NowMs());
  insert.Bind(3, SourceName(source));
  insert.BindBlob(4, *setupPart);
  insert.Bind(5, ChangeSummary(earlier, *later));
  if (const int step = insert.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  const std::int64_t id = sqlite3_last_insert_rowid(db);

  // A labelled version, or one with runs, is never let go; of the others,
  // the newest are kept.
  SqliteStatement prune(db,
                        "DELETE FROM versions WHERE path = ?1 AND label = '' AND id <= (SELECT id FROM versions "
                        "WHERE path = ?1 AND label = '' AND NOT EXISTS (SELECT 1 FROM runs WHERE version = "
                        "versions.id) ORDER BY id DESC LIMIT 1 OFFSET ?2) "
                        "AND NOT EXISTS (SELECT 1 FROM runs WHERE version = versions.id)");
  prune.Bind(1, key);
  prune.Bind(2, std::int64_t{options_.unlabelledKept});
  if (const int step = prune.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  if (const int dropped = sqlite3_changes(db); dropped > 0) {
    SqliteStatement count(db,
                          "INSERT INTO let_go (path, count) VALUES (?1, ?2) "
                          "ON CONFLICT (path) DO UPDATE SET count = count + excluded.count");
    count.Bind(1, key);
    count.Bind(2, std::int64_t{dropped});
    if (const int step = count.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  }
  if (const int done = transaction.Commit(); done != SQLITE_OK) return Unexpected{Fail(done)};
  return Recorded{id, true};
}

Expected<std::vector<VersionInfo>, StoreError> VersionStore::List(const std::string& path) {
  if (auto error = Open()) return Unexpected{*error};
  std::vector<VersionInfo> versions;
  if (empty_) return versions;
  SqliteStatement list(db_.get(),
                       "SELECT id, time, source, summary, label FROM versions WHERE path = ?1 ORDER BY id DESC");
  if (list.Prepared() != SQLITE_OK) return Unexpected{Fail(list.Prepared())};
  list.Bind(1, HistoryKey(path));
  int step;
  while ((step = list.Step()) == SQLITE_ROW) {
    versions.push_back({list.Int(0), list.Int(1), SourceByName(list.Bytes(2)).value_or(VersionSource::Opened),
                        list.Bytes(3), list.Bytes(4)});
  }
  if (step != SQLITE_DONE) return Unexpected{Fail(step)};
  return versions;
}

Expected<std::int64_t, StoreError> VersionStore::LetGo(const std::string& path) {
  if (auto error = Open()) return Unexpected{*error};
  // A store of the first schema, read but not written since, let none go
  // that it counted.
  if (schema_ < 2) return std::int64_t{0};
  SqliteStatement read(db_.get(), "SELECT count FROM let_go WHERE path = ?1");
  if (read.Prepared() != SQLITE_OK) return Unexpected{Fail(read.Prepared())};
  read.Bind(1, HistoryKey(path));
  const int step = read.Step();
  if (step == SQLITE_DONE) return std::int64_t{0};
  if (step != SQLITE_ROW) return Unexpected{Fail(step)};
  return read.Int(0);
}

Expected<Version, StoreError> VersionStore::Get(std::int64_t id) {
  if (auto error = Open()) return Unexpected{*error};
  const StoreError none = NoVersionKept(id);
  if (empty_) return Unexpected{none};
  SqliteStatement get(db_.get(), "SELECT id, time, source, summary, label, path, content FROM versions WHERE id = ?1");
  if (get.Prepared() != SQLITE_OK) return Unexpected{Fail(get.Prepared())};
  get.Bind(1, id);
  const int step = get.Step();
  if (step == SQLITE_DONE) return Unexpected{none};
  if (step != SQLITE_ROW) return Unexpected{Fail(step)};
  Version version;
  version.info = {get.Int(0), get.Int(1), SourceByName(get.Bytes(2)).value_or(VersionSource::Opened), get.Bytes(3),
                  get.Bytes(4)};
  version.path = get.Bytes(5);
  version.bytes = get.Bytes(6);
  return version;
}

Expected<std::vector<PathVersions>, StoreError> VersionStore::Tally(const std::vector<std::string>& paths) {
  if (auto error = Open()) return Unexpected{*error};
  std::vector<PathVersions> tally(paths.size());
  if (empty_ || paths.empty()) return tally;
  std::unordered_map<std::string, std::vector<std::size_t>> wanted;
  for (std::size_t k = 0; k < paths.size(); ++k) wanted[HistoryKey(paths[k])].push_back(k);
  // Every path the store knows, counted through the index, each joined to
  // its newest labelled version; the paths not asked about are passed over
  // here rather than bound one by one.
  // With the diary, each path's best lap too, from the runs of all its versions.
  const std::string counted =
      "SELECT t.path, t.n, COALESCE(l.label, ''), " +
      std::string(schema_ >= kSchemaWithRuns ? "COALESCE(b.best, 0)" : "0") +
      " FROM (SELECT path, COUNT(*) AS n, MAX(CASE WHEN label <> '' THEN id END) AS labelled "
      "FROM versions GROUP BY path) AS t LEFT JOIN versions AS l ON l.id = t.labelled" +
      std::string(schema_ >= kSchemaWithRuns
                      ? " LEFT JOIN (SELECT v.path AS path, MIN(r.best_ms) AS best FROM runs AS r JOIN versions AS v "
                        "ON v.id = r.version GROUP BY v.path) AS b ON b.path = t.path"
                      : "");
  SqliteStatement count(db_.get(), counted);
  if (count.Prepared() != SQLITE_OK) return Unexpected{Fail(count.Prepared())};
  int step;
  while ((step = count.Step()) == SQLITE_ROW) {
    const auto found = wanted.find(count.Bytes(0));
    if (found == wanted.end()) continue;
    const PathVersions versions{static_cast<int>(count.Int(1)), count.Bytes(2), count.Int(3)};
    for (const std::size_t k : found->second) tally[k] = versions;
  }
  if (step != SQLITE_DONE) return Unexpected{Fail(step)};
  return tally;
}

Expected<std::int64_t, StoreError> VersionStore::Label(std::int64_t id, std::string_view text) {
  if (options_.readOnly)
    return Unexpected{StoreError{StoreFailure::ReadOnly, Tr("VersionStore", "the version store is open for reading")}};
  if (auto error = Open()) return Unexpected{*error};
  SqliteStatement label(db_.get(), "UPDATE versions SET label = ?1 WHERE id = ?2");
  if (label.Prepared() != SQLITE_OK) return Unexpected{Fail(label.Prepared())};
  label.Bind(1, text);
  label.Bind(2, id);
  if (const int step = label.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  if (sqlite3_changes(db_.get()) == 0) {
    return Unexpected{NoVersionKept(id)};
  }
  return id;
}

Expected<TrackRun, StoreError> VersionStore::LogRun(const std::string& path, std::string_view bytes,
                                               VersionSource source, const RunEntry& entry) {
  auto recorded = Record(path, bytes, source);
  if (!recorded) return Unexpected{recorded.error()};
  TrackRun run{0, recorded->id, NowMs(), entry};
  SqliteStatement insert(db_.get(),
                         "INSERT INTO runs (version, time, best_ms, laps, note) VALUES (?1, ?2, ?3, NULLIF(?4, 0), ?5)");
  if (insert.Prepared() != SQLITE_OK) return Unexpected{Fail(insert.Prepared())};
  insert.Bind(1, run.version);
  insert.Bind(2, run.timeMs);
  insert.Bind(3, entry.bestMs);
  insert.Bind(4, entry.laps);
  insert.Bind(5, entry.note);
  if (const int step = insert.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  run.id = sqlite3_last_insert_rowid(db_.get());
  return run;
}

Expected<std::vector<TrackRun>, StoreError> VersionStore::Runs(const std::string& path) {
  if (auto error = Open()) return Unexpected{*error};
  std::vector<TrackRun> runs;
  if (empty_ || schema_ < kSchemaWithRuns) return runs;
  SqliteStatement list(db_.get(), "SELECT " + std::string(kRunColumns) +
                                      " FROM runs AS r JOIN versions AS v ON v.id = r.version WHERE v.path = ?1 "
                                      "ORDER BY r.id DESC");
  if (list.Prepared() != SQLITE_OK) return Unexpected{Fail(list.Prepared())};
  list.Bind(1, HistoryKey(path));
  int step;
  while ((step = list.Step()) == SQLITE_ROW) runs.push_back(ReadRunRow(list));
  if (step != SQLITE_DONE) return Unexpected{Fail(step)};
  return runs;
}

Expected<TrackRun, StoreError> VersionStore::EditRun(std::int64_t id, const RunEntry& entry) {
  if (options_.readOnly) {
    return Unexpected{StoreError{StoreFailure::ReadOnly, Tr("VersionStore", "the version store is open for reading")}};
  }
  if (auto error = Open()) return Unexpected{*error};
  SqliteTransaction transaction(db_);
  if (const int begun = transaction.Begin(); begun != SQLITE_OK) return Unexpected{Fail(begun)};
  {
    SqliteStatement edit(db_.get(), "UPDATE runs SET best_ms = ?1, laps = NULLIF(?2, 0), note = ?3 WHERE id = ?4");
    edit.Bind(1, entry.bestMs);
    edit.Bind(2, entry.laps);
    edit.Bind(3, entry.note);
    edit.Bind(4, id);
    if (const int step = edit.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
    if (sqlite3_changes(db_.get()) == 0) return Unexpected{NoRunKept(id)};
  }
  SqliteStatement read(db_.get(), "SELECT " + std::string(kRunColumns) + " FROM runs AS r WHERE r.id = ?1");
  read.Bind(1, id);
  if (const int step = read.Step(); step != SQLITE_ROW) return Unexpected{Fail(step)};
  const TrackRun run = ReadRunRow(read);
  if (const int done = transaction.Commit(); done != SQLITE_OK) return Unexpected{Fail(done)};
  return run;
}

Expected<TrackRun, StoreError> VersionStore::DeleteRun(std::int64_t id) {
  if (options_.readOnly) {
    return Unexpected{StoreError{StoreFailure::ReadOnly, Tr("VersionStore", "the version store is open for reading")}};
  }
  if (auto error = Open()) return Unexpected{*error};
  SqliteTransaction transaction(db_);
  if (const int begun = transaction.Begin(); begun != SQLITE_OK) return Unexpected{Fail(begun)};
  TrackRun run;
  {
    SqliteStatement read(db_.get(), "SELECT " + std::string(kRunColumns) + " FROM runs AS r WHERE r.id = ?1");
    read.Bind(1, id);
    const int step = read.Step();
    if (step == SQLITE_DONE) return Unexpected{NoRunKept(id)};
    if (step != SQLITE_ROW) return Unexpected{Fail(step)};
    run = ReadRunRow(read);
  }
  SqliteStatement remove(db_.get(), "DELETE FROM runs WHERE id = ?1");
  remove.Bind(1, id);
  if (const int step = remove.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  if (const int done = transaction.Commit(); done != SQLITE_OK) return Unexpected{Fail(done)};
  return run;
}

Expected<TrackRun, StoreError> VersionStore::PutBackRun(const TrackRun& run) {
  if (options_.readOnly) {
    return Unexpected{StoreError{StoreFailure::ReadOnly, Tr("VersionStore", "the version store is open for reading")}};
  }
  if (auto error = Open()) return Unexpected{*error};
  SqliteStatement insert(db_.get(),
                         "INSERT OR REPLACE INTO runs (id, version, time, best_ms, laps, note) SELECT ?1, ?2, ?3, ?4, "
                         "NULLIF(?5, 0), ?6 WHERE EXISTS (SELECT 1 FROM versions WHERE id = ?2)");
  if (insert.Prepared() != SQLITE_OK) return Unexpected{Fail(insert.Prepared())};
  insert.Bind(1, run.id);
  insert.Bind(2, run.version);
  insert.Bind(3, run.timeMs);
  insert.Bind(4, run.entry.bestMs);
  insert.Bind(5, run.entry.laps);
  insert.Bind(6, run.entry.note);
  if (const int step = insert.Step(); step != SQLITE_DONE) return Unexpected{Fail(step)};
  if (sqlite3_changes(db_.get()) == 0) return Unexpected{NoVersionKept(run.version)};
  return run;
}

Expected<std::optional<std::int64_t>, StoreError> VersionStore::FindVersion(const std::string& path,
                                                                            std::string_view bytes) {
  auto setupPart = SetupPart(bytes);
  if (!setupPart) return Unexpected{Fail({StoreFailure::NotASetup, Placed(Tr("VersionStore", "no setup to look for: %1"), {setupPart.error()})})};
  if (auto error = Open()) return Unexpected{*error};
  if (empty_) return std::optional<std::int64_t>{};
  SqliteStatement find(db_.get(),
                       "SELECT id FROM versions WHERE path = ?1 AND content = ?2 ORDER BY id DESC LIMIT 1");
  if (find.Prepared() != SQLITE_OK) return Unexpected{Fail(find.Prepared())};
  find.Bind(1, HistoryKey(path));
  find.BindBlob(2, *setupPart);
  const int step = find.Step();
  if (step == SQLITE_DONE) return std::optional<std::int64_t>{};
  if (step != SQLITE_ROW) return Unexpected{Fail(step)};
  return std::optional<std::int64_t>{find.Int(0)};
}

StoreError NoRunKept(std::int64_t id) {
  return {StoreFailure::NoSuchRun, Placed(Tr("VersionStore", "no run %1 is kept"), {std::to_string(id)})};
}

StoreError NoVersionKept(std::int64_t id) {
  return {StoreFailure::NoSuchVersion, Placed(Tr("VersionStore", "no version %1 is kept"), {std::to_string(id)})};
}

std::string VersionTimeText(std::int64_t timeMs) {
  using namespace std::chrono;
  return UtcTimeText(floor<seconds>(sys_time<milliseconds>(milliseconds(timeMs))));
}

}  // namespace gridvane
