#pragma once
// JSON string literals written by hand: the JSON the programs write is small
// and flat.

#include <string>
#include <string_view>

namespace gridvane {

// The text as a JSON string literal, quotes included. Quotes, backslashes
// and control characters below 0x20 are escaped (\n, \t and the like where
// JSON has a short form, \u00xx otherwise); "/", DEL and valid UTF-8 pass
// unchanged. A byte that is not part of valid UTF-8 is written as U+FFFD, so
// the output stays JSON whatever the text (a file name, say) holds.
std::string JsonString(std::string_view utf8);

}  // namespace gridvane
