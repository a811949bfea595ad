#pragma once
// The window's catalogue tables: the five field tables and the four track
// tables, empty (or 0) until InitConst fills them, read-only afterwards.
// Every read checks its index: an index outside a table is a programming
// error and throws std::out_of_range.

#include <array>
#include <cstdint>
#include <string>

#include "model/field_table.h"
#include "model/track_table.h"

namespace gridvane {

class Catalogue {
 public:
  const std::string& FieldLabel(int field) const { return fieldLabel_.at(Index(field)); }
  double FieldMin(int field) const { return fieldMin_.at(Index(field)); }
  double FieldMax(int field) const { return fieldMax_.at(Index(field)); }
  float FieldStep(int field) const { return fieldStep_.at(Index(field)); }
  double FieldLimit(int field) const { return fieldLimit_.at(Index(field)); }

  // Track index 0 is never filled: it stands for "no known track".
  const std::string& TrackName(int track) const { return trackName_.at(Index(track)); }
  const std::string& TrackKey(int track) const { return trackKey_.at(Index(track)); }
  double TrackSpoiler(int track) const { return trackSpoiler_.at(Index(track)); }
  double TrackStagger(int track) const { return trackStagger_.at(Index(track)); }

 private:
  friend void InitConst(Catalogue& catalogue, std::int16_t& currentField);

  // A negative index becomes one far past every table, so that at() throws.
  static std::size_t Index(int i) { return i < 0 ? SIZE_MAX : static_cast<std::size_t>(i); }

  std::array<std::string, kFieldCount> fieldLabel_{};
  std::array<double, kFieldCount> fieldMin_{};
  std::array<double, kFieldCount> fieldMax_{};
  std::array<float, kFieldCount> fieldStep_{};
  std::array<double, kFieldCount> fieldLimit_{};

  std::array<std::string, kTrackCount + 1> trackName_{};
  std::array<std::string, kTrackCount + 1> trackKey_{};
  std::array<double, kTrackCount + 1> trackSpoiler_{};
  std::array<double, kTrackCount + 1> trackStagger_{};
};

// Fills every table of the catalogue, in a fixed order, and sets the selected
// field to -1 (none). Run once by the window's load notification.
void InitConst(Catalogue& catalogue, std::int16_t& currentField);

}  // namespace gridvane
