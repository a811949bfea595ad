#pragma once
// What the editor asks of the toolkit, done on the Qt window: message
// boxes, placing the window, the edit box's focus and key press, ending.

#include <QPointer>

#include "editor/platform.h"

namespace gridvane {

class SetupWindow;

class QtToolkit : public Toolkit {
 public:
  // The window calls this as it is made, before its load notification.
  void Attach(SetupWindow* window);

  // A QMessageBox with the notice's text, title and icon and one OK button.
  void ShowMessage(const Notice& notice) override;
  // A QMessageBox with the question's text, title and icon and the buttons
  // Yes and No, the question's default answer the default button; closing
  // it answers No.
  bool AskYesNo(const Notice& question) override;
  // The same with Save, Discard and Cancel; closing it answers Cancel.
  Answer AskSaveDiscardCancel(const Notice& question) override;
  // Closes the window and leaves the event loop.
  void EndProgram() override;
  void SetWindowTop(int twips) override;
  void SetWindowLeft(int twips) override;
  void FocusInput() override;
  void QueueLeftArrow() override;

 protected:
  // Null once the window is gone: the toolkit may outlive it.
  SetupWindow* Window() const;

 private:
  QPointer<SetupWindow> window_;
};

}  // namespace gridvane
