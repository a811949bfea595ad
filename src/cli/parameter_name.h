#pragma once
// How the command line names the parameters and shows their real values.

#include <cstdint>
#include <string>
#include <string_view>

namespace gridvane::cli {

// The parameter's name: its description up to the run of blanks or the
// parenthesis that precedes a note ("LF Camber", "Front Spoiler", "Turbo
// Boast", "Unknown 1").
std::string ParameterName(std::string_view label);

// 2 or 3 when the description says the value holds hundredths or
// thousandths ("(2 decimal places not shown)"), 0 otherwise.
int DecimalPlaces(std::string_view label);

// The value with its last `places` digits after a point: -270 with 2
// places is "-2.70", 5 with 3 places "0.005"; with 0 places the integer.
std::string ScaledText(std::int64_t value, int places);

// As ScaledText, with a "+" in front of a positive value (for differences).
std::string SignedScaledText(std::int64_t value, int places);

}  // namespace gridvane::cli
