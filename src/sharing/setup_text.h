#pragma once
// A setup written out for people: a few lines for a chat, a CSV table, and
// a printable HTML setup sheet.

#include <array>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "model/field_table.h"
#include "setupfile/setup_content.h"

namespace gridvane {

// Where a setup is shared from: the track it is for ("" for none) and the
// setup's name (its file name).
struct SharedSetupInfo {
  std::string track;
  std::string name;
};

// The track, the name, then one line per parameter whose value differs
// from the one a new window shows, in real units with that default beside
// it: "RF Camber -2.50 (default -2.70)".
std::string ChatText(const SetupContent& setup, const SharedSetupInfo& info);

// "parameter,stored value,real value", then one row per parameter in field
// order.
std::string SetupCsv(const SetupContent& setup);

// One HTML page: the track and the name, the parameters grouped as the
// window's boxes are (tires, camber, shocks, ...), each with its stored and
// real value on the back colour its box shows (`colours`, as the window
// judged them), a key to the colours, and the comment. Simple CSS that
// prints on one or two sheets.
std::string SetupSheet(const SetupContent& setup, const SharedSetupInfo& info,
                       const std::array<Colour, kFieldCount>& colours);

}  // namespace gridvane
