#pragma once
// The history of the setups a front sees, one object for a window and for
// the script alike: each version handed in is written on the recorder's
// own thread (QueuedRecorder); the versions are listed, read and labelled
// on the owner's thread through connections kept open while it lives; and
// a list of setups counts its versions through the tally, from any thread,
// on a connection of its own, so that a count and a list never wait on
// each other.
//
// The recorder's first failure turns recording off until TryAgain, and is
// reported once; reading and labelling go on, each failure that call's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "editor/edit_session.h"
#include "editor/version_recorder.h"
#include "history/queued_recorder.h"
#include "history/store_reader.h"
#include "history/version_store.h"
#include "history/version_tally.h"

namespace gridvane {

class SetupHistory final : public VersionRecorder {
 public:
  // How long a read, a label or a count waits for another program's write.
  static constexpr int kReadWaitMs = 200;

  // What the recorder tells, on its own thread: its failure (once for each
  // recorder), and each time every version handed in is written or let go.
  struct Reports {
    QueuedRecorder::FailureReport failed;
    QueuedRecorder::DrainedReport drained;
  };

  // History in the store file `storeFile` (VersionStorePath() for the
  // program; a test's own); an empty name, no data folder, turns recording
  // off at the first version. No file is touched before the first call.
  explicit SetupHistory(std::string storeFile, Reports reports = {});
  // Writes what is still queued.
  ~SetupHistory() override;
  SetupHistory(const SetupHistory&) = delete;
  SetupHistory& operator=(const SetupHistory&) = delete;

  const std::string& StoreFile() const { return storeFile_; }

  // Queues the version for the recorder's thread, which starts with the
  // first; lets it go while recording is off.
  void Record(const std::string& path, std::string_view bytes, VersionSource source) override;
  // Waits until every version handed in so far is written or let go, and a
  // failure among them reported.
  void Flush();
  // The failure that turned recording off; nothing while it is on.
  std::optional<StoreError> Failure() const;
  // A new recorder with the next version: recording is on again until its
  // first failure. What the failed one still held is let go.
  void TryAgain();

  // The versions kept for the setup at `path`, newest first; none when
  // nothing has been kept yet.
  Expected<std::vector<VersionInfo>, StoreError> List(const std::string& path);
  // How many older versions of the setup at `path` have been let go.
  Expected<std::int64_t, StoreError> LetGo(const std::string& path);
  Expected<Version, StoreError> Get(std::int64_t id);
  // Sets a version's label (an empty text removes it).
  Expected<std::int64_t, StoreError> Label(std::int64_t id, std::string_view text);

  // The diary. Logs a run against the version `bytes` hold, once every
  // version handed in before is written; that version is recorded first
  // when it is not the setup's latest. Written at once, on this thread.
  Expected<TrackRun, StoreError> LogRun(const std::string& path, std::string_view bytes, const RunEntry& entry);
  // The runs of the setup's versions, newest first.
  Expected<std::vector<TrackRun>, StoreError> Runs(const std::string& path);
  Expected<TrackRun, StoreError> EditRun(std::int64_t id, const RunEntry& entry);
  Expected<TrackRun, StoreError> DeleteRun(std::int64_t id);
  Expected<TrackRun, StoreError> PutBackRun(const TrackRun& run);
  // The runs of the version of `path` that `bytes` hold, newest first;
  // none when no version holds them.
  Expected<std::vector<TrackRun>, StoreError> RunsOfVersionHolding(const std::string& path, std::string_view bytes);
  // What a shared or printed setup says of its runs: the best lap (as
  // written) and the latest note of the version the session's boxes hold;
  // both empty when the boxes hold no version of their file with runs
  // (changes not saved among them).
  struct RunShown {
    std::string bestLap;
    std::string note;
  };
  RunShown RunOfBoxes(const EditSession& session);

  // The tally a list of setups counts through; it may outlive this object.
  std::shared_ptr<VersionTally> Tally() const { return tally_; }

 private:
  const std::string storeFile_;
  const Reports reports_;
  std::unique_ptr<QueuedRecorder> recorder_;  // made with the first version
  StoreReader reader_;
  const std::shared_ptr<StoreReader> tally_;
  // The connection that labels and keeps runs, made with the first of them.
  VersionStore& Writer();
  // As the reader's: a failure is that call's, and the next opens the file again.
  void LetWriterGoAfterFailure();

  std::unique_ptr<VersionStore> writer_;
};

}  // namespace gridvane
