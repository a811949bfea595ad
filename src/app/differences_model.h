#pragma once
// The rows of the "Differences" window: one per parameter whose box differs
// from the compared setup, in the order of the window's boxes, with both
// values and the difference (other minus this). Each cell also holds its
// number under kSortRole, so that a view sorts -20 before +5.

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

#include "validation/setup_comparison.h"
#include "model/field_table.h"

namespace gridvane {

class DifferencesModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kParameter, kThis, kOther, kDifference, kRealDifference, kColumns };
  // A parameter sorts by its place in the window, the other columns by value.
  static constexpr int kSortRole = Qt::UserRole;

  explicit DifferencesModel(QObject* parent);

  // Every differing parameter of a newly compared setup, in one reset.
  void Show(const SetupComparison& comparison);
  // One parameter after an edit: its row comes when it differs, goes when it
  // no longer does, and otherwise changes in place (dataChanged for that row
  // alone), or not at all when its values are the same. Returns whether the
  // list changed.
  bool Renew(const ParameterComparison& parameter);
  // The field a row shows, and the row that shows a field (-1 for none).
  int FieldOfRow(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  int RowOfField(int field) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  // The row `field` has or would have: how many shown fields come before it.
  int RowOf(int field) const;

  std::array<std::optional<ParameterComparison>, kFieldCount> fields_;
  std::vector<int> rows_;  // the shown fields, ascending
};

}  // namespace gridvane
