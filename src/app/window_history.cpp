#include "app/window_history.h"

#include <utility>

#include "app/qt_text.h"

namespace gridvane {
namespace {

StoreOptions ReadingOptions(bool readOnly) {
  StoreOptions options;
  options.readOnly = readOnly;
  options.busyTimeoutMs = WindowHistory::kReadWaitMs;
  return options;
}

}  // namespace

WindowHistory::WindowHistory(std::string storeFile, QObject* parent)
    : QObject(parent), storeFile_(std::move(storeFile)) {}

WindowHistory::~WindowHistory() {
  {
    std::lock_guard lock(settleMutex_);
    stopping_ = true;
  }
  settleWake_.notify_one();
  if (settler_.joinable()) settler_.join();
  // Writes what is still queued; its reports reach no one once this object
  // is gone, since Qt drops the events posted to it.
  recorder_.reset();
}

WindowHistory::Recorder WindowHistory::MakeRecorder() {
  const std::uint64_t generation = ++generation_;
  // Called on the recorder's thread: the GUI thread takes it from there.
  auto report = [this, generation](const StoreError& error) {
    QMetaObject::invokeMethod(
        this, [this, generation, error] { Fail(generation, error); }, Qt::QueuedConnection);
  };
  return std::make_shared<QueuedRecorder>(storeFile_, StoreOptions{}, std::move(report));
}

void WindowHistory::Record(const std::string& path, std::string_view bytes, VersionSource source) {
  if (failure_) return;
  // Both threads start with the first version, not with the program.
  if (!recorder_) recorder_ = MakeRecorder();
  if (!settler_.joinable()) settler_ = std::thread([this] { Settle(); });
  recorder_->Record(path, bytes, source);
  {
    std::lock_guard lock(settleMutex_);
    toSettle_ = recorder_;
  }
  settleWake_.notify_one();
}

void WindowHistory::Settle() {
  std::unique_lock lock(settleMutex_);
  for (;;) {
    settleWake_.wait(lock, [this] { return stopping_ || toSettle_; });
    if (stopping_) return;
    Recorder recorder = std::move(toSettle_);
    toSettle_.reset();
    lock.unlock();
    recorder->Flush();
    QMetaObject::invokeMethod(
        this, [this] { emit Written(); }, Qt::QueuedConnection);
    // A recorder replaced meanwhile may end here, after its last writes.
    recorder.reset();
    lock.lock();
  }
}

void WindowHistory::Fail(std::uint64_t generation, const StoreError& error) {
  if (generation != generation_ || failure_) return;
  failure_ = error;
  emit Failed(QtText(error.message));
}

void WindowHistory::TryAgain() {
  failure_.reset();
  // The next version makes a new recorder; what the failed one still held
  // is let go.
  recorder_.reset();
  ++generation_;
  emit Written();
}

void WindowHistory::Flush() {
  if (recorder_) recorder_->Flush();
  // The recorder's failure report waits in the GUI thread's queue: take it now.
  if (const auto failure = recorder_ ? recorder_->Failure() : std::nullopt) Fail(generation_, *failure);
}

Expected<std::vector<VersionInfo>, StoreError> WindowHistory::List(const std::string& path) const {
  VersionStore store(storeFile_, ReadingOptions(true));
  auto versions = store.List(path);
  // A store not made yet holds no versions.
  if (!versions && versions.error().failure == StoreFailure::Missing) return std::vector<VersionInfo>{};
  return versions;
}

Expected<Version, StoreError> WindowHistory::Get(std::int64_t id) const {
  VersionStore store(storeFile_, ReadingOptions(true));
  return store.Get(id);
}

Expected<std::int64_t, StoreError> WindowHistory::Label(std::int64_t id, std::string_view text) const {
  VersionStore store(storeFile_, ReadingOptions(false));
  return store.Label(id, text);
}

}  // namespace gridvane
