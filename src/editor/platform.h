#pragma once
// What the editing logic asks of the platform: the file dialog, the
// message boxes and questions, the window's placement, focus and ending the
// program.
// The Qt window implements these; tests and the scripted driver fake them.

#include <optional>
#include <string>

#include "common/notice.h"
#include "editor/file_request.h"

namespace gridvane {

// The file dialog: modal, asked one request at a time. What a command
// proposes next time (the path last opened or saved) is the command's to
// remember; the dialog itself keeps at most the folder it showed last.
class FileDialog {
 public:
  virtual ~FileDialog() = default;

  // Shows the dialog for `request`: the path chosen, or nothing when the
  // user cancels. A cancel is this empty answer, never an exception, so
  // that the asking command ends silently.
  virtual std::optional<std::string> Ask(const FileRequest& request) = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // A modal message box with one OK button; returns when it is dismissed.
  // The notice's title is never empty here (the editor fills in the
  // application's title).
  virtual void ShowMessage(const Notice& notice) = 0;
  // A modal message box with Yes and No buttons, the question's default
  // answer the default button; true when Yes is chosen. The notice's title
  // is never empty here either.
  virtual bool AskYesNo(const Notice& question) = 0;
  // A modal message box with Save, Discard and Cancel buttons, the
  // question's default answer the default button; the answer chosen, and
  // Cancel when the box is closed. The notice's title is never empty.
  virtual Answer AskSaveDiscardCancel(const Notice& question) = 0;
  // Closes the window and stops at once, without asking and without saving.
  virtual void EndProgram() = 0;
  // The window's position on the screen, in twips.
  virtual void SetWindowTop(int twips) = 0;
  virtual void SetWindowLeft(int twips) = 0;
  // Gives the edit box the keyboard focus.
  virtual void FocusInput() = 0;
  // Queues one Left-arrow key press for the focused control, without waiting.
  virtual void QueueLeftArrow() = 0;
};

}  // namespace gridvane
