#pragma once
// File > Log a Run...: a small dialog that asks for the best lap, the laps
// driven and a note, opening with the time field ready for typing. A time
// or lap count that is none is refused with the reason beside its field,
// and the dialog stays open; OK gives the run as the core reads it.

#include <QDialog>

#include "history/version_store.h"

class QLabel;
class QLineEdit;

namespace gridvane {

class LogRunDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit LogRunDialog(QWidget* parent);

  // What was entered, once accepted.
  const RunEntry& Entry() const { return entry_; }

  QLineEdit& TimeField() const { return *time_; }
  QLineEdit& LapsField() const { return *laps_; }
  QLineEdit& NoteField() const { return *note_; }
  // The reason beside the time field, or the laps field; hidden when none.
  QLabel& TimeProblem() const { return *timeProblem_; }
  QLabel& LapsProblem() const { return *lapsProblem_; }

  // Empties the fields for the next run, the time field focused.
  void Clear();

 public slots:
  // OK: accepted only when the time and the laps read.
  void accept() override;

 private:
  RunEntry entry_;
  QLineEdit* time_ = nullptr;
  QLineEdit* laps_ = nullptr;
  QLineEdit* note_ = nullptr;
  QLabel* timeProblem_ = nullptr;
  QLabel* lapsProblem_ = nullptr;
};

}  // namespace gridvane
