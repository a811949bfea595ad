#include "bare_line_edit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "app/look.h"
#include "app/setup_window.h"
#include "app/window_layout.h"
#include "key_press.h"

namespace gridvane::bench {

void TypeIntoBareLineEdit(bool painted) {
  QWidget top;
  top.resize(SetupWindow::ClientSize());
  auto* edit = new QLineEdit(&top);
  edit->setGeometry(TwipsRect(kInputPlace));
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit->setFont(DesignFont(kArialFamily, 13.8, true));
  edit->setText(QStringLiteral("1000"));
  top.show();
  QVERIFY(QTest::qWaitForWindowExposed(&top));
  edit->setFocus();
  QCoreApplication::sendPostedEvents();

  bool typed = false;
  QBENCHMARK {
    typed = !typed;
    Press(edit, typed ? Qt::Key_5 : Qt::Key_Backspace, painted);
  }
  QCOMPARE(edit->text(), typed ? QStringLiteral("10005") : QStringLiteral("1000"));
}

}  // namespace gridvane::bench
