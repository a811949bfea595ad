#pragma once
// How the command line names the parameters and shows their real values.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/real_value.h"

namespace gridvane::cli {

// The parameter's name: its description up to the run of blanks or the
// parenthesis that precedes a note ("LF Camber", "Front Spoiler", "Turbo
// Boast", "Unknown 1").
std::string ParameterName(std::string_view label);

// DecimalPlaces and ScaledText, shared with the window's tooltips, live in
// model/real_value.h.

// As ScaledText, with a "+" in front of a positive value (for differences).
std::string SignedScaledText(std::int64_t value, int places);

}  // namespace gridvane::cli
