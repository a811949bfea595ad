#pragma once
// The window's menu items that something besides their own menu reaches:
// the window enables and disables them, tests trigger them. The menus
// themselves, with every item's caption, shortcuts and command, are made
// in one place, SetupWindow::BuildMenus (window_menus.cpp); an item that
// nothing else reaches needs no member here.

class QAction;
class QMenu;

namespace gridvane {

struct WindowMenus {
  // "&File".
  QAction* open = nullptr;
  QMenu* openRecent = nullptr;
  QAction* compare = nullptr;
  QAction* stopCompare = nullptr;
  QAction* differences = nullptr;
  QAction* garage = nullptr;
  QAction* save = nullptr;
  QAction* logRun = nullptr;
  QAction* exit = nullptr;
  // "&Edit".
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* revertAll = nullptr;
  QAction* pasteSetup = nullptr;
  QAction* nextField = nullptr;
  QAction* previousField = nullptr;
  // A field box's context menu and its item.
  QMenu* field = nullptr;
  QAction* revertField = nullptr;
};

}  // namespace gridvane
