#include "editor/history_messages.h"

namespace gridvane {

std::string HistoryOffLine(std::string_view message) { return "History is off: " + std::string(message); }

std::string LetGoLine(std::int64_t count) { return "Older versions were let go: " + std::to_string(count); }

}  // namespace gridvane
