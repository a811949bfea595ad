#pragma once
// frmSetup, the program's one window: every control at its designed place,
// bound to the editor core. The window owns the window state and the
// editor; the platform (toolkit, file dialog, file system) comes from
// outside so that tests can replace the dialogs and the message boxes.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

#include "editor/editor.h"
#include "editor/window_state.h"
#include "model/field_table.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace gridvane {

class FieldBox;
class QtToolkit;
class TrackBox;

class SetupWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with its designed values and runs the load
  // notification; the window is then ready to be shown.
  SetupWindow(QtToolkit& toolkit, FileDialog& dialog, FileSystem& files, QWidget* parent = nullptr);
  ~SetupWindow() override;

  // Brings the widgets up to date with what the core changed since the
  // last look. Runs after every notification, and before a message box
  // appears so that the window behind it is current.
  void ShowChanges();

  // Opens the setup named by the first argument after the program's name
  // (a relative path is taken from the current folder), as "&Open" opens a
  // chosen file. Without an argument it does nothing at all.
  void OpenFromCommandLine(const QStringList& arguments);

  // Where the window stands on its screen, in twips.
  void SetTopTwips(int twips);
  void SetLeftTwips(int twips);

  const Editor& Core() const { return editor_; }
  const WindowState& State() const { return state_; }

  // The controls, for the toolkit and for tests.
  FieldBox& Field(int index) const { return *fields_.at(static_cast<std::size_t>(index)); }
  QLineEdit& Input() const { return *txtInput_; }
  QLineEdit& HexView() const { return *txtView_; }
  QLabel& PartLabel() const { return *lblPart_; }
  QPushButton& UpButton() const { return *cmdUp_; }
  QPushButton& DownButton() const { return *cmdDown_; }
  TrackBox& Track() const { return *cmbTrack_; }
  QPlainTextEdit& Memo() const { return *txtMemo_; }
  QWidget& WorkPanel() const { return *boxWork_; }
  QAction& OpenAction() const { return *mnuOpen_; }
  QAction& SaveAction() const { return *mnuSave_; }
  QAction& ExitAction() const { return *mnuExit_; }

  // The designed size of the area below the menu bar, in pixels.
  static QSize ClientSize();

 protected:
  // A drag of exactly one local file is welcome anywhere on the window;
  // dropping it opens the file, as "&Open" would.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The text boxes would take a dropped file as text; the window takes it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void BuildControls();
  void BuildWorkPanel(QWidget& client);
  // Writes the given parts of the window state to their widgets.
  void Apply(const WindowChanges& changes);
  // Runs one notification of the core and then shows what it changed. A
  // failure that escapes the core is reported ("Unexpected error: ...") and
  // the window carries on.
  void Notify(const std::function<void()>& handler);
  // Whether a widget's change signal comes from the user.
  bool Listening() const;

  void InputEdited(const QString& text);
  void TrackEdited(const QString& text);
  void TrackPicked(int index);
  void MemoEdited();
  // Opens a file named outside the open dialog: what "&Open" does after it.
  void OpenOutside(const QString& path);

  WindowState state_;
  Editor editor_;
  // True while the window writes to its widgets, so that their change
  // signals do not travel back into the core.
  bool updating_ = false;
  // True while the window is being destroyed.
  bool tearingDown_ = false;

  std::array<FieldBox*, kFieldCount> fields_{};
  QWidget* boxWork_ = nullptr;
  QLabel* lblPart_ = nullptr;
  QLineEdit* txtInput_ = nullptr;
  QLineEdit* txtView_ = nullptr;
  QPushButton* cmdUp_ = nullptr;
  QPushButton* cmdDown_ = nullptr;
  TrackBox* cmbTrack_ = nullptr;
  QPlainTextEdit* txtMemo_ = nullptr;
  QAction* mnuOpen_ = nullptr;
  QAction* mnuSave_ = nullptr;
  QAction* mnuExit_ = nullptr;
};

}  // namespace gridvane
