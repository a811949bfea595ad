#include "app/garage_verdict_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "app/colours.h"
#include "app/garage_table_model.h"

namespace gridvane {

void GarageVerdictDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const int red = index.data(GarageTableModel::kRedRole).toInt();
  const int darkGrey = index.data(GarageTableModel::kDarkGreyRole).toInt();
  const QString text = index.data(Qt::DisplayRole).toString();
  // The counts' text is "R red, D dark grey" (CountsText): split at its
  // comma, each part in its colour when its count is not 0.
  const qsizetype comma = text.indexOf(QStringLiteral(", "));
  if (red <= 0 && darkGrey <= 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  cell.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

  const bool selected = option.state & QStyle::State_Selected;
  const QColor plain = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                         .adjusted(style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1, 0, 0, 0);
  const QStringList parts =
      comma < 0 ? QStringList{text} : QStringList{text.left(comma), text.mid(comma, 2), text.mid(comma + 2)};
  // On a selected row the colours would be lost on the selection's own: every
  // part in the highlighted text's, the words telling the counts apart.
  const QColor colours[3] = {!selected && red > 0 ? ToQColor(kRed) : plain, plain,
                             !selected && darkGrey > 0 ? ToQColor(kDarkGrey) : plain};
  painter->save();
  painter->setFont(cell.font);
  int x = area.left();
  for (qsizetype k = 0; k < parts.size(); ++k) {
    painter->setPen(colours[k]);
    const QRect rest(x, area.top(), area.right() - x + 1, area.height());
    painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[k]);
    x += cell.fontMetrics.horizontalAdvance(parts[k]);
  }
  painter->restore();
}

}  // namespace gridvane
