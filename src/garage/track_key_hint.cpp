#include "garage/track_key_hint.h"

#include <algorithm>

#include "common/translation.h"
#include "common/utf8.h"
#include "model/track_lookup.h"

namespace gridvane {
namespace {

constexpr const char* kRule = TrNoop("TrackKeys",
                                     "A setup's track is found in its path by the track's key, not by its name:\n"
                                     "the first track, in the order below, whose key occurs anywhere in the path\n"
                                     "(a folder's name or the file's), in any case.\n");

// The first track whose name, used as a folder's name, finds no track while
// its key finds it: the mistake the rule warns of.
std::string Example(const Catalogue& catalogue) {
  for (int k = 1; k <= kTrackCount; ++k) {
    const std::string_view name = catalogue.TrackName(k);
    const std::string_view key = catalogue.TrackKey(k);
    if (TrackFromPath(catalogue, name) == 0 && TrackFromPath(catalogue, key) == k) {
      //: %1 is a track's key, %2 its name.
      return Placed(Tr("TrackKeys", "A folder named \"%1\" gives %2; one named \"%2\" gives none.\n"), {key, name});
    }
  }
  return "";
}

}  // namespace

std::string TrackKeysText(const Catalogue& catalogue) {
  std::string text = Tr("TrackKeys", kRule) + Example(catalogue) + "\n";
  std::size_t width = 0;
  for (int k = 1; k <= kTrackCount; ++k) width = std::max(width, Utf8Length(catalogue.TrackKey(k)));
  width += 3;
  //: The heading of the column of the tracks' keys.
  text += "  " + LeftAligned(Tr("TrackKeys", "KEY"), width);
  //: The heading of the column of the tracks' names.
  text += Tr("TrackKeys", "TRACK") + "\n";
  for (int k = 1; k <= kTrackCount; ++k) {
    text += "  " + LeftAligned(catalogue.TrackKey(k), width) + std::string(catalogue.TrackName(k)) + "\n";
  }
  return text;
}

std::string NoTrackHint(const Catalogue& catalogue) {
  return Tr("TrackKeys", "No track's key is in this setup's path.\n") + TrackKeysText(catalogue);
}

}  // namespace gridvane
