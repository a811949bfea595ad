#include "app/field_box.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "app/change_marks.h"

namespace gridvane {

FieldBox::FieldBox(int index, QWidget* parent)
    : QLineEdit(parent), index_(index) {
  setObjectName(QStringLiteral("txtF(%1)").arg(index));
  setReadOnly(true);
}

ChangeMarks& FieldBox::Marks() {
  if (!marks_) marks_ = new ChangeMarks(*this);
  return *marks_;
}

void FieldBox::ShowMarks(bool opened, bool compared) {
  if (marks_ || opened || compared) Marks().Show(opened, compared);
}

void FieldBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void FieldBox::mouseReleaseEvent(QMouseEvent* event) {
  // The box takes the release first (focus, caret); the click handler then
  // moves the focus on to the edit box. A press dragged off the box is no click.
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked(index_);
}

void FieldBox::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  emit menuRequested(index_, event->globalPos());
}

}  // namespace gridvane
