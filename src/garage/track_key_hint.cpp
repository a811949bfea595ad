#include "garage/track_key_hint.h"

#include <algorithm>

#include "model/track_lookup.h"

namespace gridvane {
namespace {

constexpr const char* kRule =
    "A setup's track is found in its path by the track's key, not by its name:\n"
    "the first track, in the order below, whose key occurs anywhere in the path\n"
    "(a folder's name or the file's), in any case.\n";

// The first track whose name, used as a folder's name, finds no track while
// its key finds it: the mistake the rule warns of.
std::string Example(const Catalogue& catalogue) {
  for (int k = 1; k <= kTrackCount; ++k) {
    const std::string_view name = catalogue.TrackName(k);
    const std::string_view key = catalogue.TrackKey(k);
    if (TrackFromPath(catalogue, name) == 0 && TrackFromPath(catalogue, key) == k) {
      return "A folder named \"" + std::string(key) + "\" gives " + std::string(name) + "; one named \"" +
             std::string(name) + "\" gives none.\n";
    }
  }
  return "";
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(std::max(width, padded.size()), ' ');
  return padded;
}

}  // namespace

std::string TrackKeysText(const Catalogue& catalogue) {
  std::string text = kRule + Example(catalogue) + "\n";
  std::size_t width = 0;
  for (int k = 1; k <= kTrackCount; ++k) width = std::max(width, catalogue.TrackKey(k).size());
  width += 3;
  text += "  " + Padded("KEY", width) + "TRACK\n";
  for (int k = 1; k <= kTrackCount; ++k) {
    text += "  " + Padded(catalogue.TrackKey(k), width) + std::string(catalogue.TrackName(k)) + "\n";
  }
  return text;
}

std::string NoTrackHint(const Catalogue& catalogue) {
  return "No track's key is in this setup's path.\n" + TrackKeysText(catalogue);
}

}  // namespace gridvane
