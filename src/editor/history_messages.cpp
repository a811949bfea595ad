#include "editor/history_messages.h"

#include "common/translation.h"

namespace gridvane {

std::string HistoryOffLine(std::string_view message) {
  return Placed(Tr("HistoryMessages", "History is off: %1"), {message});
}

std::string LetGoLine(std::int64_t count) {
  //: %1 is how many older versions of the setup were let go.
  return Placed(Tr("HistoryMessages", "Older versions were let go: %1"), {std::to_string(count)});
}

//: %1 is what was typed for the best lap; the examples are the lap times it takes.
std::string LapTimeNotATime(std::string_view text) {
  return Placed(Tr("HistoryMessages", "\"%1\" is no lap time: write 15.432 or 1:02.345"), {text});
}

std::string LapTimeSecondsPastMinute(std::string_view text) {
  return Placed(Tr("HistoryMessages", "\"%1\" is no lap time: the seconds after the minutes run to 59.999"), {text});
}

std::string LapTimeZero(std::string_view text) {
  return Placed(Tr("HistoryMessages", "\"%1\" is no lap time: a lap takes longer"), {text});
}

std::string LapTimeTooLong(std::string_view text) {
  return Placed(Tr("HistoryMessages", "\"%1\" is no lap time: a lap takes less than an hour"), {text});
}

std::string LapCountNotACount(std::string_view text) {
  return Placed(Tr("HistoryMessages", "\"%1\" is no number of laps: write a whole number from 1 up"), {text});
}

std::string LapCountText(std::int64_t laps) { return laps > 0 ? std::to_string(laps) : std::string(); }

}  // namespace gridvane
