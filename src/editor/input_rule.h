#pragma once
// The edit box's character rule, shared by the editor's filter and the
// window's caret placement.

#include <cstddef>
#include <string_view>

namespace gridvane {

// The edit box keeps the digits 0 to 9 and a minus sign in first place;
// every other character vanishes as it is typed.
constexpr bool KeptInInput(char32_t c, std::size_t position) {
  return (c >= U'0' && c <= U'9') || (c == U'-' && position == 0);
}

// How many leading bytes of a text the edit box keeps as they stand. A byte
// of a character beyond ASCII is never a digit or "-", so reading UTF-8 byte
// by byte stops where reading it by character would.
constexpr std::size_t KeptLength(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && KeptInInput(static_cast<unsigned char>(text[p]), p)) ++p;
  return p;
}

}  // namespace gridvane
