#include "history/store_reader.h"

#include <utility>

namespace gridvane {

StoreReader::StoreReader(std::string storeFile, int busyTimeoutMs)
    : storeFile_(std::move(storeFile)), busyTimeoutMs_(busyTimeoutMs) {}

VersionStore& StoreReader::Store() {
  if (!store_) {
    StoreOptions options;
    options.readOnly = true;
    options.busyTimeoutMs = busyTimeoutMs_;
    store_ = std::make_unique<VersionStore>(storeFile_, options);
  }
  return *store_;
}

void StoreReader::LetGoAfterFailure() {
  if (store_ && store_->Failure()) store_.reset();
}

Expected<std::vector<VersionInfo>, StoreError> StoreReader::List(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto versions = Store().List(path);
  LetGoAfterFailure();
  if (!versions && versions.error().failure == StoreFailure::Missing) return std::vector<VersionInfo>{};
  return versions;
}

Expected<std::int64_t, StoreError> StoreReader::LetGo(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto count = Store().LetGo(path);
  LetGoAfterFailure();
  if (!count && count.error().failure == StoreFailure::Missing) return std::int64_t{0};
  return count;
}

Expected<Version, StoreError> StoreReader::Get(std::int64_t id) {
  std::lock_guard lock(mutex_);
  auto version = Store().Get(id);
  LetGoAfterFailure();
  if (!version && version.error().failure == StoreFailure::Missing) {
    return Unexpected{NoVersionKept(id)};
  }
  return version;
}

Expected<std::vector<TrackRun>, StoreError> StoreReader::Runs(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto runs = Store().Runs(path);
  LetGoAfterFailure();
  if (!runs && runs.error().failure == StoreFailure::Missing) return std::vector<TrackRun>{};
  return runs;
}

Expected<std::optional<std::int64_t>, StoreError> StoreReader::FindVersion(const std::string& path,
                                                                           std::string_view bytes) {
  std::lock_guard lock(mutex_);
  auto found = Store().FindVersion(path, bytes);
  LetGoAfterFailure();
  if (!found && found.error().failure == StoreFailure::Missing) return std::optional<std::int64_t>{};
  return found;
}

Expected<std::vector<TrackRun>, StoreError> StoreReader::RunsOfVersionHolding(const std::string& path,
                                                                        std::string_view bytes) {
  const auto version = FindVersion(path, bytes);
  if (!version) return Unexpected{version.error()};
  std::vector<TrackRun> runs;
  if (!*version) return runs;
  auto all = Runs(path);
  if (!all) return Unexpected{all.error()};
  for (TrackRun& run : *all) {
    if (run.version == **version) runs.push_back(std::move(run));
  }
  return runs;
}

std::optional<std::vector<PathVersions>> StoreReader::Count(const std::vector<std::string>& paths) {
  if (storeFile_.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto tally = Store().Tally(paths);
  LetGoAfterFailure();
  if (tally) return std::move(*tally);
  if (tally.error().failure == StoreFailure::Missing) return std::vector<PathVersions>(paths.size());
  return std::nullopt;
}

}  // namespace gridvane
