#pragma once
// The edit box's character rule, shared by the editor's filter and the
// window's caret placement.

#include <cstddef>

namespace gridvane {

// The edit box keeps the digits 0 to 9 and a minus sign in first place;
// every other character vanishes as it is typed.
constexpr bool KeptInInput(char32_t c, std::size_t position) {
  return (c >= U'0' && c <= U'9') || (c == U'-' && position == 0);
}

}  // namespace gridvane
