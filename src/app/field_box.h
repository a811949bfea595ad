#pragma once
// One of the 33 field boxes: a read-only single-line text box that tells
// when it is clicked. The user can select its text but not type into it.

#include <QLineEdit>

namespace gridvane {

class ChangeMarks;

class FieldBox : public QLineEdit {
  Q_OBJECT

 public:
  FieldBox(int index, QWidget* parent);

  int Index() const { return index_; }
  // The corner marks, made on first use: most boxes never need them.
  ChangeMarks& Marks();
  void ShowMarks(bool opened, bool compared);

 signals:
  // A full click: the left button pressed and released on the box.
  void clicked(int index);
  // The box's context menu is asked for, at `globalPos`.
  void menuRequested(int index, const QPoint& globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int index_;
  bool leftPressed_ = false;
  ChangeMarks* marks_ = nullptr;
};

}  // namespace gridvane
