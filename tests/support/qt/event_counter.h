#pragma once
// Counts the events of one type that each watched object receives (a
// palette change, a tooltip change), to show which widgets an action
// touched.

#include <QEvent>
#include <QHash>
#include <QObject>

namespace gridvane::testing {

class EventCounter final : public QObject {
 public:
  explicit EventCounter(QEvent::Type type) : type_(type) {}

  QHash<QObject*, int> count;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) ++count[watched];
    return false;
  }

 private:
  QEvent::Type type_;
};

}  // namespace gridvane::testing
