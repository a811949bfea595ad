#pragma once
// "Compare Side by Side": 2 to 8 setups of the garage in a grid, one column
// each, the first the reference; each value above or below the reference's
// coloured so, with a bar as long as the difference is against the
// parameter's range, a "Differences only" switch, and "Copy as CSV" for a
// spreadsheet. Not modal; the grid stays as it was when it was made.

#include <QWidget>

#include "garage/side_by_side.h"

class QCheckBox;
class QPushButton;
class QTableView;

namespace gridvane {

class SideBySideModel;

class SideBySideWindow final : public QWidget {
  Q_OBJECT

 public:
  SideBySideWindow(SideBySide grid, QWidget* parent);

  QTableView& Table() const { return *table_; }
  SideBySideModel& Model() const { return *model_; }
  QCheckBox& DifferencesOnly() const { return *differencesOnly_; }
  // Puts the grid as shown (every row, or the differences only) on the
  // clipboard as CSV.
  void CopyAsCsv() const;

 private:
  void FitColumns();

  SideBySideModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QCheckBox* differencesOnly_ = nullptr;
  QPushButton* copy_ = nullptr;
};

}  // namespace gridvane
