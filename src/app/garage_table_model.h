#pragma once
// The Garage window's rows: a table over the garage's own rows (the
// GarageBrowser's, in path order), not a copy of them. A rescan's changes
// reach the views row by row (beginRemoveRows, beginInsertRows,
// dataChanged), so that a view keeps its selection and repaints only what
// moved.

#include <QAbstractTableModel>
#include <cstddef>
#include <functional>
#include <vector>

#include "garage/garage_browser.h"
#include "garage/rescan_changes.h"
#include "garage/row_order.h"

namespace gridvane {

class GarageTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kTrack, kFile, kNameField, kComment, kModified, kVerdict, kColumns };
  // The verdict's counts, for drawing each in its colour: -1 for a row that
  // could not be read.
  static constexpr int kRedRole = Qt::UserRole;
  static constexpr int kDarkGreyRole = Qt::UserRole + 1;

  GarageTableModel(const GarageBrowser& browser, QObject* parent);

  // The garage's row that model row `row` shows; null while an update tells
  // the views of a row that is gone.
  const GarageRow* RowAt(int row) const;
  // The core's column that a model column sorts by: the verdict by its red
  // fields.
  static SortColumn SortColumnOf(int column);

  // `change` changes the garage's rows (Garage::Take, a rescan) and returns
  // what it changed; the views are then told, the removed rows first, the
  // last first, then the added ones, then the rows read again.
  void Update(const std::function<RescanChanges()>& change);
  // `change` replaces every row (a new folder): one reset around it.
  void Reset(const std::function<void()>& change);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QVariant Display(const GarageRow& row, int column) const;
  QVariant ToolTip(const GarageRow& row, int column) const;

  const GarageBrowser& browser_;
  // The rows the views know. At rest, model row k is the garage's row k.
  int known_ = 0;
  // While an update is told, the garage's row that each row the views know
  // stands for (kGone for one removed): the garage has already changed, the
  // views learn it step by step, and every step must show them the rows
  // they expect.
  bool replaying_ = false;
  std::vector<std::size_t> replay_;
};

}  // namespace gridvane
