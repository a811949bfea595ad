#pragma once
// The corner marks laid over a field box or the comments box: a blue
// triangle at the top left when its text differs from the opened value, a
// green one at the top right when it differs from the compared setup. They
// leave the box's back colour, which tells the validation verdict, alone.

#include <QWidget>

namespace gridvane {

class ChangeMarks final : public QWidget {
  Q_OBJECT

 public:
  // Covers `box` and lets every mouse event through to it.
  explicit ChangeMarks(QWidget& box);

  // Repaints only when a mark comes or goes.
  void Show(bool opened, bool compared);
  bool Opened() const { return opened_; }
  bool Compared() const { return compared_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Follows the box's size: the boxes are placed after they are made.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool opened_ = false;
  bool compared_ = false;
};

}  // namespace gridvane
