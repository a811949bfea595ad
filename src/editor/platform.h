#pragma once
// What the editing logic asks of the platform: the common file dialog, the
// message boxes and questions, the window's placement, focus and ending the
// program.
// The Qt window implements these; tests and the scripted driver fake them.

#include <string>

#include "common/notice.h"

namespace gridvane {

// The common open/save dialog. Its properties keep their values between
// uses; FileName is the full path chosen last and is proposed next time.
class FileDialog {
 public:
  virtual ~FileDialog() = default;

  bool CancelError = false;
  long Flags = 0;
  std::string Filter;  // "description|pattern|description|pattern..."
  int FilterIndex = 0;  // 1 selects the first pair
  std::string FileName;
  std::string DialogTitle;  // the caption; empty for the dialog's own ("Open", "Save As")

  // Show the dialog (modal). On a choice, FileName holds the chosen path and
  // the call returns true; on cancel it returns false and FileName stays.
  // A cancel is this false result, never an exception, so that the calling
  // command ends silently, as a trapped cancel (CancelError) always did.
  virtual bool ShowOpen() = 0;
  virtual bool ShowSave() = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // A modal message box with one OK button; returns when it is dismissed.
  // The notice's title is never empty here (the editor fills in the
  // application's title).
  virtual void ShowMessage(const Notice& notice) = 0;
  // A modal message box with Yes and No buttons; true when Yes is chosen.
  // The notice's title is never empty here either.
  virtual bool AskYesNo(const Notice& question) = 0;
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
