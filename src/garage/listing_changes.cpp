#include "garage/listing_changes.h"

namespace gridvane {

RescanChanges ListingChanges(const std::vector<FoundFile>& before, const std::vector<FoundFile>& after) {
  // Both lists are in path order, so one pass pairs each file with its earlier self.
  RescanChanges changes;
  std::size_t earlier = 0;
  for (std::size_t k = 0; k < after.size(); ++k) {
    const FoundFile& file = after[k];
    while (earlier < before.size() && before[earlier].relative < file.relative) changes.removed.push_back(earlier++);
    const bool known = earlier < before.size() && before[earlier].relative == file.relative;
    if (!known) {
      changes.added.push_back(k);
      continue;
    }
    const FoundFile& was = before[earlier];
    if (was.size != file.size || was.modified != file.modified) changes.changed.push_back(k);
    ++earlier;
  }
  while (earlier < before.size()) changes.removed.push_back(earlier++);
  return changes;
}

}  // namespace gridvane
