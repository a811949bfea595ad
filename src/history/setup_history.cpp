#include "history/setup_history.h"

#include "history/lap_time.h"
#include "history/version_diary.h"
#include "setupfile/setup_codec.h"

#include <utility>

namespace gridvane {

SetupHistory::SetupHistory(std::string storeFile, Reports reports)
    : storeFile_(std::move(storeFile)),
      reports_(std::move(reports)),
      reader_(storeFile_, kReadWaitMs),
      tally_(std::make_shared<StoreReader>(storeFile_, kReadWaitMs)) {}

SetupHistory::~SetupHistory() {
  // First, while everything its reports may reach is still here.
  recorder_.reset();
}

void SetupHistory::Record(const std::string& path, std::string_view bytes, VersionSource source) {
  if (!recorder_) {
    recorder_ = std::make_unique<QueuedRecorder>(storeFile_, StoreOptions{}, reports_.failed, reports_.drained);
  }
  recorder_->Record(path, bytes, source);
}

void SetupHistory::Flush() {
  if (recorder_) recorder_->Flush();
}

std::optional<StoreError> SetupHistory::Failure() const { return recorder_ ? recorder_->Failure() : std::nullopt; }

void SetupHistory::TryAgain() { recorder_.reset(); }

Expected<std::vector<VersionInfo>, StoreError> SetupHistory::List(const std::string& path) {
  return reader_.List(path);
}

Expected<std::int64_t, StoreError> SetupHistory::LetGo(const std::string& path) { return reader_.LetGo(path); }

Expected<Version, StoreError> SetupHistory::Get(std::int64_t id) { return reader_.Get(id); }

VersionStore& SetupHistory::Writer() {
  if (!writer_) {
    StoreOptions options;
    options.busyTimeoutMs = kReadWaitMs;
    writer_ = std::make_unique<VersionStore>(storeFile_, options);
  }
  return *writer_;
}

void SetupHistory::LetWriterGoAfterFailure() {
  if (writer_ && writer_->Failure()) writer_.reset();
}

Expected<std::int64_t, StoreError> SetupHistory::Label(std::int64_t id, std::string_view text) {
  auto labelled = Writer().Label(id, text);
  LetWriterGoAfterFailure();
  return labelled;
}

Expected<TrackRun, StoreError> SetupHistory::LogRun(const std::string& path, std::string_view bytes,
                                               const RunEntry& entry) {
  // The version the run belongs to may still be queued.
  Flush();
  auto run = Writer().LogRun(path, bytes, VersionSource::Opened, entry);
  LetWriterGoAfterFailure();
  return run;
}

Expected<std::vector<TrackRun>, StoreError> SetupHistory::Runs(const std::string& path) { return reader_.Runs(path); }

Expected<TrackRun, StoreError> SetupHistory::EditRun(std::int64_t id, const RunEntry& entry) {
  auto run = Writer().EditRun(id, entry);
  LetWriterGoAfterFailure();
  return run;
}

Expected<TrackRun, StoreError> SetupHistory::DeleteRun(std::int64_t id) {
  auto run = Writer().DeleteRun(id);
  LetWriterGoAfterFailure();
  return run;
}

Expected<TrackRun, StoreError> SetupHistory::PutBackRun(const TrackRun& run) {
  auto kept = Writer().PutBackRun(run);
  LetWriterGoAfterFailure();
  return kept;
}

Expected<std::vector<TrackRun>, StoreError> SetupHistory::RunsOfVersionHolding(const std::string& path,
                                                                         std::string_view bytes) {
  return reader_.RunsOfVersionHolding(path, bytes);
}

SetupHistory::RunShown SetupHistory::RunOfBoxes(const EditSession& session) {
  if (session.SetupPath().empty()) return {};
  const auto setup = session.SetupInBoxes();
  if (!setup) return {};
  const auto bytes = EncodeSetup(setup->values, setup->comment, setup->nameField);
  if (!bytes) return {};
  const auto runs = RunsOfVersionHolding(session.SetupPath(), *bytes);
  if (!runs || runs->empty()) return {};
  return {ShownLapTime(BestLapOf(*runs)), LatestNoteOf(*runs)};
}

}  // namespace gridvane
