#pragma once
// Lap times and lap counts as racers write them, read and written in one
// place for every front: "15.432" (seconds) or "1:02.345" (minutes and
// seconds), kept as whole milliseconds.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/expected.h"

namespace gridvane {

// The longest lap taken: anything from an hour up is no lap.
inline constexpr std::int64_t kLongestLapMs = 60 * 60 * 1000 - 1;

// The lap time in `text` (blanks around it allowed) in milliseconds: whole
// seconds with up to three decimals, after "M:" when minutes lead, where
// the seconds then stay under 60. A time of nothing, "0", or one that is
// not a time is refused with the reason, for people.
Expected<std::int64_t, std::string> ParseLapTime(std::string_view text);

// As ParseLapTime, for a time a person typed: the language's decimal point
// ("1:02,345" in German) is taken as well as ".".
Expected<std::int64_t, std::string> ParseShownLapTime(std::string_view text);

// "15.432" under a minute, "1:02.345" from a minute up: for what programs
// read (the store, JSON, CSV, gridvane-script).
std::string LapTimeText(std::int64_t ms);
// LapTimeText with the language's decimal point, for a person to read.
std::string ShownLapTime(std::int64_t ms);

// How many laps were driven: a whole number from 1 up, or the reason.
Expected<std::int64_t, std::string> ParseLapCount(std::string_view text);

}  // namespace gridvane
