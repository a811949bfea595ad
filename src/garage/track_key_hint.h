#pragma once
// What a user needs to know when a setup's path gives no track: a track is
// found by its key, which is not always its name, and every track's key.
// `gridvane-cli help tracks` prints it; the window's tooltip for a setup
// without a track can show NoTrackHint.

#include <string>

#include "model/catalogue.h"

namespace gridvane {

// How a setup's track is found in its path, with a track whose name is not
// its key as the example, then each track's key and name under a heading,
// one line each ("  chrltte   Charlotte"); lines end in '\n'.
std::string TrackKeysText(const Catalogue& catalogue = kCatalogue);

// For a setup whose path holds no track's key: that, then TrackKeysText.
std::string NoTrackHint(const Catalogue& catalogue = kCatalogue);

}  // namespace gridvane
