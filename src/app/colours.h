#pragma once
// The program's colours (0x00BBGGRR) on Qt widgets.

#include <QColor>

#include "common/colour.h"

class QWidget;

namespace gridvane {

inline QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// Sets the back colour of a text box, combo box or label (the role it
// paints its background with); kDefaultColour restores the style's default.
void SetBackColour(QWidget& widget, Colour colour);

// Sets the colour of the widget's text.
void SetTextColour(QWidget& widget, Colour colour);

}  // namespace gridvane
