// Opening a setup named outside the open dialog: on the command line, or
// dropped on the window as exactly one local file.

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <string>

#include "app/path_text.h"
#include "app/setup_window.h"
#include "common/full_path.h"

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

// Takes a drag of one local file as a copy: the window only reads the
// file, and a source that moved it would delete it.
bool TakeFileDrag(QDropEvent& event) {
  if (SingleLocalFile(event.mimeData()).isEmpty() || !(event.possibleActions() & Qt::CopyAction)) return false;
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

}  // namespace

void SetupWindow::OpenFromCommandLine(const QStringList& arguments) {
  if (arguments.size() < 2) return;
  OpenOutside(arguments.at(1));
}

void SetupWindow::OpenOutside(const QString& path) {
  // Made whole, since the track is recognised from the folders too.
  const std::string bytes = FullPath(CorePath(path));
  Notify([this, &bytes] { session_.OpenPath(bytes); });
}

void SetupWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeFileDrag(*event)) event->ignore();
}

void SetupWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!TakeFileDrag(*event)) event->ignore();
}

void SetupWindow::dropEvent(QDropEvent* event) {
  if (!TakeFileDrag(*event)) {
    event->ignore();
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
