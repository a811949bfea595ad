#pragma once
// The "History" window: beside the main window, not modal, it lists the
// versions kept of the setup the main window has open, newest first (time,
// source, summary, label). A label is edited in place and kept in the
// store at once. "Compare" sets the chosen version beside the setup as
// "Compare With" does; "Restore" puts its values and comment into the
// boxes as one step to undo, writing nothing. While history is off the
// window says why and offers "Try again". A list that cannot be read, a
// label that cannot be kept, a version that cannot be read: one line says
// so, and nothing waits on the store longer than WindowHistory's wait.
//
// The diary: each version's best lap, how many runs and their notes, the
// fastest version marked; a click on "Best lap" sorts the fastest first,
// one on "Time" newest first again. The runs of the version selected are
// listed below, each edited in place or deleted; Undo (Ctrl+Z in this
// window) takes back the last such change, one step each.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/version_store.h"

#include "setupfile/setup_content.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace gridvane {

class WindowHistory;

class HistoryWindow final : public QWidget {
  Q_OBJECT

 public:
  // What the window asks of the main window.
  struct Commands {
    std::function<std::string()> setupPath;  // the setup whose versions it lists ("" for none)
    std::function<void(const SetupContent&)> restore;
    std::function<void(const SetupContent&, const std::string& name)> compare;
    std::function<void()> tryAgain;  // a new recorder
  };

  // The columns, left to right.
  enum Column { kTime, kSource, kSummary, kLabel, kBest, kRuns, kNotes, kColumns };
  // The columns of the selected version's runs.
  enum RunColumn { kRunLogged, kRunBest, kRunLaps, kRunNote, kRunColumns };

  HistoryWindow(WindowHistory& history, Commands commands, QWidget* parent);

  // Reads the list again, for the setup the main window has open now; the
  // version selected stays selected.
  void Reload();
  // The setup whose versions are listed.
  const std::string& ShownPath() const { return path_; }

  QTableWidget& Table() const { return *table_; }
  // The setup's path, or why none is listed.
  QLabel& FileLine() const { return *file_; }
  // Why history is off, and what went wrong last; empty when nothing did.
  QLabel& ProblemLine() const { return *problem_; }
  QPushButton& CompareButton() const { return *compare_; }
  QPushButton& RestoreButton() const { return *restore_; }
  QPushButton& TryAgainButton() const { return *tryAgain_; }
  QTableWidget& RunsTable() const { return *runs_; }
  QPushButton& DeleteRunButton() const { return *deleteRun_; }
  QPushButton& UndoButton() const { return *undo_; }
  // Whether the list is sorted by best lap, fastest first.
  bool SortedByBest() const { return byBest_; }
  // The id of the run listed in `row` of the runs.
  std::int64_t RunAt(int row) const;
  // Undo: the last change to a run taken back.
  void UndoRunChange();
  // The id of the version listed in `row`.
  std::int64_t VersionAt(int row) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A label typed in place goes to the store; one the store refuses is
  // put back as it was.
  void LabelEdited(QTableWidgetItem* item);
  void Restore();
  void Compare();
  void TryAgain();
  // The row of the version chosen; -1 for none.
  int SelectedRow() const;
  // The selected version's setup; nothing after saying why.
  std::optional<SetupContent> SelectedSetup(std::int64_t& id);
  // Renews the problem line and the buttons.
  void ShowState();
  // The runs of the version selected, from those last read.
  void FillRuns();
  // A best lap, laps or note typed in place goes to the store; one that
  // is none, or that the store refuses, is put back as it was.
  void RunEdited(QTableWidgetItem* item);
  void DeleteRun();
  // A header click: "Best lap" sorts the fastest first, "Time" newest first.
  void SortBy(int column);

  // A change to a run, as Undo takes it back.
  struct RunChange {
    bool deleted = false;  // else edited
    TrackRun before;
  };

  WindowHistory& history_;
  Commands commands_;
  std::string path_;
  QString lastProblem_;   // the last failure, until the next reload
  bool filling_ = false;  // the list is written, not edited
  bool stale_ = false;    // a reload waits for a label's edit to end
  int editors_ = 0;       // the label editors open

  QLabel* file_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* compare_ = nullptr;
  QPushButton* restore_ = nullptr;
  QPushButton* tryAgain_ = nullptr;
  QTableWidget* runs_ = nullptr;
  QPushButton* deleteRun_ = nullptr;
  QPushButton* undo_ = nullptr;
  std::vector<TrackRun> kept_;  // the runs of the setup's versions, newest first
  std::vector<RunChange> changes_;  // for Undo, the last on top
  bool byBest_ = false;
};

}  // namespace gridvane
