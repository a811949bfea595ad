#include "app/differences_model.h"

#include <algorithm>
#include <string>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "common/translation.h"
#include "model/field_texts.h"

namespace gridvane {
namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

DifferencesModel::DifferencesModel(QObject* parent) : QAbstractTableModel(parent) {}

int DifferencesModel::RowOf(int field) const {
  return static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), field) - rows_.begin());
}

int DifferencesModel::RowOfField(int field) const {
  const int row = RowOf(field);
  return row < static_cast<int>(rows_.size()) && rows_[static_cast<std::size_t>(row)] == field ? row : -1;
}

void DifferencesModel::Show(const SetupComparison& comparison) {
  beginResetModel();
  rows_.clear();
  for (std::size_t field = 0; field < fields_.size(); ++field) {
    fields_[field].reset();
    if (!comparison.parameters[field].differs) continue;
    fields_[field] = comparison.parameters[field];
    rows_.push_back(static_cast<int>(field));
  }
  endResetModel();
}

bool DifferencesModel::Renew(const ParameterComparison& parameter) {
  auto& shown = fields_.at(static_cast<std::size_t>(parameter.field));
  const int row = RowOf(parameter.field);
  if (!parameter.differs) {
    if (!shown) return false;
    beginRemoveRows(QModelIndex(), row, row);
    shown.reset();
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  } else if (!shown) {
    beginInsertRows(QModelIndex(), row, row);
    shown = parameter;
    rows_.insert(rows_.begin() + row, parameter.field);
    endInsertRows();
  } else if (*shown != parameter) {
    shown = parameter;
    // The parameter's name stays; its values and differences change.
    emit dataChanged(index(row, kThis), index(row, kColumns - 1));
  } else {
    return false;
  }
  return true;
}

int DifferencesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DifferencesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant DifferencesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int field = FieldOfRow(index.row());
  const ParameterComparison& shown = *fields_[static_cast<std::size_t>(field)];
  const auto column = static_cast<Column>(index.column());
  if (role == Qt::TextAlignmentRole) {
    return column == kParameter ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == kSortRole) {
    switch (column) {
      case kParameter: return field;
      case kThis: return QVariant::fromValue<qlonglong>(shown.thisValue);
      case kOther: return QVariant::fromValue<qlonglong>(shown.otherValue);
      case kDifference: return QVariant::fromValue<qlonglong>(shown.difference);
      case kRealDifference: return shown.realDifference;
      case kColumns: break;
    }
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  switch (column) {
    case kParameter: return Text(FieldNameText(field));
    case kThis: return QString::number(shown.thisValue);
    case kOther: return QString::number(shown.otherValue);
    case kDifference: return Text(DifferenceText(shown));
    case kRealDifference: return Text(ShownRealDifference(shown));
    case kColumns: break;
  }
  return {};
}

QVariant DifferencesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kParameter: return AppText(kDifferencesParameterColumn);
    case kThis: return AppText(kDifferencesThisColumn);
    case kOther: return AppText(kDifferencesOtherColumn);
    case kDifference: return QtText(Tr("SetupComparison", kOtherMinusThis));
    case kRealDifference: return DifferencesRealColumn();
    default: break;
  }
  return {};
}

}  // namespace gridvane
