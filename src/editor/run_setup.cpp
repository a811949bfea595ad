#include "editor/run_setup.h"

#include "editor/file_messages.h"

namespace gridvane {

std::optional<std::string> SetupFileForRun(EditSession& session, Toolkit& toolkit) {
  if (session.Core().Ended()) return std::nullopt;
  if (session.AnyChanged() && toolkit.AskYesNo(SaveBeforeRunQuestion())) {
    session.Save();
    // The save's own message has told why it did not happen.
    if (session.AnyChanged()) return std::nullopt;
  }
  if (session.SetupPath().empty()) {
    toolkit.ShowMessage(RunNeedsASetupFileNotice());
    return std::nullopt;
  }
  return session.SetupPath();
}

}  // namespace gridvane
