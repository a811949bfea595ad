#include "key_press.h"

#include <QCoreApplication>
#include <QTest>

namespace gridvane::bench {

void Press(QWidget* target, Qt::Key key, bool painted) {
  QTest::keyClick(target, key);
  if (painted) QCoreApplication::sendPostedEvents();
}

}  // namespace gridvane::bench
