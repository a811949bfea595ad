#pragma once
// The side-by-side grid as a table: one column per setup, the first the
// reference, one row per parameter shown and the comment last. A value
// higher than the reference's has one back colour, a lower one another,
// and its text says the difference too ("-250 (-2.50)  +20"), so that it
// reads without the colours. Each value that differs also carries the
// length of its difference bar (kBarRole), which a delegate draws.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "garage/side_by_side.h"

namespace gridvane {

class SideBySideModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A value's difference bar: DifferenceBar's share of the parameter's
  // range (a double, 0 to 1) where the value differs from the reference's,
  // nothing elsewhere.
  static constexpr int kBarRole = Qt::UserRole + 1;

  // The back colours of a value above and below the reference's, and of a
  // comment that differs from it.
  static QColor HigherColour();
  static QColor LowerColour();
  static QColor DifferentColour();

  SideBySideModel(SideBySide grid, QObject* parent);

  const SideBySide& Grid() const { return grid_; }
  bool DifferencesOnly() const { return differencesOnly_; }
  // Shows only the rows where some setup differs, or every row again.
  void SetDifferencesOnly(bool only);
  // The field a row shows (kCommentRow for the comment).
  int FieldOfRow(int row) const { return shown_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QVariant CommentData(std::size_t column, int role) const;
  QVariant ParameterData(int field, std::size_t column, int role) const;

  SideBySide grid_;
  bool differencesOnly_ = false;
  std::vector<int> shown_;
};

}  // namespace gridvane
