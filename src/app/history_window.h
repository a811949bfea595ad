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

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
  enum Column { kTime, kSource, kSummary, kLabel, kColumns };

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
};

}  // namespace gridvane
