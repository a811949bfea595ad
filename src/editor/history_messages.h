#pragma once
// The texts about the version history that the window and the scripted
// driver both show.

#include <string>
#include <string_view>

namespace gridvane {

// The status bar's line once history has turned off: "History is off: "
// and the store's message.
std::string HistoryOffLine(std::string_view message);

}  // namespace gridvane
