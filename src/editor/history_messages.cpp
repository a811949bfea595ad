#include "editor/history_messages.h"

namespace gridvane {

std::string HistoryOffLine(std::string_view message) { return "History is off: " + std::string(message); }

std::string LetGoLine(std::int64_t count) { return "Older versions were let go: " + std::to_string(count); }

namespace {
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
}  // namespace

std::string LapTimeNotATime(std::string_view text) {
  return Quoted(text) + " is no lap time: write 15.432 or 1:02.345";
}

std::string LapTimeSecondsPastMinute(std::string_view text) {
  return Quoted(text) + " is no lap time: the seconds after the minutes run to 59.999";
}

std::string LapTimeZero(std::string_view text) { return Quoted(text) + " is no lap time: a lap takes longer"; }

std::string LapTimeTooLong(std::string_view text) {
  return Quoted(text) + " is no lap time: a lap takes less than an hour";
}

std::string LapCountNotACount(std::string_view text) {
  return Quoted(text) + " is no number of laps: write a whole number from 1 up";
}

std::string LapCountText(std::int64_t laps) { return laps > 0 ? std::to_string(laps) : std::string(); }

}  // namespace gridvane
