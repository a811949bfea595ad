#pragma once
// The rows of the "Differences" window: one per parameter whose box differs
// from the compared setup, in the order of the window's boxes, with both
// values and the difference (other minus this). Each cell also holds its
// number under kSortRole, so that a view sorts -20 before +5.

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

#include "editor/setup_comparison.h"
#include "model/field_table.h"

namespace gridvane {

class DifferencesModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kParameter, kThis, kOther, kDifference, kRealDifference, kColumns };
  // A parameter sorts by its place in the window, the other columns by value.
  static constexpr int kSortRole = Qt::UserRole;

  explicit DifferencesModel(QObject* parent);

  // Shows `comparison` in its field's row, or removes the row when null.
  void Renew(int field, const ParameterComparison* comparison);
  // The field a row shows.
  int FieldOfRow(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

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
