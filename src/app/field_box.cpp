#include "app/field_box.h"

#include <QMouseEvent>

namespace gridvane {

FieldBox::FieldBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setObjectName(QStringLiteral("txtF(%1)").arg(index));
  setReadOnly(true);
}

void FieldBox::mousePressEvent(QMouseEvent* event) {
  // The box takes the press first (focus, caret); the click handler then
  // moves the focus on to the edit box.
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked(index_);
}

}  // namespace gridvane
