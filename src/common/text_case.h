#pragma once
// Upper-casing. Names compared with the track table change only the letters
// a to z; every other character, in any encoding, stays as it is. The short
// name that a save stores upper-cases every Latin-1 letter that has an
// upper-case form in Latin-1.

#include <string>
#include <string_view>

namespace gridvane {

char AsciiUpper(char c);
std::string AsciiUpper(std::string_view text);

// Whether the two texts are equal once upper-cased, compared in place.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The upper-case form of a character when Latin-1 has one: a to z, and the
// accented letters U+00E0 to U+00FE but the division sign (é to É, ñ to Ñ).
// Every other character stays, the sharp s and ÿ among them.
char32_t Latin1Upper(char32_t c);

}  // namespace gridvane
