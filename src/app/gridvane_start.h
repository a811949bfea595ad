#pragma once
// What every start of Gridvane makes, in the order it makes it: the
// application's name, icon and look, then the window with the platform it
// runs on (files, the file dialog, the toolkit). The program and the
// start-up benchmark both start this way, so they measure the same thing.

#include "app/qt_file_dialog.h"
#include "app/qt_toolkit.h"
#include "app/settings_recent_store.h"
#include "app/setup_window.h"
#include "app/window_history.h"
#include "setupfile/system_file_system.h"

namespace gridvane {

// Call once, right after the QApplication is made.
void PrepareApplication();

// The window and its platform. Members are destroyed in reverse order: the
// window (which owns the Qt dialog) goes first, then the history, which
// writes what is still queued.
struct GridvaneStart {
  GridvaneStart();

  SystemFileSystem files;
  QtFileDialog dialog;
  QtToolkit toolkit;
  // The version store in the data folder ($GRIDVANE_DATA_DIR when set).
  WindowHistory history;
  // File > Open Recent's list, in the program's settings.
  SettingsRecentStore recent;
  SetupWindow window;
};

}  // namespace gridvane
