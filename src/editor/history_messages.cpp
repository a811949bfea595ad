/*
 * Joins a fixed prefix and the caller's message into one string.
 */
#include "editor/history_messages.h"

namespace gridvane {

std::string HistoryOffLine(std::string_view message) { return "History is off: " + std::string(message); }

}  // namespace gridvane
