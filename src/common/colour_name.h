#pragma once
// The names of the four validation colours, for people and screen readers.

#include <string>

#include "common/colour.h"

namespace gridvane {

// "white", "red", "light grey" or "dark grey"; "unknown" for any other.
std::string ColourName(Colour colour);

}  // namespace gridvane
