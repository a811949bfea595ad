#include "app/window_history.h"

#include <utility>

#include "app/qt_text.h"

namespace gridvane {

WindowHistory::WindowHistory(std::string storeFile, QObject* parent)
    : QObject(parent), history_(std::move(storeFile), Reports()) {}

// The recorder's reports reach no one once this object is gone, since Qt
// drops the events posted to it.
WindowHistory::~WindowHistory() = default;

SetupHistory::Reports WindowHistory::Reports() {
  // Both called on the recorder's thread: the GUI thread takes them from there.
  SetupHistory::Reports reports;
  reports.failed = [this](const StoreError& error) {
    const std::uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        this, [this, generation, error] { Fail(generation, error); }, Qt::QueuedConnection);
  };
  reports.drained = [this] {
    QMetaObject::invokeMethod(
        this, [this] { emit Written(); }, Qt::QueuedConnection);
  };
  return reports;
}

void WindowHistory::Record(const std::string& path, std::string_view bytes, VersionSource source) {
  if (failure_) return;
  history_.Record(path, bytes, source);
}

void WindowHistory::Fail(std::uint64_t generation, const StoreError& error) {
  if (generation != generation_ || failure_) return;
  failure_ = error;
  emit Failed(QtText(error.message));
}

void WindowHistory::TryAgain() {
  failure_.reset();
  // The failed recorder ends here, its last report made; any report still
  // on its way to this thread is let go.
  history_.TryAgain();
  ++generation_;
  emit Written();
}

Expected<TrackRun, StoreError> WindowHistory::LogRun(const std::string& path, std::string_view bytes,
                                                    const RunEntry& entry) {
  auto run = history_.LogRun(path, bytes, entry);
  if (run) emit Written();
  return run;
}

Expected<TrackRun, StoreError> WindowHistory::EditRun(std::int64_t id, const RunEntry& entry) {
  auto run = history_.EditRun(id, entry);
  if (run) emit Written();
  return run;
}

Expected<TrackRun, StoreError> WindowHistory::DeleteRun(std::int64_t id) {
  auto run = history_.DeleteRun(id);
  if (run) emit Written();
  return run;
}

Expected<TrackRun, StoreError> WindowHistory::PutBackRun(const TrackRun& run) {
  auto kept = history_.PutBackRun(run);
  if (kept) emit Written();
  return kept;
}

void WindowHistory::Flush() {
  history_.Flush();
  // The recorder's failure report waits in the GUI thread's queue: take it now.
  if (const auto failure = history_.Failure()) Fail(generation_, *failure);
}

}  // namespace gridvane
