#pragma once
// What the garage shows of the versions kept of each row's setup: how many
// there are and the latest label, by the row's file.

#include <string>
#include <unordered_map>

namespace gridvane {

struct RowVersions {
  int count = 0;
  std::string label;  // the latest version's; empty for none

  friend bool operator==(const RowVersions&, const RowVersions&) = default;
};

// By the row's file (GarageRow::file).
using VersionsByFile = std::unordered_map<std::string, RowVersions>;

}  // namespace gridvane
