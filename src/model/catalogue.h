#pragma once
// The window's catalogue: the field table and the track table, read by
// index. The window's catalogue reads as empty (or 0) until its load has
// run InitConst; kCatalogue is the catalogue as the loaded window has it,
// for the command line and the tests. Every read checks its index: an index
// outside a table is a programming error and throws std::out_of_range.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "model/field_table.h"
#include "model/track_table.h"

namespace gridvane {

class Catalogue {
 public:
  // Not yet loaded: every entry reads as empty or 0.
  constexpr Catalogue() = default;
  // The catalogue as the loaded window holds it.
  static constexpr Catalogue Loaded() {
    Catalogue catalogue;
    catalogue.filled_ = true;
    return catalogue;
  }

  std::string_view FieldLabel(int field) const {
    const FieldRow& row = Field(field);
    return filled_ ? row.label : std::string_view();
  }
  double FieldMin(int field) const {
    const FieldRow& row = Field(field);
    return filled_ ? row.min : 0;
  }
  double FieldMax(int field) const {
    const FieldRow& row = Field(field);
    return filled_ ? row.max : 0;
  }
  float FieldStep(int field) const {
    const FieldRow& row = Field(field);
    return filled_ ? row.step : 0;
  }
  double FieldLimit(int field) const {
    const FieldRow& row = Field(field);
    return filled_ ? StorageLimit(row.width) : 0;
  }

  // Track index 0 stands for "no known track" and reads as empty or 0.
  std::string_view TrackName(int track) const { return IsTrack(track) ? Track(track).name : ""; }
  std::string_view TrackKey(int track) const { return IsTrack(track) ? Track(track).key : ""; }
  double TrackSpoiler(int track) const { return IsTrack(track) ? Track(track).spoiler : 0; }
  double TrackStagger(int track) const { return IsTrack(track) ? Track(track).stagger : 0; }

 private:
  friend void InitConst(Catalogue& catalogue, std::int16_t& currentField);

  // The row of a field, checked whether or not the catalogue is loaded.
  static const FieldRow& Field(int field) {
    if (field < 0 || field >= kFieldCount) throw std::out_of_range("field index outside the catalogue");
    return kFieldRows[static_cast<std::size_t>(field)];
  }
  // Whether a track index (checked likewise) reads from the track table.
  bool IsTrack(int track) const {
    if (track < 0 || track > kTrackCount) throw std::out_of_range("track index outside the catalogue");
    return filled_ && track > 0;
  }
  static const TrackRow& Track(int track) { return kTrackRows[static_cast<std::size_t>(track - 1)]; }

  bool filled_ = false;
};

// Marks the catalogue as loaded and sets the selected field to -1 (none), in
// that program's order: the selection first. Run once by the window's load
// notification.
void InitConst(Catalogue& catalogue, std::int16_t& currentField);

inline constexpr Catalogue kCatalogue = Catalogue::Loaded();

}  // namespace gridvane
