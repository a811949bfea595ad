// Gridvane: the car-setup editor's window. No command line, no settings.

#include <QApplication>
#include <QIcon>

#include "app/look.h"
#include "app/qt_file_dialog.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "setupfile/file_system.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gridvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  gridvane::ApplyLook();

  gridvane::PosixFileSystem files;
  gridvane::QtFileDialog dialog;
  gridvane::QtToolkit toolkit;
  gridvane::SetupWindow window(toolkit, dialog, files);
  dialog.SetParent(&window);
  window.show();
  return QApplication::exec();
}
