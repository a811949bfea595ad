// Opening a setup named outside the open dialog: on the command line (a
// path, or a gridvane: link, which opens its code's setup as a paste does),
// or dropped on the window as exactly one local file; and a text holding a
// setup code dropped on the window, pasted as Edit > Paste Setup pastes it.

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <string>

#include "app/path_text.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "common/full_path.h"
#include "sharing/session_paste.h"
#include "sharing/setup_code.h"

namespace gridvane {
namespace {

// The path of the one local file a drag carries; empty for anything else
// (text, a web address, several files), which the window does not take.
QString SingleLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  return urls.first().toLocalFile();
}

// The text a drag carries that is no local file and holds what looks like a
// setup code (a chat message, a gridvane: link); empty for anything else,
// which the window does not take.
QString DroppedText(const QMimeData* data) {
  if (!data || !SingleLocalFile(data).isEmpty()) return {};
  QString text;
  if (data->hasText()) {
    text = data->text();
  } else if (data->hasUrls() && data->urls().size() == 1) {
    text = data->urls().first().toString();
  }
  return FindSetupCode(text.toStdString()) ? text : QString();
}

// Takes a drag as a copy: the window only reads the file or the text, and
// a source that moved it would delete it.
bool TakeDrag(QDropEvent& event, bool text) {
  const bool carried = !SingleLocalFile(event.mimeData()).isEmpty() || (text && !DroppedText(event.mimeData()).isEmpty());
  if (!carried || !(event.possibleActions() & Qt::CopyAction)) return false;
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

// A drag of one local file, which the text boxes leave to the window.
bool TakeFileDrag(QDropEvent& event) { return TakeDrag(event, false); }

}  // namespace

void SetupWindow::OpenFromCommandLine(const QStringList& arguments) {
  if (arguments.size() < 2) return;
  const std::string argument = arguments.at(1).toStdString();
  if (IsSetupLink(argument)) {
    // Outside input: read as a paste, never a path, never run.
    Notify([this, &argument] {
      if (auto failure = OpenSetupLink(session_, argument)) toolkit_.ShowMessage(*failure);
    });
    return;
  }
  // The desktop entry passes a file as a path or, some file managers, as a file: URL.
  const QUrl url(arguments.at(1));
  OpenOutside(url.isLocalFile() ? url.toLocalFile() : arguments.at(1));
}

void SetupWindow::OpenOutside(const QString& path) {
  // Made whole, since the track is recognised from the folders too.
  const std::string bytes = FullPath(CorePath(path));
  Notify([this, &bytes] { session_.OpenPath(bytes); });
}

void SetupWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeDrag(*event, true)) event->ignore();
}

void SetupWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!TakeDrag(*event, true)) event->ignore();
}

void SetupWindow::dropEvent(QDropEvent* event) {
  if (!TakeDrag(*event, true)) {
    event->ignore();
    return;
  }
  if (const QString text = DroppedText(event->mimeData()); !text.isEmpty()) {
    // Pasted once the drop is over, as a file is opened.
    QTimer::singleShot(0, this, [this, text] { Notify([this, &text] { PasteSetupText(text); }); });
    return;
  }
  // Opened once the drop is over: the open may show message boxes, and the
  // program the file came from waits until the drop is answered.
  const QString path = SingleLocalFile(event->mimeData());
  QTimer::singleShot(0, this, [this, path] {
    // Over changes not saved, as "&Open" once its dialog has answered.
    bool mayOpen = false;
    Notify([this, &mayOpen] { mayOpen = session_.MayLoseChanges(); });
    if (mayOpen) OpenOutside(path);
  });
}

bool SetupWindow::TakeDropFromBox(QEvent& event) {
  switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: return TakeFileDrag(static_cast<QDropEvent&>(event));
    case QEvent::Drop:
      if (SingleLocalFile(static_cast<QDropEvent&>(event).mimeData()).isEmpty()) return false;
      dropEvent(&static_cast<QDropEvent&>(event));
      return true;
    default: return false;
  }
}

}  // namespace gridvane
