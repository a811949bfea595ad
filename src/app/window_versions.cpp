// The window's version history: the History window and the status bar line
// that tells when history has turned off.

#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <string>
#include <utility>

#include "app/app_messages.h"
#include "app/history_window.h"
#include "app/log_run_dialog.h"
#include "app/qt_toolkit.h"
#include "editor/file_messages.h"
#include "editor/run_setup.h"
#include "sharing/whole_file.h"
#include "app/setup_window.h"
#include "app/window_history.h"

namespace gridvane {

HistoryWindow* SetupWindow::History() {
  if (!history_) return nullptr;
  if (!historyWindow_) {
    HistoryWindow::Commands commands;
    commands.setupPath = [this] { return session_.SetupPath(); };
    // Both as the user's actions: through a notification, then shown.
    commands.restore = [this](const SetupContent& setup) { Notify([&] { session_.PutSetup(setup); }); };
    commands.compare = [this](const SetupContent& setup, const std::string& name) {
      Notify([&] { session_.CompareWithSetup(setup, name); });
    };
    commands.tryAgain = [this] { TryHistoryAgain(); };
    historyWindow_ = new HistoryWindow(*history_, std::move(commands), this);
  }
  return historyWindow_;
}

LogRunDialog& SetupWindow::RunDialog() {
  if (!runDialog_) {
    runDialog_ = new LogRunDialog(this);
    runDialog_->setWindowModality(Qt::WindowModal);
    connect(runDialog_, &QDialog::accepted, this, &SetupWindow::LogAcceptedRun);
  }
  return *runDialog_;
}

void SetupWindow::LogRun() {
  if (!history_) return;
  const auto path = SetupFileForRun(session_, toolkit_);
  if (!path) return;
  runPath_ = *path;
  LogRunDialog& dialog = RunDialog();
  dialog.Clear();
  dialog.open();
  dialog.TimeField().setFocus();
}

void SetupWindow::LogAcceptedRun() {
  if (!history_ || runPath_.empty()) return;
  const auto bytes = ReadWholeFile(files_, runPath_, kMostRunFileBytes);
  if (!bytes) {
    toolkit_.ShowMessage(RunNotLoggedNotice(bytes.error().description));
    return;
  }
  if (const auto run = history_->LogRun(runPath_, *bytes, runDialog_->Entry()); !run) {
    toolkit_.ShowMessage(RunNotLoggedNotice(run.error().message));
  }
}

void SetupWindow::FollowSetupInHistory() {
  if (historyWindow_ && historyWindow_->isVisible() && historyWindow_->ShownPath() != session_.SetupPath()) {
    historyWindow_->Reload();
  }
}

void SetupWindow::ShowHistoryOff(const QString& message) {
  if (tearingDown_) return;
  QStatusBar* bar = statusBar();
  bar->showMessage(HistoryOffText(message));
  if (statusShown_) return;
  // Made on first use, below the client area: the window grows by the
  // status bar's height, so that the client area keeps its designed size.
  statusShown_ = true;
  bar->show();
  resize(width(), height() + bar->sizeHint().height());
}

void SetupWindow::TryHistoryAgain() {
  if (!history_) return;
  history_->TryAgain();
  if (statusShown_) statusBar()->clearMessage();
}

}  // namespace gridvane
