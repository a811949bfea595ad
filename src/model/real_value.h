#pragma once
// The values as the simulation means them. Some parameters are stored in
// hundredths or thousandths, which their descriptions say ("(2 decimal
// places not shown)"); the window and the file keep the whole numbers, and
// these put the decimal point back for people to read.

#include <cstdint>
#include <string>
#include <string_view>

namespace gridvane {

// 2 or 3 when the description says the value holds hundredths or
// thousandths ("(2 decimal places not shown)"), 0 otherwise.
int DecimalPlaces(std::string_view label);

// The value with its last `places` digits after a point: -270 with 2
// places is "-2.70", 5 with 3 places "0.005"; with 0 places the integer.
std::string ScaledText(std::int64_t value, int places);

// As ScaledText, with a "+" in front of a positive value (for differences).
std::string SignedScaledText(std::int64_t value, int places);

}  // namespace gridvane
