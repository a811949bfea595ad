#pragma once
// Upper-casing as the program does it everywhere: only the letters a to z
// change; every other character, in any encoding, stays as it is.

#include <string>
#include <string_view>

namespace gridvane {

char AsciiUpper(char c);
std::string AsciiUpper(std::string_view text);

// Whether the two texts are equal once upper-cased, compared in place.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace gridvane
