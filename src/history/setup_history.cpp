#include "history/setup_history.h"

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

Expected<std::int64_t, StoreError> SetupHistory::Label(std::int64_t id, std::string_view text) {
  if (!labeller_) {
    StoreOptions options;
    options.busyTimeoutMs = kReadWaitMs;
    labeller_ = std::make_unique<VersionStore>(storeFile_, options);
  }
  auto labelled = labeller_->Label(id, text);
  // As the reader's: a failure is this label's, and the next opens the file again.
  if (labeller_->Failure()) labeller_.reset();
  return labelled;
}

}  // namespace gridvane
