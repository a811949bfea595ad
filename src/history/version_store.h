#pragma once
// The version store: every version of every setup Gridvane sees, in one
// SQLite file beside the user's data. It is a convenience and never stands
// in the way: each failure of the store is one typed error, after which the
// store stays off (every later call returns that error) while the caller
// goes on without history.
//
// The file opens on the first call, not before, so that a program starts
// at the same speed whatever the store holds. Two programs may use one file
// at once: write-ahead logging lets readers go on beside a writer, and a
// writer waits up to the busy timeout for another's transaction. One store
// object is used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "editor/version_source.h"
#include "history/sqlite_connection.h"
#include "setupfile/file_system.h"

namespace gridvane {

// Of each path's versions, every one with a label is kept, and of those
// without one the newest kUnlabelledVersionsKept; an older one without a
// label is let go as a newer one comes, and counted (LetGo). A version is
// a few hundred bytes: 10,000 of one setup take about 3.4 MB (4.3 MB with
// a comment of a hundred characters each).
inline constexpr int kUnlabelledVersionsKept = 10000;

enum class StoreFailure {
  Missing,        // no file to read (read-only use), or no data folder at all
  Locked,         // another program held the store past the busy timeout
  ReadOnly,       // the file or its folder may not be written
  Unreadable,     // the file is there (or may be) but cannot be opened for reading
  Corrupt,        // the file is no SQLite database or is damaged
  Full,           // the disk (or the store's page cap) is full
  TooNew,         // a later Gridvane's schema
  Other,          // any other failure to read or write the file
  NoSuchVersion,  // Get or Label of an id the store does not hold (the store stays on)
  NotASetup,      // Record of bytes that hold no setup (the store stays on)
  NoSuchRun,      // a change to a run the store does not hold (the store stays on)
};

struct StoreError {
  StoreFailure failure;
  std::string message;  // one line for people, naming the store's file
};

struct StoreOptions {
  bool readOnly = false;  // never create, never write (gridvane-cli)
  int busyTimeoutMs = 2000;
  // A cap on the file's size in database pages; 0 for none. Past it a write
  // fails as on a full disk.
  std::int64_t maxPages = 0;
  // How many versions without a label Record keeps for each path.
  int unlabelledKept = kUnlabelledVersionsKept;
};

// One version as a list shows it.
struct VersionInfo {
  std::int64_t id = 0;
  std::int64_t timeMs = 0;  // milliseconds since 1970-01-01 UTC
  VersionSource source = VersionSource::Opened;
  std::string summary;
  std::string label;
};

struct Version {
  VersionInfo info;
  std::string path;   // the key (HistoryKey) of the path it was kept for
  std::string bytes;  // the 144 + n bytes of the setup
};

// How many versions are kept for one path, and the label most recently
// given to one of them (empty when none has one).
struct PathVersions {
  int count = 0;
  std::string label;
  std::int64_t bestMs = 0;  // the best lap of any of its runs; 0 without runs

  friend bool operator==(const PathVersions&, const PathVersions&) = default;
};

// The most bytes a front reads of a setup file to log a run for its
// version: far more than any setup's.
inline constexpr std::size_t kMostRunFileBytes = 1 << 20;

// What a racer tells of one run on track: the best lap, and optionally
// the laps driven and a note.
struct RunEntry {
  std::int64_t bestMs = 0;  // from ParseLapTime
  std::int64_t laps = 0;    // 0: not told
  std::string note;

  friend bool operator==(const RunEntry&, const RunEntry&) = default;
};

// A run as the store keeps it: against one version, with when it was logged.
struct TrackRun {
  std::int64_t id = 0;
  std::int64_t version = 0;
  std::int64_t timeMs = 0;  // milliseconds since 1970-01-01 UTC
  RunEntry entry;

  friend bool operator==(const TrackRun&, const TrackRun&) = default;
};

struct Recorded {
  std::int64_t id = 0;  // the new version, or the latest when the content was the same
  bool added = false;   // false: identical to the path's latest version, nothing kept
};

class VersionStore {
 public:
  explicit VersionStore(std::string file, StoreOptions options = {});
  ~VersionStore();
  VersionStore(const VersionStore&) = delete;
  VersionStore& operator=(const VersionStore&) = delete;

  const std::string& File() const { return file_; }
  // The failure that turned the store off, if one did.
  const std::optional<StoreError>& Failure() const { return failure_; }

  // Keeps the setup in `bytes` (its first 144 + n bytes) as the newest
  // version for `path` (under its HistoryKey), in one transaction, unless it is
  // byte for byte the path's latest version. Lets go of that path's oldest
  // versions without a label beyond StoreOptions::unlabelledKept.
  Expected<Recorded, StoreError> Record(const std::string& path, std::string_view bytes, VersionSource source);
  // The versions kept for `path` (under its HistoryKey), newest first.
  Expected<std::vector<VersionInfo>, StoreError> List(const std::string& path);
  // How many versions kept for `path` once have been let go since.
  Expected<std::int64_t, StoreError> LetGo(const std::string& path);
  Expected<Version, StoreError> Get(std::int64_t id);
  // For each of `paths` (under its HistoryKey), in their order, how many
  // versions are kept and the latest label: one query for them all, so
  // that a list of many setups costs one read.
  Expected<std::vector<PathVersions>, StoreError> Tally(const std::vector<std::string>& paths);
  // Sets the label of a version (an empty text removes it); returns the id.
  Expected<std::int64_t, StoreError> Label(std::int64_t id, std::string_view text);

  // The diary. A run belongs to the version of `path` that `bytes` hold,
  // which is recorded first (as Record would, with `source`) when it is not
  // the path's latest; a version with runs is never let go.
  Expected<TrackRun, StoreError> LogRun(const std::string& path, std::string_view bytes, VersionSource source,
                                   const RunEntry& entry);
  // The runs of every version kept for `path`, newest first.
  Expected<std::vector<TrackRun>, StoreError> Runs(const std::string& path);
  // Changes what a run tells; NoSuchRun when it is not kept.
  Expected<TrackRun, StoreError> EditRun(std::int64_t id, const RunEntry& entry);
  // Deletes a run and returns it as it was; NoSuchRun when it is not kept.
  Expected<TrackRun, StoreError> DeleteRun(std::int64_t id);
  // Keeps a deleted run again under its own id (an Undo); NoSuchVersion
  // when its version is no longer kept.
  Expected<TrackRun, StoreError> PutBackRun(const TrackRun& run);
  // The newest version of `path` that holds `bytes` (its setup part), with
  // nothing when none does.
  Expected<std::optional<std::int64_t>, StoreError> FindVersion(const std::string& path, std::string_view bytes);

 private:
  std::optional<StoreError> Open();
  std::optional<StoreError> Migrate();
  // A name that is there as anything but a regular file (a FIFO, a device,
  // a folder, a socket, links that lead round in a loop) is refused before
  // SQLite opens it; a missing file, or one that may not be read, is left
  // to the open, which makes it or says why.
  std::optional<StoreError> RefuseOtherThanAFile(FileSystem& files) const;
  // Opens `name` (a file name, or a URI with SQLITE_OPEN_URI) as db_, with
  // the connection's settings; SQLite's code.
  int Connect(const std::string& name, int flags);
  // Read-only use: whether the file, open now, must be read again as a file
  // no one changes, since its first read fails for want of a write-ahead
  // log's index that may not be made beside it, and nothing is in a log.
  bool NeedsReadingAsUnchanging();
  // The file's schema version; a later Gridvane's is a failure.
  Expected<std::int64_t, StoreError> ReadSchema();
  // Read-only use: which schema the file holds, and whether none yet.
  std::optional<StoreError> ReadEmptiness();
  // The error for a failed SQLite call; store failures turn the store off.
  StoreError Fail(int code);
  StoreError Fail(StoreError error);

  std::string file_;
  StoreOptions options_;
  SqliteConnection db_;
  bool empty_ = false;  // read-only use of a store that holds no schema yet
  std::int64_t schema_ = 0;  // the file's schema once opened
  std::optional<StoreError> failure_;
};

// NoSuchVersion for `id`.
StoreError NoVersionKept(std::int64_t id);
// NoSuchRun for `id`.
StoreError NoRunKept(std::int64_t id);

// A version's time as "2024-05-01T18:22:05Z" (UTC).
std::string VersionTimeText(std::int64_t timeMs);

}  // namespace gridvane
