#pragma once
// One of the 33 field boxes: a read-only single-line text box that tells
// when it is clicked. The user can select its text but not type into it.

#include <QLineEdit>

namespace gridvane {

class FieldBox : public QLineEdit {
  Q_OBJECT

 public:
  FieldBox(int index, QWidget* parent);

  int Index() const { return index_; }

 signals:
  void clicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int index_;
};

}  // namespace gridvane
