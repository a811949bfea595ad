#pragma once
// The window is designed in twips (1440 to the inch). At 96 dots per inch a
// pixel is 15 twips; Qt's device-independent pixels take care of other
// screens, so the window looks the same everywhere.

#include <QRect>
#include <cmath>

namespace gridvane {

inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// A control's outer rectangle from its designed left, top, width and height.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace gridvane
