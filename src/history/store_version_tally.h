#pragma once
// The version tally of a version store's file, read with a store of its
// own for each question, so that any one thread may ask it at a time.

#include <string>

#include "history/version_tally.h"

namespace gridvane {

class StoreVersionTally final : public VersionTally {
 public:
  // `busyTimeoutMs`: how long a question waits for another program's write.
  explicit StoreVersionTally(std::string storeFile, int busyTimeoutMs = 200);

  // A store not made yet keeps no version of anything: every count is 0.
  std::optional<std::vector<PathVersions>> Count(const std::vector<std::string>& paths) override;

 private:
  const std::string storeFile_;
  const int busyTimeoutMs_;
};

}  // namespace gridvane
