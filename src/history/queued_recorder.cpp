#include "history/queued_recorder.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/thread_priority.h"
#include "common/translation.h"
#include "history/history_key.h"

namespace gridvane {
namespace {

// The store's failure for one entry; nothing when it is kept, or refused as
// no setup (the store stays on for the next).
std::optional<StoreError> Write(VersionStore& store, const std::string& path, const std::string& currentFolder,
                                const std::string& bytes, VersionSource source) {
  try {
    auto recorded = store.Record(HistoryKey(path, currentFolder, kSystemPathStyle), bytes, source);
    if (recorded || recorded.error().failure == StoreFailure::NotASetup) return std::nullopt;
    return recorded.error();
  } catch (const std::exception& error) {
    return StoreError{StoreFailure::Other, Placed(Tr("VersionStore", "the version store %1 cannot be used (%2)"),
                                                  {store.File(), error.what()})};
  }
}

}  // namespace

QueuedRecorder::QueuedRecorder(std::string storeFile, StoreOptions options, FailureReport report, DrainedReport drained)
    : report_(std::move(report)), drained_(std::move(drained)) {
  try {
    worker_ = std::thread([this, storeFile = std::move(storeFile), options] { Work(storeFile, options); });
  } catch (const std::exception& error) {
    failure_ =
        StoreError{StoreFailure::Other,
                   Placed(Tr("VersionStore", "the version store has no thread to write in (%1)"), {error.what()})};
    Report(*failure_);
    ReportDrained();
  }
}

QueuedRecorder::~QueuedRecorder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void QueuedRecorder::Record(const std::string& path, std::string_view bytes, VersionSource source) {
  try {
    Entry entry{path, CurrentFolderFor(path), std::string(bytes), source};
    {
      std::lock_guard lock(mutex_);
      if (failure_ || stopping_) return;
      queue_.push_back(std::move(entry));
      ++handedIn_;
    }
    wake_.notify_one();
  } catch (...) {
    // Out of memory: this version is let go, and editing goes on.
  }
}

void QueuedRecorder::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = handedIn_;
  settled_.wait(lock, [&] { return settledCount_ >= target; });
}

std::optional<StoreError> QueuedRecorder::Failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

void QueuedRecorder::Report(const StoreError& error) const {
  if (!report_) return;
  try {
    report_(error);
  } catch (...) {
    // A report that fails is the window's trouble, never the worker's end.
  }
}

void QueuedRecorder::ReportDrained() const {
  if (!drained_) return;
  try {
    drained_();
  } catch (...) {
    // As a failure report's.
  }
}

void QueuedRecorder::Work(const std::string& storeFile, StoreOptions options) {
  // The worker is woken in the middle of a save or an open, while the GUI
  // thread still has that command's work to finish: below it, the worker
  // runs on a free core at full speed and otherwise waits; versions are
  // written as before, only later.
  LowerThisThreadsPriority();
  // Made here: one store object belongs to one thread.
  VersionStore store(storeFile, options);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything queued written
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    const std::optional<StoreError> failure = Write(store, entry.path, entry.currentFolder, entry.bytes, entry.source);
    lock.lock();
    if (failure) {
      failure_ = failure;
      settledCount_ += queue_.size();
      queue_.clear();
      // Reported before this entry is settled, so that a Flush returns
      // after the report.
      lock.unlock();
      Report(*failure);
      lock.lock();
    }
    ++settledCount_;
    settled_.notify_all();
    if (queue_.empty()) {
      lock.unlock();
      ReportDrained();
      lock.lock();
    }
  }
}

}  // namespace gridvane
