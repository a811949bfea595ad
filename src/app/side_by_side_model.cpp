#include "app/side_by_side_model.h"

#include <utility>

#include "app/app_messages.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "model/field_texts.h"
#include "validation/setup_comparison.h"
#include "garage/difference_bar.h"
#include "model/field_table.h"

namespace gridvane {
namespace {

// "-250 (-2.50)", or the value alone for an unscaled parameter.
QString ValueText(int field, std::int64_t value) {
  const std::string real = ShownRealValue(field, value);
  const QString stored = QString::number(value);
  return real.empty() ? stored : QStringLiteral("%1 (%2)").arg(stored, QtText(real));
}

// "+20 (+0.20)", or the difference alone for an unscaled parameter.
QString DifferenceWithReal(const ParameterComparison& comparison) {
  const std::string real = ShownRealDifference(comparison);
  const QString stored = QtText(DifferenceText(comparison));
  return real.empty() ? stored : QStringLiteral("%1 (%2)").arg(stored, QtText(real));
}

}  // namespace

QColor SideBySideModel::HigherColour() { return QColor(0xFF, 0xE0, 0xB2); }

QColor SideBySideModel::LowerColour() { return QColor(0xBB, 0xDE, 0xFB); }

QColor SideBySideModel::DifferentColour() { return QColor(0xFF, 0xF5, 0x9D); }

SideBySideModel::SideBySideModel(SideBySide grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(std::move(grid)), shown_(grid_.ShownRows(false)) {}

void SideBySideModel::SetDifferencesOnly(bool only) {
  if (only == differencesOnly_) return;
  beginResetModel();
  differencesOnly_ = only;
  shown_ = grid_.ShownRows(only);
  endResetModel();
}

int SideBySideModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int SideBySideModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.ColumnCount());
}

QVariant SideBySideModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const int field = FieldOfRow(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  return field == kCommentRow ? CommentData(column, role) : ParameterData(field, column, role);
}

QVariant SideBySideModel::CommentData(std::size_t column, int role) const {
  const SideBySideComment& comment = grid_.Comment();
  const QString text = QtText(comment.texts[column]);
  switch (role) {
    // One line in the grid; the whole comment in the tooltip.
    case Qt::DisplayRole: return text.section(u'\n', 0, 0);
    case Qt::ToolTipRole: return text;
    case Qt::BackgroundRole:
      if (comment.differsFromReference[column]) return DifferentColour();
      break;
    default: break;
  }
  return {};
}

QVariant SideBySideModel::ParameterData(int field, std::size_t column, int role) const {
  const ParameterComparison& value = grid_.Parameters()[static_cast<std::size_t>(field)].columns[column];
  const bool differs = column > 0 && value.difference != 0;
  switch (role) {
    case Qt::DisplayRole: {
      const QString shown = ValueText(field, value.otherValue);
      return differs ? QStringLiteral("%1  %2").arg(shown, QtText(DifferenceText(value))) : shown;
    }
    case Qt::ToolTipRole:
      if (!differs) break;
      return AppText(kSideBySideAgainst).arg(DifferenceWithReal(value), QtPath(grid_.Names().front()));
    case Qt::BackgroundRole:
      if (differs) return value.difference > 0 ? HigherColour() : LowerColour();
      break;
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    case kBarRole:
      if (differs) return DifferenceBar(field, value.difference);
      break;
    default: break;
  }
  return {};
}

QVariant SideBySideModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Horizontal) {
    if (section >= columnCount()) return {};
    return QtPath(grid_.Names()[static_cast<std::size_t>(section)]);
  }
  if (section >= rowCount()) return {};
  const int field = FieldOfRow(section);
  if (field == kCommentRow) return AppText(kSideBySideCommentRow);
  return QtText(FieldNameText(field));
}

}  // namespace gridvane
