#include "model/track_lookup.h"

#include "common/text_case.h"

namespace gridvane {

int TrackNumber(const Catalogue& catalogue, std::string_view text) {
  // Runs on every validation of fields 23 and 32, so the names are compared
  // in place rather than upper-cased into new strings.
  int result = 0;
  for (int k = 1; k <= kTrackCount; ++k) {
    if (EqualIgnoringCase(catalogue.TrackName(k), text)) result = k;
  }
  return result;
}

double SpoilerCheck(const Catalogue& catalogue, std::string_view trackBoxText) {
  return catalogue.TrackSpoiler(TrackNumber(catalogue, trackBoxText));
}

double StaggerCheck(const Catalogue& catalogue, std::string_view trackBoxText) {
  return catalogue.TrackStagger(TrackNumber(catalogue, trackBoxText));
}

int TrackFromPath(const Catalogue& catalogue, std::string_view path) {
  const std::string upperPath = AsciiUpper(path);
  // Index 0's empty key would occur in every path; it is never searched.
  for (int k = 1; k <= kTrackCount; ++k) {
    if (upperPath.find(AsciiUpper(catalogue.TrackKey(k))) != std::string::npos) return k;
  }
  return 0;
}

}  // namespace gridvane
