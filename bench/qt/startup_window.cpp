// Gridvane's start-up as the program makes it, ending after the window's
// first paint: the application, the look, the platform, the window with
// its load notification, shown.

#include <QApplication>
#include <QIcon>

#include "app/look.h"
#include "app/qt_file_dialog.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "first_paint.h"
#include "setupfile/file_system.h"

int main(int argc, char* argv[]) {
  gridvane::bench::StartClock();
  const bool report = gridvane::bench::ReportAsked(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gridvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  gridvane::ApplyLook();

  gridvane::PosixFileSystem files;
  gridvane::QtFileDialog dialog;
  gridvane::QtToolkit toolkit;
  gridvane::SetupWindow window(toolkit, dialog, files);
  dialog.SetParent(&window);
  gridvane::bench::QuitAfterFirstPaint(window, report);
  window.show();
  return QApplication::exec();
}
