#pragma once
// The texts about the version history that the window and the scripted
// driver both show.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/translation.h"

namespace gridvane {

// The status bar's line once history has turned off: "History is off: "
// and the store's message.
std::string HistoryOffLine(std::string_view message);

// The last line of a setup's versions once older ones have been let go:
// "Older versions were let go: 12".
std::string LetGoLine(std::int64_t count);

// Why a lap time or a lap count typed for a run is refused; `text` is what
// was typed, quoted in the line.
inline constexpr const char* kLapTimeMissing = TrNoop("HistoryMessages", "Type the best lap: 15.432 or 1:02.345");
std::string LapTimeNotATime(std::string_view text);
std::string LapTimeSecondsPastMinute(std::string_view text);
std::string LapTimeZero(std::string_view text);
std::string LapTimeTooLong(std::string_view text);
std::string LapCountNotACount(std::string_view text);

// A run's number of laps, blank when none was given ("" or "12").
std::string LapCountText(std::int64_t laps);

}  // namespace gridvane
