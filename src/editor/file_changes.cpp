// Noticing that another program has rewritten the opened or saved setup:
// on returning to the window, and before "&Save as" writes over it.

#include <exception>
#include <string>

#include "editor/editor.h"
#include "editor/file_messages.h"

namespace gridvane {

void Editor::WindowActivated(bool changesNotSaved) {
  if (ended_ || checkingFile_) return;
  checkingFile_ = true;
  try {
    FileStamp found;
    switch (watch_.NewChange(Files(), &found)) {
      case FileChange::Changed:
        // Kept before the question: what the other program wrote is a
        // version whatever the answer.
        recorder_->Record(watch_.Path(), found.bytes, VersionSource::Changed);
        // Yes opens it as "&Open" does once its dialog has answered.
        if (AskYesNo(ReloadQuestion(changesNotSaved))) OpenPath(std::string(watch_.Path()));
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
  FileStamp found;
  if (!watch_.SaveWouldReplaceChange(Files(), path, &found)) return true;
  // Kept before the question, since Yes writes over it.
  recorder_->Record(path, found.bytes, VersionSource::Changed);
  return AskYesNo(ReplaceQuestion());
}

}  // namespace gridvane
