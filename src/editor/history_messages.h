#pragma once
// The texts about the version history that the window and the scripted
// driver both show.

#include <cstdint>
#include <string>
#include <string_view>

namespace gridvane {

// The status bar's line once history has turned off: "History is off: "
// and the store's message.
std::string HistoryOffLine(std::string_view message);

// The last line of a setup's versions once older ones have been let go:
// "Older versions were let go: 12".
std::string LetGoLine(std::int64_t count);

}  // namespace gridvane
