#include "common/colour_name.h"

#include "common/translation.h"

namespace gridvane {

std::string ColourName(Colour colour) {
  switch (colour) {
    case kWhite: return TrNoop("ColourNames", "white");
    case kRed: return TrNoop("ColourNames", "red");
    case kLightGrey: return TrNoop("ColourNames", "light grey");
    case kDarkGrey: return TrNoop("ColourNames", "dark grey");
    default: break;
  }
  return TrNoop("ColourNames", "unknown");
}

}  // namespace gridvane
