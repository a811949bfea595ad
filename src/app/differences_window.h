#pragma once
// The "Differences" window: beside the main window, not modal, it lists
// every parameter whose box differs from the compared setup, sortable by
// any column, and whether the comments differ. A new comparison fills and
// sorts the list; an edit renews its parameter's row alone, where it stands.

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>

#include "app/differences_model.h"

class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace gridvane {

struct ParameterComparison;
struct SetupComparison;

class DifferencesWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit DifferencesWindow(QWidget* parent);

  // A newly compared setup: its path above the list, every parameter that
  // differs, sorted by the column the user chose, and the comments' line;
  // the columns fit their texts and the window is widened to show them all.
  void ShowComparison(const QString& path, const SetupComparison& comparison);
  // One parameter after an edit: its row comes, goes or changes where it
  // stands. The list is sorted again only by a click on a column header or
  // a new comparison, so that typing does not move rows about.
  void Renew(const ParameterComparison& parameter);
  void RenewComments(bool differ);

  // The list as shown, sorted by the column the user chose.
  QTableView& Table() const { return *table_; }
  DifferencesModel& Model() const { return *model_; }
  QLabel& Comments() const { return *comments_; }
  // How many parameters the list shows.
  int ShownRows() const;

 private:
  // Widens each column that the texts of the model's row `row` overflow.
  void WidenColumnsFor(int row);
  // Widens the window until every column shows without a horizontal scroll bar.
  void WidenToColumns();

  QLabel* file_ = nullptr;
  DifferencesModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* comments_ = nullptr;
  // Each column's cell widths measured so far, by text: typing goes back
  // and forth between a few texts, and measuring one lays it out anew.
  std::array<QHash<QString, int>, DifferencesModel::kColumns> measured_;
};

}  // namespace gridvane
