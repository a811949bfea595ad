#include "app/garage_table_model.h"

#include <QDateTime>
#include <QLocale>
#include <limits>
#include <utility>

#include "app/app_messages.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "garage/garage_row_text.h"
#include "garage/track_key_hint.h"

namespace gridvane {
namespace {

constexpr std::size_t kGone = std::numeric_limits<std::size_t>::max();

// The runs of consecutive positions in an ascending list, each as its first
// and last position.
std::vector<std::pair<std::size_t, std::size_t>> Runs(const std::vector<std::size_t>& positions) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (const std::size_t k : positions) {
    if (!runs.empty() && runs.back().second + 1 == k) {
      runs.back().second = k;
    } else {
      runs.emplace_back(k, k);
    }
  }
  return runs;
}

}  // namespace

GarageTableModel::GarageTableModel(const GarageBrowser& browser, QObject* parent)
    : QAbstractTableModel(parent), browser_(browser), known_(static_cast<int>(browser.Rows().size())) {}

const GarageRow* GarageTableModel::RowAt(int row) const {
  const auto k = static_cast<std::size_t>(row);
  if (!replaying_) return k < browser_.Rows().size() ? &browser_.Rows()[k] : nullptr;
  if (k >= replay_.size() || replay_[k] == kGone) return nullptr;
  return &browser_.Rows()[replay_[k]];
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
  if (known_ > 0) emit dataChanged(index(0, kVersions), index(known_ - 1, kLabel));
}

const PathVersions* GarageTableModel::VersionsOf(const GarageRow& row) const {
  if (!versions_) return nullptr;
  const auto found = versions_->find(row.file);
  return found == versions_->end() ? nullptr : &found->second;
}

void GarageTableModel::Update(const std::function<RescanChanges()>& change) {
  const auto before = static_cast<std::size_t>(known_);
  const RescanChanges changes = change();
  // Without a row added or removed the views know every row where it
  // stands: nothing to replay over all of them.
  if (!changes.removed.empty() || !changes.added.empty()) TellRowsMoved(before, changes);
  known_ = static_cast<int>(browser_.Rows().size());

  for (const auto& [first, last] : Runs(changes.changed)) {
    emit dataChanged(index(static_cast<int>(first), 0), index(static_cast<int>(last), kColumns - 1));
  }
}

void GarageTableModel::TellRowsMoved(std::size_t before, const RescanChanges& changes) {
  // Where each row the views know now stands: a row kept or read again
  // takes the next place no added row took.
  replaying_ = true;
  replay_.assign(before, kGone);
  auto removed = changes.removed.begin();
  auto added = changes.added.begin();
  std::size_t now = 0;
  for (std::size_t k = 0; k < before; ++k) {
    if (removed != changes.removed.end() && *removed == k) {
      ++removed;
      continue;
    }
    while (added != changes.added.end() && *added == now) {
      ++added;
      ++now;
    }
    replay_[k] = now++;
  }

  const auto removedRuns = Runs(changes.removed);
  for (auto run = removedRuns.rbegin(); run != removedRuns.rend(); ++run) {
    beginRemoveRows(QModelIndex(), static_cast<int>(run->first), static_cast<int>(run->second));
    replay_.erase(replay_.begin() + static_cast<std::ptrdiff_t>(run->first),
                  replay_.begin() + static_cast<std::ptrdiff_t>(run->second + 1));
    known_ = static_cast<int>(replay_.size());
    endRemoveRows();
  }
  // Inserted the first first: every place before a run then holds its row
  // as it is now.
  for (const auto& [first, last] : Runs(changes.added)) {
    beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
    for (std::size_t k = first; k <= last; ++k) replay_.insert(replay_.begin() + static_cast<std::ptrdiff_t>(k), k);
    known_ = static_cast<int>(replay_.size());
    endInsertRows();
  }
  replaying_ = false;
  replay_.clear();
}

void GarageTableModel::Reset(const std::function<void()>& change) {
  beginResetModel();
  change();
  known_ = static_cast<int>(browser_.Rows().size());
  endResetModel();
}

int GarageTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : known_; }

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
    case kTrack: return row.track == 0 ? QString::fromLatin1(kGarageNoTrack) : QtText(kCatalogue.TrackName(row.track));
    case kFile: return QtPath(row.file);
    case kNameField: return QtText(row.nameField);
    case kComment: return QtText(row.comment);
    case kModified: {
      const QDateTime modified = QDateTime::fromMSecsSinceEpoch(row.modified / 1'000'000);
      return QLocale().toString(modified, QLocale::ShortFormat);
    }
    case kVerdict: return QtText(VerdictText(row));
    case kVersions: {
      const PathVersions* versions = VersionsOf(row);
      return versions ? QVariant(versions->count) : QVariant();
    }
    case kLabel: {
      const PathVersions* versions = VersionsOf(row);
      return versions ? QVariant(QtText(versions->label)) : QVariant();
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
    case kFile: return QtPath(browser_.Held().FullPathOf(row));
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
      kGarageModifiedColumn, kGarageVerdictColumn, kGarageVersionsColumn,  kGarageLabelColumn};
  if (section < 0 || section >= kColumns) return {};
  if (section >= kFirstField) return QtText(kFieldRows[static_cast<std::size_t>(section - kFirstField)].name);
  return QString::fromLatin1(kHeaders[section]);
}

}  // namespace gridvane
