#include "app/track_box.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace gridvane {

TrackBox::TrackBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cmbTrack"));
  setEditable(true);
  // The list is fixed: typing never adds an entry, and nothing is completed
  // for the user, so the text is exactly what was typed.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!opening_ && view()->isVisible()) emit listScrolled();
  });
}

void TrackBox::showPopup() {
  opening_ = true;
  QComboBox::showPopup();
  opening_ = false;
}

}  // namespace gridvane
