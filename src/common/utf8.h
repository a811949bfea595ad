#pragma once
// UTF-8, decoded and encoded in one place for every text the programs read
// or write.

#include <cstddef>
#include <string>
#include <string_view>

namespace gridvane {

// One character of a UTF-8 text.
struct Utf8Character {
  char32_t code;       // the character's code; the byte's value when !valid
  std::size_t length;  // bytes it takes; 1 when !valid
  bool valid;          // false for a byte that starts no valid sequence
};

// The character that starts at text[pos] (pos < text.size()). Overlong
// forms, surrogates, codes past U+10FFFF and cut-off sequences are invalid.
Utf8Character DecodeUtf8(std::string_view text, std::size_t pos);

// Appends the UTF-8 bytes of one character (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t code);

// How many characters `text` holds, as a terminal lines them up: a byte
// that starts no valid sequence counts as one.
std::size_t Utf8Length(std::string_view text);
// `text` followed by spaces, or led by them, to `width` characters; a
// longer text is left whole.
std::string LeftAligned(std::string_view text, std::size_t width);
std::string RightAligned(std::string_view text, std::size_t width);

}  // namespace gridvane
