#pragma once
// The window's logic: its notification handlers and the procedures they
// share. Works on the window state and the platform interfaces only, so it
// runs the same under the Qt window, the scripted driver and the tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/file_watch.h"
#include "editor/platform.h"
#include "editor/version_recorder.h"
#include "editor/window_state.h"
#include "model/catalogue.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_content.h"

namespace gridvane {

class Editor {
 public:
  // Binds the edit box's and the track box's change handlers to
  // txtInput_Change and cmbTrack_Change. Every version of a setup the editor
  // sees goes to `recorder`: the bytes read by each open, the bytes a save
  // leaves in the file, and what another program wrote into the remembered
  // file once that is noticed.
  Editor(WindowState& window, Toolkit& toolkit, FileDialog& dialog, FileSystem& files, VersionRecorder& recorder);
  // The same, keeping no history.
  Editor(WindowState& window, Toolkit& toolkit, FileDialog& dialog, FileSystem& files);
  // An editor that only shows and judges setups read elsewhere: it has no
  // file system, and a file command that reaches one reports an unexpected
  // error.
  Editor(WindowState& window, Toolkit& toolkit, FileDialog& dialog);
  // Unbinds the handlers, so that a window state that outlives the editor
  // runs nothing on a later change.
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Notifications.
  void Form_Load();
  void txtF_Click(std::int16_t index);
  void txtInput_Change();
  void cmdUp_Click();
  void cmdDown_Click();
  void cmbTrack_Change();
  void cmbTrack_Click();
  void cmbTrack_Scroll();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuExit_Click();
  // The window becomes active again (the user comes back from another
  // program): offers to reload the opened or saved file when another
  // program has changed it, and tells when it is gone. With
  // `changesNotSaved` the question says that a reload loses them.
  void WindowActivated(bool changesNotSaved = false);

  // Opens a setup chosen outside the open dialog (the command line, a
  // drop): FileName becomes `path`, then everything "&Open" does once its
  // dialog has answered. "&Open" itself ends here.
  void OpenPath(const std::string& path);
  // The open dialog of "&Open": the path chosen, or nothing when cancelled
  // (or when the dialog failed, which is told).
  std::optional<std::string> ChooseSetupToOpen();
  // Saves into `path` without the save dialog (saving before closing):
  // FileName becomes `path`, then everything "&Save as" does once its
  // dialog has answered. "&Save as" itself ends here.
  void SavePath(const std::string& path);

  // The path the open and save dialogs propose: the last one chosen in them
  // or opened from outside ("" until then). The track is recognised from it.
  const std::string& FileName() const { return fileName_; }
  // What a dialog that picks a setup file asks: the setup files' filter,
  // starting at FileName.
  FileRequest SetupFileRequest(FileRequest::Action action, std::string_view title = {}) const;

  // Tells the user of a failure that escaped a notification ("Unexpected
  // error: " and its description); the window carries on.
  void ReportUnexpected(std::string_view description);

  // Procedures.
  void CharCheck();
  void EditText();
  void ValidEntry();
  std::string HexIt(double x) const;
  void TotalValidCheck();
  // Reads the setup at `path` into the window and remembers the file; false
  // after telling the user why it could not be read.
  bool ReadIntoWindow(const std::string& path);
  // What a successful read puts into the window: the field texts in file
  // order, then the comment. Validates nothing.
  void ShowSetup(const SetupContent& content);
  // Writes the window's texts to `path` and remembers the file, or tells
  // the user why it could not be written.
  void WriteFromWindow(const std::string& path);
  void TrackTest();

  std::int16_t CurrentField() const { return currentField_; }
  std::int16_t SwitchingField() const { return switchingField_; }
  const Catalogue& Constants() const { return catalogue_; }
  bool Ended() const { return ended_; }
  // How many times ValidEntry has run since the editor was made.
  long ValidationCount() const { return validations_; }
  // How many opens and saves have completed since the editor was made.
  long CompletedOpens() const { return completedOpens_; }
  long CompletedSaves() const { return completedSaves_; }

 private:
  // Adds `direction` steps of the selected field's step size to the edit box.
  void StepInput(int direction);
  // Fills in the application's title when the notice has none of its own.
  void ShowMessage(Notice notice);
  bool AskYesNo(Notice question);
  // Before "&Save as" writes to `path`: false when it would replace what
  // another program wrote into the remembered file and the user says No.
  bool MayReplace(const std::string& path);
  void EndProgram();
  FileSystem& Files() const;

  WindowState& window_;
  Toolkit& toolkit_;
  FileDialog& dialog_;
  FileSystem* files_;  // null in an editor that reads no files
  VersionRecorder* recorder_;
  std::string fileName_;
  FileWatch watch_;
  // True while WindowActivated runs: the window can become active again
  // behind its own question, and a change is raised once.
  bool checkingFile_ = false;
  Catalogue catalogue_;
  std::int16_t currentField_ = -1;
  std::int16_t switchingField_ = 0;
  bool ended_ = false;
  long validations_ = 0;
  long completedOpens_ = 0;
  long completedSaves_ = 0;
};

}  // namespace gridvane
