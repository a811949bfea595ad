#pragma once
// Writing JSON by hand: the command line's JSON is small and flat.

#include <string>
#include <string_view>

namespace gridvane::cli {

// A JSON string literal, quotes included, of a UTF-8 text: quote, backslash
// and the control characters escaped, every other character unchanged.
std::string JsonString(std::string_view utf8);

}  // namespace gridvane::cli
