#include "editor/history_messages.h"

#include "common/translation.h"

namespace gridvane {

std::string HistoryOffLine(std::string_view message) {
  return Placed(Tr("HistoryMessages", "History is off: %1"), {message});
}

}  // namespace gridvane
