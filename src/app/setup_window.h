#pragma once
// frmSetup, the program's one window: every control at its designed place,
// bound to the editor core. The window owns the edit session (and with it
// the window state and the editor); the platform (toolkit, file dialog,
// file system) comes from outside so that tests can replace the dialogs
// and the message boxes.
//
// Its parts, each in a file of its own:
//  - setup_window.cpp: the notifications into the session and applying
//    what changed to the widgets;
//  - window_layout.h: where every control stands;
//  - window_form.cpp: building the controls;
//  - window_menus.cpp: the menus, their shortcuts and commands;
//  - open_from_outside.cpp: opening a file named on the command line or
//    dropped on the window;
//  - window_versions.cpp: the version history (the History window, the
//    status bar line when history is off);
//  - window_sharing.cpp: importing, exporting, printing and copying the
//    setup.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "app/window_menus.h"
#include "editor/edit_session.h"
#include "editor/editor.h"
#include "editor/memory_recent_store.h"
#include "editor/recent_files.h"
#include "editor/window_state.h"
#include "model/field_table.h"
#include "sharing/setup_text.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace gridvane {

class ChangeMarks;
class DifferencesWindow;
struct ExportFormat;
class FieldBox;
class GarageWindow;
class LogRunDialog;
class HistoryWindow;
class QtToolkit;
class TrackBox;
class WindowHistory;

class SetupWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with its designed values and runs the load
  // notification; the window is then ready to be shown. It keeps no
  // history.
  SetupWindow(QtToolkit& toolkit, FileDialog& dialog, FileSystem& files, QWidget* parent = nullptr);
  // The same, handing every version the session sees to `history`, which
  // the History window reads; `history` must outlive the window.
  SetupWindow(QtToolkit& toolkit, FileDialog& dialog, FileSystem& files, WindowHistory& history,
              QWidget* parent = nullptr);
  ~SetupWindow() override;

  // Brings the widgets up to date with what the core changed since the
  // last look. Runs after every notification, and before a message box
  // appears so that the window behind it is current.
  void ShowChanges();

  // Opens the setup named by the first argument after the program's name
  // (a relative path is taken from the current folder), as "&Open" opens a
  // chosen file. Without an argument it does nothing at all.
  void OpenFromCommandLine(const QStringList& arguments);

  // File > Open Recent lists and keeps its setups in `store` from now on
  // (the program's settings); until then in memory, so that a test never
  // touches the user's own list. `store` must outlive the window.
  void KeepRecentIn(RecentStore& store);

  // Where the window stands on its screen, in twips.
  void SetTopTwips(int twips);
  void SetLeftTwips(int twips);

  const Editor& Core() const { return session_.Core(); }
  const EditSession& Session() const { return session_; }
  const WindowState& State() const { return session_.Window(); }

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
  const WindowMenus& Menus() const { return menus_; }
  // The comments box's corner marks, made on first use.
  ChangeMarks& MemoMarks();
  // The "Differences" window, made on first use.
  DifferencesWindow& Differences();
  // The "History" window, made on first use; only in a window that keeps
  // history (History() is null otherwise).
  HistoryWindow* History();
  // File > Log a Run...'s dialog, made on first use: shown window-modal by
  // LogRun, it logs the run as it is accepted.
  LogRunDialog& RunDialog();
  // Prints the setup sheet of the boxes on `printer` (File > Print... once
  // its dialog has answered); false after telling the user why it could not.
  bool PrintSheet(QPrinter& printer);
  // Whether this system's print dialog offers to print to a PDF file, and
  // so has something to print to when no printer is installed; File >
  // Print... then asks whether to export the sheet instead. Tests set it to
  // take another system's way.
  static bool SystemPrintDialogPrintsToFile();
  void SetPrintDialogPrintsToFile(bool printsToFile) { printDialogPrintsToFile_ = printsToFile; }
  // The "Garage" window, made on first use.
  GarageWindow& Garage();
  // The field box context menu as it would open for box `field`, for tests;
  // the window shows it on a right click.
  QMenu* FieldMenu(int field);

  // The designed size of the area below the menu bar, in pixels.
  static QSize ClientSize();

 protected:
  // A drag of exactly one local file is welcome anywhere on the window;
  // dropping it opens the file, as "&Open" would.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The text boxes would keep the window's shortcuts and take a dropped
  // file as text; the window takes both.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window becoming active again runs WindowActivated, through the edit
  // session.
  void changeEvent(QEvent* event) override;
  // Closing the window is File > Exit: with changes not saved the session
  // asks first, and the window stays open unless the program ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window, after the members are made (setup_window.cpp).
  void Build();

  // Notifications and applying state (setup_window.cpp).

  // Runs one notification of the core and then shows what it changed. A
  // failure that escapes the core is reported ("Unexpected error: ...") and
  // the window carries on.
  void Notify(const std::function<void()>& handler);
  // Whether a widget's change signal comes from the user.
  bool Listening() const;
  // Writes the given parts of the window state to their widgets.
  void Apply(const WindowChanges& changes);
  // Renews the markers, tooltips, descriptions and differences of the boxes
  // whose text, colour or marks changed; the Differences window's list only
  // while it is shown.
  void ApplyMarks(const WindowChanges& changes, const MarkChanges& marks);
  // File > Differences: the window shown and raised, its list filled afresh
  // when edits went by while it was closed.
  void ShowDifferences();
  void InputEdited(const QString& text);
  void TrackEdited(const QString& text);
  void TrackPicked(int index);
  void MemoEdited();

  // Building the form (window_form.cpp).
  void BuildControls();
  void BuildWorkPanel(QWidget& client);

  // Menus and shortcuts (window_menus.cpp).
  void BuildMenus();
  // The Language menu (window_language.cpp).
  void BuildLanguageMenu();
  // Ctrl+Page Down and Ctrl+Page Up: the next or previous box, wrapping.
  void SelectNeighbour(int direction);
  void ShowFieldMenu(int field, const QPoint& globalPos);
  // File > Open Recent: its items made afresh from the list as it opens,
  // enabled while the list holds a setup, and entry `index` opened.
  void FillRecentMenu();
  void EnableRecentMenu();
  void OpenRecent(std::size_t index);
  // A key press that is one of the window's menu shortcuts, on its way to a
  // text box: left to the window (true), so that the box keeps nothing of it.
  // The edit box, the track box and the comments box keep their own paste.
  bool LeaveShortcutToWindow(const QObject* watched, QEvent& event) const;

  // Opening from outside (open_from_outside.cpp).

  // A drag or drop of one local file on a text box, taken by the window
  // (true) instead of the box.
  bool TakeDropFromBox(QEvent& event);
  // Opens a file named outside the open dialog: what "&Open" does after it.
  void OpenOutside(const QString& path);

  // The version history (window_versions.cpp).

  // History has turned off: the status bar tells why, once.
  void ShowHistoryOff(const QString& message);
  // "Try again" in the History window: a new recorder, and the status bar's
  // line goes.
  void TryHistoryAgain();
  // The History window lists the setup now open, after an open or a save.
  void FollowSetupInHistory();
  // File > Log a Run...: with changes not saved it asks whether to save
  // first, then asks for the run in its dialog.
  void LogRun();
  // The dialog accepted: the run is logged for the file's version.
  void LogAcceptedRun();

  // Sharing the setup (window_sharing.cpp): File > Import..., Export,
  // Print... and Edit > Copy as Text.
  void ImportSetup();
  void ExportSetup(const ExportFormat& format);
  void PrintSetup();
  void CopySetupAsText();
  // What the diary tells of the version the boxes hold, for the sheet and
  // the chat text: nothing without history or a run, or when the store
  // cannot say (the setup is shared without it).
  SharedRunInfo RunShown() const;
  // Edit > Copy Setup Code and Copy Setup Link: the boxes' code, or
  // "gridvane:" and it, on the clipboard.
  void CopySetupCode();
  void CopySetupLink();
  // Edit > Paste Setup of the clipboard's text, and of a text dropped on
  // the window: its code's setup into the boxes as one step to undo, or one
  // message and nothing changed.
  void PasteSetupFromClipboard();
  void PasteSetupText(const QString& text);

  // The platform, also for sharing and for the Garage window, which opens
  // setups, asks questions and reads folders of its own.
  QtToolkit& toolkit_;
  FileDialog& dialog_;
  FileSystem& files_;
  WindowHistory* history_ = nullptr;  // none in a window that keeps no history
  EditSession session_;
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
  WindowMenus menus_;
  MemoryRecentStore memoryRecent_;
  std::unique_ptr<RecentFiles> recent_ = std::make_unique<RecentFiles>(memoryRecent_);
  int fieldMenuIndex_ = -1;
  ChangeMarks* memoMarks_ = nullptr;
  DifferencesWindow* differences_ = nullptr;
  // Whether edits went by while the Differences window was closed, so that
  // its list no longer shows the boxes.
  bool differencesStale_ = false;
  HistoryWindow* historyWindow_ = nullptr;
  LogRunDialog* runDialog_ = nullptr;
  std::string runPath_;  // the setup file the open dialog logs for
  GarageWindow* garage_ = nullptr;
  // Whether the status bar has been made: the window grew by its height.
  bool statusShown_ = false;
  bool printDialogPrintsToFile_ = SystemPrintDialogPrintsToFile();
};

}  // namespace gridvane
