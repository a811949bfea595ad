#pragma once
// The version store read through one connection kept open, not one for
// each question: the versions of a setup, one version, and the tally of a
// list of setups. One thread asks at a time, any thread (a list's worker
// counts through it). A store failure is that question's alone: the next
// opens the file again, as a reader made anew would.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "history/version_store.h"
#include "history/version_tally.h"

namespace gridvane {

class StoreReader final : public VersionTally {
 public:
  // `busyTimeoutMs`: how long a question waits for another program's write.
  explicit StoreReader(std::string storeFile, int busyTimeoutMs = 200);

  // The versions kept for `path`, newest first; none when no store is made yet.
  Expected<std::vector<VersionInfo>, StoreError> List(const std::string& path);
  // How many versions of `path` have been let go; 0 when no store is made yet.
  Expected<std::int64_t, StoreError> LetGo(const std::string& path);
  // A store not made yet keeps no version: NoSuchVersion.
  Expected<Version, StoreError> Get(std::int64_t id);
  // The runs of `path`'s versions, newest first; none when no store is made yet.
  Expected<std::vector<TrackRun>, StoreError> Runs(const std::string& path);
  // The newest version of `path` holding `bytes`; nothing when no store is made yet.
  Expected<std::optional<std::int64_t>, StoreError> FindVersion(const std::string& path, std::string_view bytes);
  // The runs of the version of `path` that `bytes` hold, newest first; none
  // when no version holds them or no store is made yet.
  Expected<std::vector<TrackRun>, StoreError> RunsOfVersionHolding(const std::string& path, std::string_view bytes);
  // A store not made yet keeps no version of anything: every count is 0.
  // Nothing without a data folder.
  std::optional<std::vector<PathVersions>> Count(const std::vector<std::string>& paths) override;

 private:
  // The connection, opened again after a failure; under mutex_.
  VersionStore& Store();
  void LetGoAfterFailure();

  const std::string storeFile_;
  const int busyTimeoutMs_;
  std::mutex mutex_;
  std::unique_ptr<VersionStore> store_;
};

}  // namespace gridvane
