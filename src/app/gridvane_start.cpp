#include "app/gridvane_start.h"

#include <QApplication>
#include <QIcon>

#include "app/look.h"
#include "history/data_folder.h"

namespace gridvane {

void PrepareApplication() {
  QApplication::setApplicationName(QStringLiteral("Gridvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  ApplyLook();
}

GridvaneStart::GridvaneStart() : history(VersionStorePath()), window(toolkit, dialog, files, history) {
  dialog.SetParent(&window);
  window.KeepRecentIn(recent);
}

}  // namespace gridvane
