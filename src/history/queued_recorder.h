#pragma once
// The recorder a window uses: it hands each version to a worker thread of
// its own, which writes it into the version store, so that a store held by
// a second Gridvane (the busy timeout) or a slow disk never holds up
// typing. Versions are written one at a time, in the order handed in.
//
// The store's first failure turns recording off until a new recorder is
// made: it is reported once, what is still queued is let go, and so is
// every version handed in after it. Bytes that hold no setup are that one
// version's trouble and leave recording on. Each time the queue runs empty
// the recorder says so, so that a window may read its list again.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "editor/version_recorder.h"
#include "history/version_store.h"

namespace gridvane {

class QueuedRecorder final : public VersionRecorder {
 public:
  // Called once with the failure that turned recording off, on the worker
  // thread (a window passes it on to its own; while it runs, Flush waits),
  // or at once in the constructor when no worker thread can be started.
  using FailureReport = std::function<void(const StoreError&)>;
  // Called on the worker thread each time every version handed in so far
  // is written or let go (after the failure report, when one came).
  using DrainedReport = std::function<void()>;

  explicit QueuedRecorder(std::string storeFile, StoreOptions options = {}, FailureReport report = {},
                          DrainedReport drained = {});
  // Writes what is queued, then ends the worker.
  ~QueuedRecorder() override;
  QueuedRecorder(const QueuedRecorder&) = delete;
  QueuedRecorder& operator=(const QueuedRecorder&) = delete;

  // Queues the version and returns. A relative path is taken from the
  // current folder of this moment; its key is made on the worker.
  void Record(const std::string& path, std::string_view bytes, VersionSource source) override;

  // Waits until every version handed in before the call is written or let
  // go, and a failure among them reported.
  void Flush();

  // The failure that turned recording off, if one did.
  std::optional<StoreError> Failure() const;

 private:
  struct Entry {
    std::string path;
    std::string currentFolder;  // what a relative `path` is taken from
    std::string bytes;
    VersionSource source;
  };

  void Work(const std::string& storeFile, StoreOptions options);
  void Report(const StoreError& error) const;
  void ReportDrained() const;

  const FailureReport report_;
  const DrainedReport drained_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // the worker's: an entry is queued, or the end has come
  std::condition_variable settled_;  // Flush's: an entry is written or let go
  std::deque<Entry> queue_;
  std::uint64_t handedIn_ = 0;      // entries queued so far
  std::uint64_t settledCount_ = 0;  // of those, the ones written or let go
  bool stopping_ = false;
  std::optional<StoreError> failure_;
  // Last, so that it starts once everything above is made.
  std::thread worker_;
};

}  // namespace gridvane
