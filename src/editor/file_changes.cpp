// Noticing that another program has rewritten the opened or saved setup:
// on returning to the window, and before "&Save as" writes over it.

#include <exception>
#include <string>

#include "editor/editor.h"
#include "editor/file_messages.h"

namespace gridvane {

void Editor::WindowActivated() {
  if (ended_ || checkingFile_) return;
  checkingFile_ = true;
  try {
    switch (watch_.NewChange(Files())) {
      case FileChange::Changed:
        // Yes opens it as "&Open" does once its dialog has answered.
        if (AskYesNo(ReloadQuestion())) OpenPath(std::string(watch_.Path()));
        break;
      case FileChange::Gone: ShowMessage(FileGoneNotice()); break;
      case FileChange::None: break;
    }
  } catch (const std::exception& failure) {
    // The file is looked at again next time.
    ReportUnexpected(failure.what());
  }
  checkingFile_ = false;
}

bool Editor::MayReplace(const std::string& path) {
  if (!watch_.SaveWouldReplaceChange(Files(), path)) return true;
  return AskYesNo(ReplaceQuestion());
}

}  // namespace gridvane
