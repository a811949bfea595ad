#pragma once
// The Garage window's rows: a table over the garage's own rows (the
// GarageBrowser's, in path order), not a copy of them. It observes the
// garage: each step of a scan reaches the views as it is taken, inside its
// own beginRemoveRows or beginInsertRows pair (or as dataChanged), so that a
// view keeps its selection and repaints only what moved. Beside the row's own columns: how many versions of the setup the
// version store keeps, its latest label and its best lap, and a column for
// each parameter, which the window shows on request.

#include <QAbstractTableModel>
#include <cstddef>
#include <optional>

#include "garage/garage.h"
#include "garage/garage_browser.h"
#include "garage/row_order.h"
#include "garage/row_versions.h"

namespace gridvane {

class GarageTableModel final : public QAbstractTableModel, public GarageRowsObserver {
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
    kBestLap,     // the store's best run of any version of the setup
    kFirstField,  // the parameters' columns, by field index
    kColumns = kFirstField + kFieldCount
  };
  // The verdict's counts, for drawing each in its colour: -1 for a row that
  // could not be read.
  static constexpr int kRedRole = Qt::UserRole;
  static constexpr int kDarkGreyRole = Qt::UserRole + 1;

  GarageTableModel(const GarageBrowser& browser, QObject* parent);

  // The garage's row that model row `row` shows; null for none.
  const GarageRow* RowAt(int row) const;
  // The core's column that a model column sorts by: the verdict by its red
  // fields, a parameter's column by its field. The versions, the label and
  // the best lap are no row's: ties between them fall to the path
  // (GarageSortProxy).
  static SortColumn SortColumnOf(int column);
  static int FieldColumn(int field) { return kFirstField + field; }

  // The versions kept of each row's setup, by its file (GarageRow::file);
  // nothing while history is off, when their columns are blank. A row not
  // among them is blank until the next count.
  void SetVersions(std::optional<VersionsByFile> versions);
  // The versions of the row's setup, if counted.
  const RowVersions* VersionsOf(const GarageRow& row) const;

  // The garage's steps (GarageRowsObserver), each told to the views.
  void RemovingRows(std::size_t first, std::size_t last) override;
  void RowsRemoved() override { endRemoveRows(); }
  void InsertingRows(std::size_t first, std::size_t last) override;
  void RowsInserted() override { endInsertRows(); }
  void RowsChanged(std::size_t first, std::size_t last) override;
  void Resetting() override { beginResetModel(); }
  void WasReset() override { endResetModel(); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QVariant Display(const GarageRow& row, int column) const;
  QVariant ToolTip(const GarageRow& row, int column) const;

  const GarageBrowser& browser_;
  std::optional<VersionsByFile> versions_;
};

}  // namespace gridvane
