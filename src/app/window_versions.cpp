// The window's version history: the History window and the status bar line
// that tells when history has turned off.

#include <QStatusBar>

#include "app/app_messages.h"
#include "app/setup_window.h"
#include "app/window_history.h"

namespace gridvane {

void SetupWindow::ShowHistoryOff(const QString& message) {
  if (tearingDown_) return;
  if (!statusShown_) {
    // Made on first use, below the client area, which keeps its designed size.
    statusShown_ = true;
    const int added = statusBar()->sizeHint().height();
    resize(width(), height() + added);
  }
  statusBar()->showMessage(HistoryOffText(message));
}

}  // namespace gridvane
