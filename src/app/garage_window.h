#pragma once
// The Garage window (File ▸ Garage...): every setup of a folder tree in one
// list, beside the main window and not modal. The folder is chosen once and
// remembered, with the sort and the window's place, across runs. The rows
// are read on a worker thread and appear as they come, with a progress bar
// and a Cancel button; the folder is watched, and a change read again and
// shown in place, the selection kept. A track list and a search box choose
// the rows shown. A double-click (or Enter) opens a setup in the main
// window as "&Open" would; 2 to 8 rows can be set side by side, and one
// copied to other tracks' folders. The header's context menu adds a column
// for any parameter. With history on, each row shows how many versions of
// its setup are kept and the latest label, and a setup whose content a
// rescan finds changed is kept as a version ("garage").
//
// The garage itself, its order and filter, its scans (GarageIntake), and
// every question and message are the garage core's (GarageBrowser); this
// window shows them, and carries a scan's reports from its worker thread.

#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/garage_table_model.h"
#include "editor/platform.h"
#include "garage/garage_browser.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSettings;
class QProgressBar;
class QPushButton;
class QTableView;

namespace gridvane {

class GarageScanner;
struct ReadBatch;
class GarageSortProxy;
class WatchedPaths;
class WindowHistory;

class GarageWindow final : public QWidget {
  Q_OBJECT

 public:
  // What opening a row does: the main window runs GarageBrowser::Open on
  // its edit session, as a notification of its own.
  using OpenRow = std::function<void(const GarageBrowser& browser, std::size_t row)>;

  // `history`: the main window's, which the garage's versions are handed
  // to and counted from; none keeps no history (both columns blank). It
  // must outlive the window.
  GarageWindow(Toolkit& toolkit, FileDialog& dialog, FileSystem& files, OpenRow open, QWidget* parent,
               WindowHistory* history = nullptr);
  ~GarageWindow() override;

  // File ▸ Garage...: shows the window over the folder it has, or the one
  // remembered; when there is none (or it is gone), asks for one first, and
  // shows nothing when that is cancelled.
  void ShowGarage();
  // Asks for a folder (a folder request, starting at the present one) and
  // reads it; false when cancelled.
  bool ChooseFolder();
  // Reads the setups of `folder` (the system's bytes) and remembers it.
  void OpenFolder(const std::string& folder);
  // Reads again what changed in the folder; after the scan running, if any.
  void Rescan();
  // Stops reading; the rows read so far stay.
  void CancelScan();
  bool Scanning() const { return browser_.Intake().Running() != 0; }

  // What the buttons and a double-click do.
  void OpenShownRow(int shownRow);
  void CompareSelected();
  void CopySelected();
  // The rows selected, as positions in Browser().Rows(), top to bottom.
  std::vector<std::size_t> SelectedRows() const;

  // A parameter's column (by field index) shown or hidden, as its item in
  // the header's context menu does; remembered with the window. Which are
  // shown is the browser's (GarageBrowser::ShownFields).
  void ShowField(int field, bool shown);
  // Counts the versions of every row again, off the GUI thread; the
  // columns follow when the answer comes (VersionsCounted).
  void CountVersions();
  // Versions were written: counts them now when the window is in sight (or
  // kept versions of its own while hidden), else once it is shown again.
  void CountVersionsInSight();

  // The parts, for the menu and for tests.
  const GarageBrowser& Browser() const { return browser_; }
  GarageTableModel& Model() const { return *model_; }
  GarageSortProxy& Shown() const { return *shown_; }
  QTableView& Table() const { return *table_; }
  QComboBox& TrackList() const { return *tracks_; }
  QLineEdit& Search() const { return *search_; }
  QLabel& Status() const { return *status_; }
  QProgressBar& Progress() const { return *progress_; }
  QPushButton& CompareButton() const { return *compare_; }
  QPushButton& CopyButton() const { return *copy_; }
  // The header's context menu: a checkable item for each parameter.
  QMenu& FieldsMenu() const { return *fieldsMenu_; }
  // Gathers the watcher's signals: each restarts it, and its timeout rescans.
  QTimer& RescanTimer() { return rescanTimer_; }
  const WatchedPaths& Watched() const { return *watcher_; }

 signals:
  // A scan ended: complete, cancelled or failed.
  void ScanEnded();
  // The versions columns show the latest count (blank with history off).
  void VersionsCounted();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildControls();
  void RestoreSettings();
  // The width the window opens at before it has one of its own.
  int DefaultWidth() const;
  // Starts a scan of the folder against the rows as they are, or, while
  // one runs, one more after it. The first scan of a folder opened tells
  // its failure in a message box, any other in the status line.
  void StartScan();
  // `listing`: the scanner's Listing, moved out here.
  void OnListed(quint64 scan, const std::shared_ptr<ScanListing>& listing, qsizetype toRead);
  // `batch`: the scanner's RowBatch, moved out here.
  void OnRead(quint64 scan, const std::shared_ptr<ReadBatch>& batch, qsizetype done);
  void OnFinished(quint64 scan, bool complete);
  void OnFailed(quint64 scan, const QString& description);
  void OnCounted(quint64 count, const std::optional<VersionsByFile>& versions);
  // Hands the history the setups a scan saw change, with the bytes read.
  void Keep(std::vector<KeptVersion> versions);
  bool HistoryOn() const;
  // `complete`: every file of the listing was read and taken.
  void EndScan(bool complete);
  // Every folder the scan's listing searched, the tree's own first.
  QStringList ListedFolders() const;
  // Watches the folders of the listing on its way and its first files.
  void WatchListing();
  // Watches the folders of the last listing and the rows' files.
  void Watch();
  // Watches `paths` from now on, letting go of the rest.
  void WatchPaths(QStringList paths);
  // Watches nothing.
  void Unwatch();
  void FilterChanged();
  void SelectionChanged();
  void ShowStatus();
  // Runs a user's action; a failure that escapes it is told, and the
  // window carries on.
  void Guarded(const std::function<void()>& action);

  Toolkit& toolkit_;
  FileDialog& dialog_;
  OpenRow open_;
  GarageBrowser browser_;
  WindowHistory* history_ = nullptr;
  // One for the window's life, so that every key is read and written alike.
  std::unique_ptr<QSettings> settings_;

  GarageTableModel* model_ = nullptr;
  GarageSortProxy* shown_ = nullptr;
  QTableView* table_ = nullptr;
  QComboBox* tracks_ = nullptr;
  QLineEdit* search_ = nullptr;
  QPushButton* folder_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* compare_ = nullptr;
  QPushButton* copy_ = nullptr;
  QMenu* fieldsMenu_ = nullptr;

  WatchedPaths* watcher_ = nullptr;
  QStringList watched_;  // the paths Watch() last wanted watched
  QTimer rescanTimer_;
  QThread thread_;
  GarageScanner* scanner_ = nullptr;  // lives on thread_

  quint64 count_ = 0;            // the latest count of versions asked for
  bool countWanted_ = false;     // versions written while out of sight
  bool keptOutOfSight_ = false;  // versions handed the history while hidden
};

}  // namespace gridvane
