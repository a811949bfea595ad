#pragma once
// What a rescan of the garage changed, so that a view can update its rows
// where they stand and keep its selection.

#include <cstddef>
#include <vector>

namespace gridvane {

// Removing the `removed` rows from the rows before the rescan, the last
// first, and then inserting the `added` ones, the first first, turns them
// into the rows after it. The `changed` rows kept their path and were read
// again, because their size or modification time changed.
struct RescanChanges {
  std::vector<std::size_t> removed = {};  // positions in the rows before the rescan, ascending
  std::vector<std::size_t> added = {};    // positions in the rows after it, ascending
  std::vector<std::size_t> changed = {};  // likewise

  friend bool operator==(const RescanChanges&, const RescanChanges&) = default;
};

}  // namespace gridvane
