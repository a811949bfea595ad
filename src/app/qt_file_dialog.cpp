#include "app/qt_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

#include "app/app_messages.h"
#include "app/path_text.h"
#include "app/qt_text.h"

namespace gridvane {
namespace {

// The columns of the dialog's detail view, as Qt's file model numbers them.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Grows the dialog, the first time it is shown, until its detail view
// holds every column whole; only then is the view laid out.
class WidenOnFirstShow final : public QObject {
 public:
  WidenOnFirstShow(QFileDialog& dialog, QTreeView& details, int columnsWidth)
      : QObject(&dialog), dialog_(dialog), details_(details), columnsWidth_(columnsWidth) {
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      dialog_.removeEventFilter(this);
      const int missing = columnsWidth_ - details_.viewport()->width();
      if (missing > 0) dialog_.resize(dialog_.width() + missing, dialog_.height());
    }
    return false;
  }

 private:
  QFileDialog& dialog_;
  QTreeView& details_;
  int columnsWidth_;
};

// Qt makes its dialog with the Size and Date Modified columns narrower
// than "175 bytes" and a date with its time, at a width that just holds its
// own columns, so both would be cut. They follow their contents instead,
// and the dialog opens wide enough for the widest texts they show, measured
// in the view's font, in the words the file model uses. The folder is read
// after the dialog opens, so its own texts cannot be measured in time.
void FitDetailColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!details) return;  // another Qt's dialog: left as it comes
  QHeaderView& header = *details->header();
  const QFontMetrics metrics(details->font());
  const QLocale locale = QLocale::system();
  const QString widestSize = locale.formattedDataSize(1023);
  const QString widestDate = locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
  const int padding = 2 * metrics.averageCharWidth();  // the cell's own margins
  int columnsWidth = 0;
  for (int column = 0; column < header.count(); ++column) {
    int width = header.sectionSize(column);
    if (column == kSizeColumn || column == kDateColumn) {
      const QString& widest = column == kSizeColumn ? widestSize : widestDate;
      width = std::max(width, metrics.horizontalAdvance(widest) + padding);
      header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    columnsWidth += width;
  }
  new WidenOnFirstShow(dialog, *details, columnsWidth);
}

}  // namespace

QtFileDialog::QtFileDialog(QWidget* parent) : parent_(parent) {}

QtFileDialog::~QtFileDialog() { delete dialog_.data(); }

QStringList QtFileDialog::NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts.at(i);
    const QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
    QStringList qtPatterns;
    for (const QString& pattern : patterns) {
      // "*.*" means every file to the common dialog, but only names with a
      // dot to Qt; "*" is Qt's word for every file.
      qtPatterns.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    // Qt reads the patterns from the last parentheses of the entry, so the
    // description ends with Qt's patterns, in place of its own where it
    // already shows them.
    const QString shown = QStringLiteral("(%1)").arg(patterns.join(u' '));
    if (description.endsWith(shown)) description.chop(shown.size() + (description.endsWith(u' ' + shown) ? 1 : 0));
    filters.append(QStringLiteral("%1 (%2)").arg(description, qtPatterns.join(u' ')));
  }
  return filters;
}

std::optional<std::string> QtFileDialog::Ask(const FileRequest& request) {
  if (!dialog_) {
    dialog_ = new QFileDialog(parent_);
    FitDetailColumns(*dialog_);
  }
  QFileDialog& dialog = *dialog_;
  // The dialog is kept between requests: every request sets all it uses.
  const bool folder = request.target == FileRequest::Target::Folder;
  const bool save = request.action == FileRequest::Action::Save && !folder;
  // A folder is chosen among those there are, for a save as for an open;
  // the dialog can make a new one.
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Any file name may be typed, and an existing file is replaced without a
  // question: the command checks the name and asks what it must.
  dialog.setFileMode(folder ? QFileDialog::Directory : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::ShowDirsOnly, folder);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setDefaultSuffix(QString());
  // Qt's own captions unless the request names its own.
  const QString ownTitle = folder ? FolderDialogTitle() : save ? SaveDialogTitle() : OpenDialogTitle();
  dialog.setWindowTitle(request.title.empty() ? ownTitle : QtText(request.title));

  const QStringList filters = folder ? QStringList() : NameFilters(request.filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());

  if (!request.start.empty()) {
    if (folder) {
      dialog.setDirectory(QtPath(request.start));
    } else {
      dialog.selectFile(QtPath(request.start));
    }
  }

  const int answer = dialog.exec();
  // The dialog is kept for the next use; a completion list that was open
  // when it closed would otherwise stay on the screen.
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (completer->popup()) completer->popup()->hide();
  }
  if (answer != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return CorePath(chosen.first());
}

}  // namespace gridvane
