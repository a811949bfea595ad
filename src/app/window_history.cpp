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
  // Writes what is still queued; its reports reach no one once this object
  // is gone, since Qt drops the events posted to it.
  recorder_.reset();
}

std::unique_ptr<QueuedRecorder> WindowHistory::MakeRecorder() {
  const std::uint64_t generation = ++generation_;
  // Both called on the recorder's thread: the GUI thread takes them from there.
  auto report = [this, generation](const StoreError& error) {
    QMetaObject::invokeMethod(
        this, [this, generation, error] { Fail(generation, error); }, Qt::QueuedConnection);
  };
  auto drained = [this] {
    QMetaObject::invokeMethod(
        this, [this] { emit Written(); }, Qt::QueuedConnection);
  };
  return std::make_unique<QueuedRecorder>(storeFile_, StoreOptions{}, std::move(report), std::move(drained));
}

void WindowHistory::Record(const std::string& path, std::string_view bytes, VersionSource source) {
  if (failure_) return;
  // The recorder's thread starts with the first version, not with the program.
  if (!recorder_) recorder_ = MakeRecorder();
  recorder_->Record(path, bytes, source);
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
