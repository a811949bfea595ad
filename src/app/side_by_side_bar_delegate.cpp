#include "app/side_by_side_bar_delegate.h"

#include <QPainter>
#include <algorithm>

#include "app/side_by_side_model.h"

namespace gridvane {

QRectF SideBySideBarDelegate::BarRect(const QRectF& cell, double fraction) {
  // Shares of the cell, not pixels, so that the bar keeps its place under
  // the text at any scale.
  const double thickness = cell.height() / 8;
  const double margin = cell.height() / 10;
  const double room = std::max(0.0, cell.width() - 2 * margin);
  const double length = std::min(room, std::max(thickness, std::clamp(fraction, 0.0, 1.0) * room));
  return {cell.left() + margin, cell.bottom() - margin - thickness, length, thickness};
}

QColor SideBySideBarDelegate::BarColour(const QColor& back) {
  return QColor::fromHsvF(std::max(0.0F, back.hsvHueF()), 1.0F, 0.7F);
}

void SideBySideBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QVariant bar = index.data(SideBySideModel::kBarRole);
  // A difference too small for its range's scale (a single-value range)
  // gets no bar; the cell's text and colour still tell it.
  if (!bar.isValid() || bar.toDouble() <= 0) return;
  const QColor back = index.data(Qt::BackgroundRole).value<QColor>();
  painter->save();
  painter->fillRect(BarRect(QRectF(option.rect), bar.toDouble()),
                    back.isValid() ? BarColour(back) : option.palette.color(QPalette::Text));
  painter->restore();
}

}  // namespace gridvane
