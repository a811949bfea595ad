#include "app/gridvane_start.h"

#include <QApplication>
#include <QIcon>

#include "app/look.h"

namespace gridvane {

void PrepareApplication() {
  QApplication::setApplicationName(QStringLiteral("Gridvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  ApplyLook();
}

GridvaneStart::GridvaneStart() : window(toolkit, dialog, files) { dialog.SetParent(&window); }

}  // namespace gridvane
