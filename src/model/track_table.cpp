#include "model/track_table.h"

namespace gridvane {

// Several keys are not the track's name: the path is matched by key alone.
// clang-format off
const std::array<TrackRow, kTrackCount> kTrackRows = {{
  {"Atlanta",      "atlanta",  350, 1000},
  {"Bristol",      "bristol",  400, 1500},
  {"Charlotte",    "chrltte",  350, 1000},
  {"Darlington",   "darlingt", 350, 1000},
  {"Dover",        "dover",    350, 1000},
  {"Loudon",       "nwenglnd", 350, 1000},
  {"Martinsville", "mrtnsvil", 400, 1500},
  {"Michigan",     "michigan", 350, 1000},
  {"N. Wilkes",    "wilkes",   400, 1500},
  {"Phoenix",      "phoenix",  350, 1000},
  {"Pocono",       "pocono",   350, 1000},
  {"Richmond",     "richmon",  400, 1500},
  {"Rockingham",   "rocking",  350, 1000},
  {"Sears Point",  "searspt",  400, 1500},
  {"Talladega",    "taladega", 350, 1000},
  {"Watkins Glen", "watglen",  400, 1500},
}};
// clang-format on

}  // namespace gridvane
