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

// What the diary tells of the version shared: the best lap of its runs as
// racers write it ("1:02.345") and the newest note given on them; "" for
// none. Empty, the text and the sheet are as for a setup never driven.
struct SharedRunInfo {
  std::string bestLap;
  std::string note;
};

// Where a setup is shared from: the track it is for ("" for none), the
// setup's name (its file name) and the day it is shared ("2024-05-01", the
// date part of UtcTimeText; "" for none), which only the sheet shows; and
// what its version did on track.
struct SharedSetupInfo {
  std::string track;
  std::string name;
  std::string date;
  SharedRunInfo run = {};  // none unless a front asks the diary
};

// A few lines for a chat: "Track: ", "Setup: " (the name) and "Name field: ",
// with a run "Best lap: " and, when one was given, "Run note: " (on one
// line), then one line per parameter whose value differs from the one a new window
// shows, in real units with that default beside it ("RF Camber -2.50
// (default -2.70)"), and last "Comment: " with the comment's lines as people
// see them, and last "Setup code: " with `code` (the setup's code), which
// brings the setup back from the whole message. An empty track, name field
// or comment reads "none".
std::string ChatText(const SetupContent& setup, const SharedSetupInfo& info, std::string_view code);

// "parameter,stored value,real value", then one row per parameter in field
// order, then the rows "track", "name field" and "comment" with their text
// as the second field and an empty third.
std::string SetupCsv(const SetupContent& setup, const SharedSetupInfo& info);

// One HTML page for paper: the name, then the track, the name field, the
// date and how many fields are red and dark grey (with a run, its best lap
// and the note beside it); the parameters in two
// columns, grouped as the window's boxes are (tires, camber, shocks, ...),
// each with its stored value on the back colour its box shows (`colours`, as
// the window judged them), its real value when it is stored scaled, and that
// verdict in a word ("ok", "as expected", "INVALID", "UNEXPECTED") that a
// black-and-white printer keeps; a legend of the words; the comment. Tables
// only (no flex, grid or floats), so that a browser and Qt's rich text both
// print it, on one A4 or Letter page unless the comment is long.
std::string SetupSheet(const SetupContent& setup, const SharedSetupInfo& info,
                       const std::array<Colour, kFieldCount>& colours);

}  // namespace gridvane
