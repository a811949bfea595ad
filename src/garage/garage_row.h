#pragma once
// One setup file of the garage: what the list shows of it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "garage/unreadable_reason.h"
#include "model/field_table.h"

namespace gridvane {

struct GarageRow {
  std::string file;                          // from the garage folder, "/" between names, the system's bytes
  int track = 0;                             // found in the full path as "&Open" finds it; 0 for none
  std::string nameField;                     // as text (see NameFieldText)
  std::string comment;                       // its first line
  std::string wholeComment;                  // every line, each ended by '\n' but the last: what a search looks in
  std::uint64_t size = 0;                    // bytes, as found when the file was last read
  std::int64_t modified = 0;                 // nanoseconds since 1970 (UTC), likewise
  std::array<double, kFieldCount> values{};  // stored values by field; 0 when unreadable
  int red = 0;                               // fields the window would colour red at `track`
  int darkGrey = 0;                          // and dark grey
  std::optional<std::string> error;  // the open's message, in English, when the file could not be opened as a setup
  UnreadableReason reason;                   // and why; kind None when it was
};

}  // namespace gridvane
