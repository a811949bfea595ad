#pragma once
// The 16 tracks the program knows, as constants. Row k is track index k + 1.

#include <array>
#include <string_view>

namespace gridvane {

inline constexpr int kTrackCount = 16;

struct TrackRow {
  std::string_view name;  // as the track box lists and shows it
  std::string_view key;   // searched for in a setup file's path
  double spoiler;         // the front spoiler (field 23) expected at this track
  double stagger;         // the stagger (field 32) expected at this track
};

extern const std::array<TrackRow, kTrackCount> kTrackRows;

}  // namespace gridvane
