#pragma once
// What the garage shows of the versions kept of each row's setup: how many
// there are, the latest label and the best lap of their runs, by the row's
// file.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace gridvane {

struct RowVersions {
  int count = 0;
  std::string label;       // the latest version's; empty for none
  std::int64_t bestMs = 0;  // the best lap of any version's runs; 0 without runs

  friend bool operator==(const RowVersions&, const RowVersions&) = default;
};

// By the row's file (GarageRow::file).
using VersionsByFile = std::unordered_map<std::string, RowVersions>;

}  // namespace gridvane
