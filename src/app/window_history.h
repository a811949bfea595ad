#pragma once
// The window's history: the program's SetupHistory, with what its recorder
// tells on its own thread brought to the GUI thread as signals. The edit
// session hands it every version, the History window lists and labels
// through it, and the Garage window hands it versions and counts them.
//
// Recording never stands in the way: versions are written on the
// recorder's own thread, and the store's first failure turns history off
// until a new recorder is made (Try again, or the next start), while
// opening, editing and saving go on as before. Reading happens on the GUI
// thread, waiting for another program's write at most kReadWaitMs.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "editor/version_recorder.h"
#include "history/setup_history.h"
#include "history/version_store.h"
#include "history/version_tally.h"

namespace gridvane {

class WindowHistory final : public QObject, public VersionRecorder {
  Q_OBJECT

 public:
  // How long a read or a label waits for another program's write.
  static constexpr int kReadWaitMs = SetupHistory::kReadWaitMs;

  // History in the store file `storeFile` (VersionStorePath() for the
  // program; a test's own); an empty name, no data folder, turns history
  // off at the first version.
  explicit WindowHistory(std::string storeFile, QObject* parent = nullptr);
  ~WindowHistory() override;
  WindowHistory(const WindowHistory&) = delete;
  WindowHistory& operator=(const WindowHistory&) = delete;

  // Queues the version for the recorder's thread; lets it go while history
  // is off.
  void Record(const std::string& path, std::string_view bytes, VersionSource source) override;

  const std::string& StoreFile() const { return history_.StoreFile(); }
  // Why history is off, as this thread has been told (Failed); nothing
  // while it is on.
  const std::optional<StoreError>& Failure() const { return failure_; }
  // A new recorder over the same store: history is on again until its
  // first failure.
  void TryAgain();
  // Waits until every version handed in so far is written or let go, and a
  // failure among them is known here (Failed has been emitted).
  void Flush();

  // The versions kept for the setup at `path`, newest first; none when
  // nothing has been kept yet.
  Expected<std::vector<VersionInfo>, StoreError> List(const std::string& path) { return history_.List(path); }
  // How many older versions of the setup at `path` have been let go.
  Expected<std::int64_t, StoreError> LetGo(const std::string& path) { return history_.LetGo(path); }
  Expected<Version, StoreError> Get(std::int64_t id) { return history_.Get(id); }
  // Sets a version's label (an empty text removes it).
  Expected<std::int64_t, StoreError> Label(std::int64_t id, std::string_view text) { return history_.Label(id, text); }
  // The diary (SetupHistory's); a run logged, changed or deleted is followed
  // by Written, so that a list reads it again.
  Expected<TrackRun, StoreError> LogRun(const std::string& path, std::string_view bytes, const RunEntry& entry);
  Expected<std::vector<TrackRun>, StoreError> Runs(const std::string& path) { return history_.Runs(path); }
  Expected<TrackRun, StoreError> EditRun(std::int64_t id, const RunEntry& entry);
  Expected<TrackRun, StoreError> DeleteRun(std::int64_t id);
  Expected<TrackRun, StoreError> PutBackRun(const TrackRun& run);
  SetupHistory::RunShown RunOfBoxes(const EditSession& session) { return history_.RunOfBoxes(session); }
  Expected<std::vector<TrackRun>, StoreError> RunsOfVersionHolding(const std::string& path, std::string_view bytes) {
    return history_.RunsOfVersionHolding(path, bytes);
  }
  // The tally a list of setups counts through, from any thread.
  std::shared_ptr<VersionTally> Tally() const { return history_.Tally(); }

 signals:
  // History has turned off: the failure's message, once for each recorder.
  void Failed(const QString& message);
  // The versions handed in so far are written or let go: a list may be
  // read again.
  void Written();

 private:
  SetupHistory::Reports Reports();
  // On the GUI thread: the recorder of `generation` has failed.
  void Fail(std::uint64_t generation, const StoreError& error);

  std::optional<StoreError> failure_;
  // Counts Try again, so that a failure reported by a recorder replaced
  // since is let go; read on the recorder's thread as it reports.
  std::atomic<std::uint64_t> generation_ = 0;
  // Last, so that it goes first: its recorder writes what is still queued
  // while everything above is here.
  SetupHistory history_;
};

}  // namespace gridvane
