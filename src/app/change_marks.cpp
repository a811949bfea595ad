#include "app/change_marks.h"

#include <QEvent>
#include <QPainter>
#include <QPolygonF>

namespace gridvane {
namespace {

const QColor kOpenedMark(0x00, 0x50, 0xD8);    // blue: changed since opened
const QColor kComparedMark(0x00, 0x99, 0x33);  // green: differs from the other setup
// The triangle's legs, in device-independent pixels: visible at a glance on
// the 19-pixel boxes, clear of the text, which starts a few pixels in.
constexpr qreal kMarkSize = 7;

}  // namespace

ChangeMarks::ChangeMarks(QWidget& box) : QWidget(&box) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(box.rect());
  box.installEventFilter(this);
  hide();
}

bool ChangeMarks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == parent()) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

void ChangeMarks::Show(bool opened, bool compared) {
  if (opened == opened_ && compared == compared_) return;
  opened_ = opened;
  compared_ = compared;
  setVisible(opened_ || compared_);
  update();
}

void ChangeMarks::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const qreal right = width();
  if (opened_) {
    painter.setBrush(kOpenedMark);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(kMarkSize, 0), QPointF(0, kMarkSize)}));
  }
  if (compared_) {
    painter.setBrush(kComparedMark);
    painter.drawPolygon(
        QPolygonF({QPointF(right, 0), QPointF(right - kMarkSize, 0), QPointF(right, kMarkSize)}));
  }
}

}  // namespace gridvane
