#include "app/garage_table_model.h"

#include <QDateTime>
#include <QLocale>
#include <utility>

#include "app/app_messages.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "garage/garage_row_text.h"
#include "garage/track_key_hint.h"
#include "history/lap_time.h"
#include "language/catalogues.h"
#include "model/field_texts.h"

namespace gridvane {
namespace {

int Row(std::size_t k) { return static_cast<int>(k); }

}  // namespace

GarageTableModel::GarageTableModel(const GarageBrowser& browser, QObject* parent)
    : QAbstractTableModel(parent), browser_(browser) {}

const GarageRow* GarageTableModel::RowAt(int row) const {
  const auto k = static_cast<std::size_t>(row);
  return row >= 0 && k < browser_.Rows().size() ? &browser_.Rows()[k] : nullptr;
}

SortColumn GarageTableModel::SortColumnOf(int column) {
  switch (column) {
    case kTrack: return {RowColumn::Track};
    case kNameField: return {RowColumn::NameField};
    case kComment: return {RowColumn::Comment};
    case kModified: return {RowColumn::Modified};
    case kVerdict: return {RowColumn::Red};
    default: break;
  }
  if (column >= kFirstField && column < kColumns) return {RowColumn::Field, column - kFirstField};
  return {RowColumn::File};
}

void GarageTableModel::SetVersions(std::optional<VersionsByFile> versions) {
  // With history off every scan ends here with nothing to show: telling the
  // views would have the proxy filter every row again for no change.
  const bool blankBefore = !versions_;
  versions_ = std::move(versions);
  if (blankBefore && !versions_) return;
  if (const int rows = rowCount(); rows > 0) emit dataChanged(index(0, kVersions), index(rows - 1, kBestLap));
}

const RowVersions* GarageTableModel::VersionsOf(const GarageRow& row) const {
  if (!versions_) return nullptr;
  const auto found = versions_->find(row.file);
  return found == versions_->end() ? nullptr : &found->second;
}

void GarageTableModel::RemovingRows(std::size_t first, std::size_t last) {
  beginRemoveRows(QModelIndex(), Row(first), Row(last));
}

void GarageTableModel::InsertingRows(std::size_t first, std::size_t last) {
  beginInsertRows(QModelIndex(), Row(first), Row(last));
}

void GarageTableModel::RowsChanged(std::size_t first, std::size_t last) {
  emit dataChanged(index(Row(first), 0), index(Row(last), kColumns - 1));
}

int GarageTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(browser_.Rows().size());
}

int GarageTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant GarageTableModel::data(const QModelIndex& index, int role) const {
  const GarageRow* row = index.isValid() ? RowAt(index.row()) : nullptr;
  if (!row) return {};
  switch (role) {
    case Qt::DisplayRole: return Display(*row, index.column());
    case Qt::ToolTipRole: return ToolTip(*row, index.column());
    case kRedRole: return row->error ? -1 : row->red;
    case kDarkGreyRole: return row->error ? -1 : row->darkGrey;
    default: break;
  }
  return {};
}

QVariant GarageTableModel::Display(const GarageRow& row, int column) const {
  switch (column) {
    case kTrack: return row.track == 0 ? AppText(kGarageNoTrack) : QtText(kCatalogue.TrackName(row.track));
    case kFile: return QtPath(row.file);
    case kNameField: return QtText(row.nameField);
    case kComment: return QtText(row.comment);
    case kModified: {
      const QDateTime modified = QDateTime::fromMSecsSinceEpoch(row.modified / 1'000'000);
      // The date as the language Gridvane speaks writes it, not the system's.
      const QString language = LanguageInUse();
      return (language.isEmpty() ? QLocale() : QLocale(language)).toString(modified, QLocale::ShortFormat);
    }
    case kVerdict: return QtText(VerdictText(row));
    case kVersions: {
      const RowVersions* versions = VersionsOf(row);
      return versions ? QVariant(versions->count) : QVariant();
    }
    case kLabel: {
      const RowVersions* versions = VersionsOf(row);
      return versions ? QVariant(QtText(versions->label)) : QVariant();
    }
    case kBestLap: {
      // Blank for a setup without runs, as for one not counted.
      const RowVersions* versions = VersionsOf(row);
      return versions && versions->bestMs > 0 ? QVariant(QtText(ShownLapTime(versions->bestMs))) : QVariant();
    }
    default: break;
  }
  // A row that could not be read has no values to show.
  if (column >= kFirstField && column < kColumns && !row.error) {
    return QString::number(static_cast<qint64>(row.values[static_cast<std::size_t>(column - kFirstField)]));
  }
  return {};
}

QVariant GarageTableModel::ToolTip(const GarageRow& row, int column) const {
  switch (column) {
    case kTrack:
      // Why no track: the path holds no track's key, and which keys there are.
      if (row.track == 0) return QtText(NoTrackHint()).trimmed();
      break;
    case kFile: return QtPath(browser_.FullPathOf(row));
    case kComment: return QtText(row.wholeComment);
    case kVerdict: return QtText(VerdictText(row));
    default: break;
  }
  return {};
}

QVariant GarageTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static constexpr const char* kHeaders[kFirstField] = {
      kGarageTrackColumn,    kGarageFileColumn,    kGarageNameFieldColumn, kGarageCommentColumn,
      kGarageModifiedColumn, kGarageVerdictColumn, kGarageVersionsColumn,  kGarageLabelColumn,
      kGarageBestLapColumn};
  if (section < 0 || section >= kColumns) return {};
  if (section >= kFirstField) return QtText(FieldNameText(section - kFirstField));
  return AppText(kHeaders[section]);
}

}  // namespace gridvane
