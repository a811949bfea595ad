#pragma once
// How big a difference in the side-by-side grid is, measured against its
// parameter's valid range, so that the big changes stand out from the
// small ones whatever the parameter's units.

#include <cstdint>

namespace gridvane {

// |difference| / (max - min) of field `field`'s range, at most 1: 0 for
// no difference, 1 for one that spans the whole range or more; 0 for a
// parameter whose range is a single value. Throws std::out_of_range for a
// field index outside 0 to 32.
double DifferenceBar(int field, std::int64_t difference);

}  // namespace gridvane
