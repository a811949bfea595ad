#include "common/colour_name.h"

namespace gridvane {

std::string ColourName(Colour colour) {
  switch (colour) {
    case kWhite: return "white";
    case kRed: return "red";
    case kLightGrey: return "light grey";
    case kDarkGrey: return "dark grey";
    default: break;
  }
  return "unknown";
}

}  // namespace gridvane
