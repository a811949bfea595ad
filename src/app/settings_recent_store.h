#pragma once
// File > Open Recent's list kept in the program's settings, so that it
// outlives the run and every window of the program shares it.

#include <string>
#include <vector>

#include "editor/recent_store.h"

namespace gridvane {

class SettingsRecentStore final : public RecentStore {
 public:
  std::vector<std::string> Load() const override;
  void Keep(const std::vector<std::string>& paths) override;
};

}  // namespace gridvane
