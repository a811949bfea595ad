#pragma once
// The side-by-side grid's cell: the value as any cell shows it, and where
// it differs from the reference's a bar along the cell's bottom, as long as
// the difference is against its parameter's range (SideBySideModel's
// kBarRole), so that the big changes stand out. The length is what the bar
// tells; its colour is the cell's own, deepened.

#include <QStyledItemDelegate>

namespace gridvane {

class SideBySideBarDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Where a bar of `fraction` stands in a cell of `cell`: along its
  // bottom, its thickness and margins a share of the cell's height, its
  // length that fraction of the width inside the margins (at least as long
  // as it is thick, so that the smallest difference still shows).
  static QRectF BarRect(const QRectF& cell, double fraction);
  // The bar's colour on a cell of back colour `back`: the same hue, full
  // and darker, so that it stands out from the cell in grey too.
  static QColor BarColour(const QColor& back);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace gridvane
