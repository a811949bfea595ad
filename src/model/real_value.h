#pragma once
// The values as the simulation means them. Some parameters are stored in
// hundredths or thousandths (the field table's `decimals`); the window and
// the file keep the whole numbers, and this puts the decimal point back for
// people to read.

#include <cstdint>
#include <string>
#include <string_view>

namespace gridvane {

// The value with its last `places` digits after a point: -270 with 2
// places is "-2.70", 5 with 3 places "0.005"; with 0 places the integer.
std::string ScaledText(std::int64_t value, int places);

// As ScaledText, with a "+" in front of a positive value (for differences).
std::string SignedScaledText(std::int64_t value, int places);

}  // namespace gridvane
