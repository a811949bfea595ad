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

}  // namespace gridvane
