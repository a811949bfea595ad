#pragma once
// The recent setups kept in memory only: the scripted driver's, which starts
// each run with none, and the tests'.

#include <string>
#include <vector>

#include "editor/recent_store.h"

namespace gridvane {

class MemoryRecentStore final : public RecentStore {
 public:
  std::vector<std::string> paths;  // newest first

  std::vector<std::string> Load() const override { return paths; }
  void Keep(const std::vector<std::string>& kept) override { paths = kept; }
};

}  // namespace gridvane
