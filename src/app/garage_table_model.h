#pragma once
// The Garage window's rows: a table over the garage's own rows (the
// GarageBrowser's, in path order), not a copy of them. A rescan's changes
// reach the views row by row (beginRemoveRows, beginInsertRows,
// dataChanged), so that a view keeps its selection and repaints only what
// moved. Beside the row's own columns: how many versions of the setup the
// version store keeps and its latest label, and a column for each
// parameter, which the window shows on request.

#include <QAbstractTableModel>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "garage/garage_browser.h"
#include "garage/rescan_changes.h"
#include "garage/row_order.h"
#include "history/version_store.h"

namespace gridvane {

class GarageTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kTrack,
    kFile,
    kNameField,
    kComment,
    kModified,
    kVerdict,
    kVersions,
    kLabel,
    kFirstField,  // the parameters' columns, by field index
    kColumns = kFirstField + kFieldCount
  };
  // The verdict's counts, for drawing each in its colour: -1 for a row that
  // could not be read.
  static constexpr int kRedRole = Qt::UserRole;
  static constexpr int kDarkGreyRole = Qt::UserRole + 1;

  GarageTableModel(const GarageBrowser& browser, QObject* parent);

  // The garage's row that model row `row` shows; null while an update tells
  // the views of a row that is gone.
  const GarageRow* RowAt(int row) const;
  // The core's column that a model column sorts by: the verdict by its red
  // fields, a parameter's column by its field. The versions and the label
  // are no row's: ties between them fall to the path (GarageSortProxy).
  static SortColumn SortColumnOf(int column);
  static int FieldColumn(int field) { return kFirstField + field; }

  // The versions kept of each row's setup, by its file (GarageRow::file);
  // nothing while history is off, when both columns are blank. A row not
  // among them is blank until the next count.
  using VersionsByFile = std::unordered_map<std::string, PathVersions>;
  void SetVersions(std::optional<VersionsByFile> versions);
  // The versions of the row's setup, if counted.
  const PathVersions* VersionsOf(const GarageRow& row) const;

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
  // Tells the views of the rows `changes` removed and added, the views
  // knowing `before` rows.
  void TellRowsMoved(std::size_t before, const RescanChanges& changes);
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
  std::optional<VersionsByFile> versions_;
};

}  // namespace gridvane
