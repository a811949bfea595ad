#pragma once
// The track box: an editable drop-down list that also tells when the user
// scrolls its list.

#include <QComboBox>

namespace gridvane {

class TrackBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TrackBox(QWidget* parent);

 signals:
  // The list's scroll position changed while it was open, other than by
  // the list placing itself on opening.
  void listScrolled();

 public:
  void showPopup() override;

 private:
  bool opening_ = false;
};

}  // namespace gridvane
