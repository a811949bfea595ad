#pragma once
// The side-by-side grid as CSV, for a spreadsheet ("Copy as CSV").

#include <string>

#include "garage/side_by_side.h"

namespace gridvane {

// A header, then one line per shown row. For each setup in column order:
// its stored value and its real value (empty for an unscaled parameter),
// and after every setup but the reference its difference from the
// reference in stored units, headed "X - A" with the names. The comment
// row holds the comments and "differs" or "same" in the difference
// columns. Fields are quoted where they need it.
std::string SideBySideCsv(const SideBySide& grid, bool differencesOnly);

}  // namespace gridvane
