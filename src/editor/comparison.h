#pragma once
// A second setup set beside the one being edited: read as "&Open" reads a
// file, never written, and held as the texts its boxes would show.

#include <array>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "common/notice.h"
#include "model/field_table.h"
#include "setupfile/file_system.h"

namespace gridvane {

struct ComparedSetup {
  std::string file;                              // the path as chosen
  std::array<std::string, kFieldCount> texts;    // what each field box would hold after opening it
  std::string memo;                              // what the comments box would hold
};

// Reads `path` by the rules of an open; the failure is the notice an open
// shows.
Expected<ComparedSetup, Notice> ReadComparedSetup(FileSystem& files, const std::string& path);

// How one field's value here stands against another value of it.
struct FieldDifference {
  std::string parameter;  // the parameter's name
  std::string difference;  // this value minus the other, signed ("+20", "-5", "0")
  std::string realDifference;  // the same in real units ("+0.20"), empty for an unscaled field
};

// `thisText` and `otherText` are field box texts; each counts as its Number
// reading, as a save would store it.
FieldDifference DifferenceOf(int field, std::string_view thisText, std::string_view otherText);

// A field box text in real units ("-2.70"), empty for an unscaled field.
std::string RealText(int field, std::string_view text);

}  // namespace gridvane
