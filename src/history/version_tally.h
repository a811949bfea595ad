#pragma once
// How many versions of each setup are kept, and the latest label of each,
// asked for a whole list of setups at once. A front that lists setups (the
// Garage window) asks through this, so that the list itself knows nothing
// of the store behind it.

#include <optional>
#include <string>
#include <vector>

#include "history/version_store.h"

namespace gridvane {

class VersionTally {
 public:
  virtual ~VersionTally() = default;

  // For each of `paths`, in their order, its versions; nothing when the
  // versions cannot be read (history is off).
  virtual std::optional<std::vector<PathVersions>> Count(const std::vector<std::string>& paths) = 0;
};

}  // namespace gridvane
