// Gridvane: the car-setup editor's window. No settings; the one argument
// is a setup file to open ("gridvane PATH", as the file manager starts it).

#include <QApplication>

#include "app/gridvane_start.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  gridvane::PrepareApplication();
  gridvane::GridvaneStart start;
  start.window.show();
  // After the load notification, as though the user opened the file first
  // thing. Qt has already taken its own options out of argc and argv.
  if (argc > 1) start.window.OpenFromCommandLine(QCoreApplication::arguments());
  // A failure inside the track recognition ends the program before the
  // event loop would start.
  if (start.window.Core().Ended()) return 0;
  return QApplication::exec();
}
