// Gridvane: the car-setup editor's window. No settings; the one argument
// is a setup file to open ("gridvane PATH", as the file manager starts it).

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
  // After the load notification, as though the user opened the file first
  // thing. Qt has already taken its own options out of argc and argv.
  if (argc > 1) window.OpenFromCommandLine(QCoreApplication::arguments());
  // A failure inside the track recognition ends the program before the
  // event loop would start.
  if (window.Core().Ended()) return 0;
  return QApplication::exec();
}
