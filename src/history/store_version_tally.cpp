#include "history/store_version_tally.h"

#include <utility>

namespace gridvane {

StoreVersionTally::StoreVersionTally(std::string storeFile, int busyTimeoutMs)
    : storeFile_(std::move(storeFile)), busyTimeoutMs_(busyTimeoutMs) {}

std::optional<std::vector<PathVersions>> StoreVersionTally::Count(const std::vector<std::string>& paths) {
  if (storeFile_.empty()) return std::nullopt;
  StoreOptions options;
  options.readOnly = true;
  options.busyTimeoutMs = busyTimeoutMs_;
  VersionStore store(storeFile_, options);
  auto tally = store.Tally(paths);
  if (tally) return std::move(*tally);
  if (tally.error().failure == StoreFailure::Missing) return std::vector<PathVersions>(paths.size());
  return std::nullopt;
}

}  // namespace gridvane
