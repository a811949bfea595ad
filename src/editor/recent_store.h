#pragma once
// Where the list of recent setups is kept between runs: the window keeps it
// in its settings, the scripted driver and the tests in memory.

#include <string>
#include <vector>

namespace gridvane {

class RecentStore {
 public:
  virtual ~RecentStore() = default;

  // The paths as last kept, newest first; none the first time.
  virtual std::vector<std::string> Load() const = 0;
  // Keeps `paths` (newest first) in place of what was kept.
  virtual void Keep(const std::vector<std::string>& paths) = 0;
};

}  // namespace gridvane
