#include "history/store_version_tally.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/utf8_path.h"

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
  // A store open for reading calls a file it cannot open missing too: only
  // a file that is not there holds nothing.
  std::error_code unknown;
  if (tally.error().failure == StoreFailure::Missing && !std::filesystem::exists(PathFromUtf8(storeFile_), unknown) &&
      !unknown) {
    return std::vector<PathVersions>(paths.size());
  }
  return std::nullopt;
}

}  // namespace gridvane
