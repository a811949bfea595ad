#pragma once
// The Garage window's verdict cell: "2 red, 1 dark grey" with each count
// drawn in its colour, as the field boxes show them, and still readable
// without the colours (a selected row draws them all in the selection's
// text colour); "OK" and an unreadable setup's reason as any text.

#include <QStyledItemDelegate>

namespace gridvane {

class GarageVerdictDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace gridvane
