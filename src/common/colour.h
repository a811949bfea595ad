#pragma once
// Colours as 0x00BBGGRR (blue in the high byte), and the toolkit's default.

#include <cstdint>

namespace gridvane {

using Colour = std::uint32_t;

inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kLightGrey = 0xC0C0C0;
inline constexpr Colour kDarkGrey = 0x808080;
// Not a 24-bit colour: the toolkit's default back colour for the control's kind.
inline constexpr Colour kDefaultColour = 0xFF000000;

}  // namespace gridvane
