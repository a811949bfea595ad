#include "app/garage_sort_proxy.h"

#include "app/garage_table_model.h"
#include "garage/row_order.h"

namespace gridvane {

GarageSortProxy::GarageSortProxy(const GarageBrowser& browser, GarageTableModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), browser_(browser), model_(model) {
  setSourceModel(&model);
  setDynamicSortFilter(true);
}

bool GarageSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const GarageRow* a = model_.RowAt(left.row());
  const GarageRow* b = model_.RowAt(right.row());
  if (!a || !b) return a != nullptr;
  const SortColumn column = GarageTableModel::SortColumnOf(left.column());
  // Sorting descending, Qt puts x before y when lessThan(y, x) holds: here,
  // when the core puts x first in its descending order.
  if (sortOrder() == Qt::DescendingOrder) return RowBefore(*b, *a, column, true);
  return RowBefore(*a, *b, column, false);
}

bool GarageSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  const GarageRow* row = model_.RowAt(sourceRow);
  return row && RowShown(*row, browser_.Filter());
}

}  // namespace gridvane
