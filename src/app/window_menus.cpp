// The window's menus and their shortcuts: every menu item, with its
// caption (app_messages.h), its keys and the command it runs. A new menu
// item is one line in BuildMenus.

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <string>
#include <utility>
#include <vector>

#include "app/app_messages.h"
#include "app/differences_window.h"
#include "app/garage_window.h"
#include "app/history_window.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "sharing/export_format.h"

namespace gridvane {

void SetupWindow::BuildMenus() {
  // Each item runs its command as a notification of the core.
  auto item = [this](QMenu* menu, const char* name, const QString& text, QList<QKeySequence> keys,
                     std::function<void()> command) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { Notify(command); });
    return action;
  };

  QMenu* file = menuBar()->addMenu(AppText(kFileMenu));
  file->setObjectName(QStringLiteral("mnuFile"));
  menus_.open = item(file, "mnuOpen", AppText(kOpenItem), {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { session_.Open(); });
  // The setups last opened or saved, read afresh each time the menu opens.
  menus_.openRecent = file->addMenu(AppText(kOpenRecentMenu));
  menus_.openRecent->setObjectName(QStringLiteral("mnuOpenRecent"));
  connect(menus_.openRecent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  EnableRecentMenu();
  menus_.compare =
      item(file, "mnuCompare", AppText(kCompareItem), {QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { session_.CompareWith(); });
  menus_.stopCompare = item(file, "mnuStopCompare", AppText(kStopComparingItem), {}, [this] { session_.StopComparing(); });
  menus_.differences = item(file, "mnuDifferences", AppText(kDifferencesItem), {}, [this] { ShowDifferences(); });
  // The garage: every setup of a folder, in a window of its own.
  menus_.garage =
      item(file, "mnuGarage", AppText(kGarageItem), {QKeySequence(Qt::CTRL | Qt::Key_G)}, [this] { Garage().ShowGarage(); });
  menus_.save = item(file, "mnuSave", AppText(kSaveItem),
                     {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                     [this] { session_.Save(); });
  // The versions kept of the open setup: none in a window that keeps no history.
  QAction* history = item(file, "mnuHistory", AppText(kHistoryItem), {QKeySequence(Qt::CTRL | Qt::Key_H)}, [this] {
    HistoryWindow* versions = History();
    if (!versions) return;
    if (versions->isVisible()) versions->Reload();
    versions->show();
    versions->raise();
  });
  history->setEnabled(history_ != nullptr);
  // A run driven on the setup: its best lap against the version the file holds.
  menus_.logRun = item(file, "mnuLogRun", AppText(kLogRunItem), {QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] { LogRun(); });
  menus_.logRun->setEnabled(history_ != nullptr);
  // Sharing the setup: brought in from JSON, written out in each format of
  // the export table, printed as its sheet.
  item(file, "mnuImport", AppText(kImportItem), {}, [this] { ImportSetup(); });
  QMenu* exports = file->addMenu(AppText(kExportMenu));
  exports->setObjectName(QStringLiteral("mnuExport"));
  for (const ExportFormat& format : ExportFormats()) {
    const std::string name = "mnuExport_" + std::string(format.name);
    const QString caption = QtText(ExportFormatTitle(format)) + QStringLiteral("...");
    item(exports, name.c_str(), caption, {}, [this, &format] { ExportSetup(format); });
  }
  item(file, "mnuPrint", AppText(kPrintItem), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { PrintSetup(); });
  file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
  // No shortcut ends the program.
  menus_.exit = item(file, "mnuExit", AppText(kExitItem), {}, [this] { session_.Exit(); });

  QMenu* edit = menuBar()->addMenu(AppText(kEditMenu));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  menus_.undo = item(edit, "mnuUndo", AppText(kUndoItem), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { session_.Undo(); });
  menus_.redo = item(edit, "mnuRedo", AppText(kRedoItem),
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                     [this] { session_.Redo(); });
  menus_.revertAll = item(edit, "mnuRevertAll", AppText(kRevertAllItem), {}, [this] { session_.RevertAll(); });
  item(edit, "mnuCopyAsText", AppText(kCopyAsTextItem), {}, [this] { CopySetupAsText(); });
  // A setup as one line of text and back; a text box keeps its own Ctrl+V
  // (LeaveShortcutToWindow).
  item(edit, "mnuCopySetupCode", AppText(kCopySetupCodeItem), {}, [this] { CopySetupCode(); });
  item(edit, "mnuCopySetupLink", AppText(kCopySetupLinkItem), {}, [this] { CopySetupLink(); });
  menus_.pasteSetup = item(edit, "mnuPasteSetup", AppText(kPasteSetupItem), {QKeySequence(Qt::CTRL | Qt::Key_V)},
                           [this] { PasteSetupFromClipboard(); });
  edit->addSeparator();
  menus_.nextField = item(edit, "mnuNextField", AppText(kNextFieldItem), {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                          [this] { SelectNeighbour(+1); });
  menus_.previousField = item(edit, "mnuPreviousField", AppText(kPreviousFieldItem), {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                              [this] { SelectNeighbour(-1); });

  menus_.field = new QMenu(this);
  menus_.field->setObjectName(QStringLiteral("mnuField"));
  menus_.revertField =
      item(menus_.field, "mnuRevertField", AppText(kRevertFieldItem), {}, [this] { session_.Revert(fieldMenuIndex_); });
}

void SetupWindow::FillRecentMenu() {
  menus_.openRecent->clear();
  const std::vector<std::string> paths = recent_->Paths();
  for (std::size_t k = 0; k < paths.size(); ++k) {
    // "&1" to "&8" choose an entry by key; a "&" in the path is shown as itself.
    QString path = QtPath(paths[k]);
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* entry = menus_.openRecent->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(path));
    entry->setObjectName(QStringLiteral("mnuOpenRecent_%1").arg(k));
    connect(entry, &QAction::triggered, this, [this, k] { OpenRecent(k); });
  }
}

void SetupWindow::EnableRecentMenu() { menus_.openRecent->menuAction()->setEnabled(!recent_->Paths().empty()); }

void SetupWindow::OpenRecent(std::size_t index) {
  Notify([this, index] { recent_->Open(session_, files_, index); });
  // A file that has gone has left the list.
  EnableRecentMenu();
}

void SetupWindow::KeepRecentIn(RecentStore& store) {
  recent_ = std::make_unique<RecentFiles>(store);
  // What the session opened or saved so far comes first.
  recent_->Follow(session_);
  EnableRecentMenu();
}

QMenu* SetupWindow::FieldMenu(int field) {
  fieldMenuIndex_ = field;
  menus_.revertField->setEnabled(session_.FieldChanged(field));
  return menus_.field;
}

void SetupWindow::ShowFieldMenu(int field, const QPoint& globalPos) {
  if (tearingDown_ || session_.Core().Ended()) return;
  FieldMenu(field)->popup(globalPos);
}

void SetupWindow::SelectNeighbour(int direction) {
  const int current = session_.Core().CurrentField();
  int next = current < 0 ? (direction > 0 ? 0 : kFieldCount - 1) : (current + direction + kFieldCount) % kFieldCount;
  session_.ClickField(static_cast<std::int16_t>(next));
}

bool SetupWindow::LeaveShortcutToWindow(const QObject* watched, QEvent& event) const {
  if (event.type() != QEvent::ShortcutOverride) return false;
  const QKeySequence pressed(static_cast<const QKeyEvent&>(event).keyCombination());
  // A box one types in pastes text itself; Paste Setup is for the rest of the window.
  const auto* line = qobject_cast<const QLineEdit*>(watched);
  const auto* plain = qobject_cast<const QPlainTextEdit*>(watched);
  const bool pastesItself = (line && !line->isReadOnly()) || (plain && !plain->isReadOnly());
  // Every item of the menu bar's menus, so that a new item's keys count at once.
  for (const QAction* menu : menuBar()->actions()) {
    if (!menu->menu()) continue;
    for (const QAction* action : menu->menu()->actions()) {
      if (action == menus_.pasteSetup && pastesItself) continue;
      for (const QKeySequence& shortcut : action->shortcuts()) {
        if (shortcut.matches(pressed) != QKeySequence::ExactMatch) continue;
        // Left unaccepted, the key goes to the window's shortcut.
        event.ignore();
        return true;
      }
    }
  }
  return false;
}

}  // namespace gridvane
