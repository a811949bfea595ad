#include "first_rows_painted.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>

namespace gridvane::bench {

FirstRowsPainted::FirstRowsPainted(QAbstractItemView& view, const QElapsedTimer& clock) : view_(view), clock_(clock) {
  view.viewport()->installEventFilter(this);
}

bool FirstRowsPainted::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && at_ < 0 && view_.model()->rowCount() > 0) at_ = clock_.nsecsElapsed();
  return false;
}

}  // namespace gridvane::bench
