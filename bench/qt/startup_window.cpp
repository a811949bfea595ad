// Gridvane's start-up as the program makes it, ending after the window's
// first paint.

#include <QApplication>

#include "app/gridvane_start.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
  gridvane::bench::StartClock();
  const bool report = gridvane::bench::ReportAsked(argc, argv);
  QApplication app(argc, argv);
  gridvane::PrepareApplication();
  gridvane::GridvaneStart start;
  gridvane::bench::QuitAfterFirstPaint(start.window, report);
  start.window.show();
  return QApplication::exec();
}
