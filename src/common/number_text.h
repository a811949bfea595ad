#pragma once
// The three ways the program turns text into numbers and back.

#include <optional>
#include <string>
#include <string_view>

namespace gridvane {

// The value of the longest leading number of a text: leading blanks skipped,
// an optional sign, digits, an optional fraction and an optional exponent.
// A text with no leading number ("", "-", "abc") reads 0. A value beyond the
// range of a double reads as an infinity of its sign.
double NumberReading(std::string_view text);

// The value of a text that must be a number as a whole (blanks allowed
// around it); nothing when it is not one, as for a lone "-".
std::optional<double> StrictNumberReading(std::string_view text);

// The text of a value: decimal digits with a leading "-" when negative, no
// blank, no separator and no exponent. Negative zero prints "0".
std::string NumberText(double value);

}  // namespace gridvane
