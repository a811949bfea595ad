#pragma once
// What a folder on the disk holds, for checking that a step left no file
// behind.

#include <string>
#include <vector>

namespace gridvane::testing {

// The names in a folder, sorted.
std::vector<std::string> Listing(const std::string& folder);

}  // namespace gridvane::testing
