#include "app/garage_sort_proxy.h"

#include <cstdint>
#include <string>

#include "app/garage_table_model.h"
#include "garage/row_order.h"

namespace gridvane {

GarageSortProxy::GarageSortProxy(const GarageBrowser& browser, GarageTableModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), browser_(browser), model_(model) {
  setSourceModel(&model);
  setDynamicSortFilter(true);
}

void GarageSortProxy::SetFilling(bool filling) {
  // Sorted by path, the rows come in that order already and a batch lands
  // in a run or two: held, they would only be sorted all over again.
  const bool held = filling && sortColumn() != GarageTableModel::kFile;
  // Turning the dynamic sort on sorts every row, even when it was on.
  if (held == !dynamicSortFilter()) return;
  setDynamicSortFilter(!held);
}

bool GarageSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const GarageRow* a = model_.RowAt(left.row());
  const GarageRow* b = model_.RowAt(right.row());
  if (!a || !b) return a != nullptr;
  const int sorted = left.column();
  if (sorted == GarageTableModel::kBestLap) {
    // Fastest first ascending, slowest first descending; a setup without a
    // run (or not counted) after those with one whichever the direction.
    const RowVersions* x = model_.VersionsOf(*a);
    const RowVersions* y = model_.VersionsOf(*b);
    const std::int64_t bestX = x ? x->bestMs : 0;
    const std::int64_t bestY = y ? y->bestMs : 0;
    if (bestX != bestY) {
      if (bestX == 0 || bestY == 0) return (bestX != 0) != (sortOrder() == Qt::DescendingOrder);
      return bestX < bestY;
    }
  }
  if (sorted == GarageTableModel::kVersions || sorted == GarageTableModel::kLabel) {
    // The store's answers, not the row's: a row not counted comes first
    // ascending, as no versions would; equal answers fall to the path.
    const RowVersions* x = model_.VersionsOf(*a);
    const RowVersions* y = model_.VersionsOf(*b);
    if (sorted == GarageTableModel::kVersions) {
      const int countX = x ? x->count : -1;
      const int countY = y ? y->count : -1;
      if (countX != countY) return countX < countY;
    } else {
      const std::string none;
      const std::string& labelX = x ? x->label : none;
      const std::string& labelY = y ? y->label : none;
      if (labelX != labelY) return labelX < labelY;
    }
  }
  const SortColumn column = GarageTableModel::SortColumnOf(sorted);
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
