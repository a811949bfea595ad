#include "app/qt_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

#include "app/path_text.h"

namespace gridvane {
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

bool QtFileDialog::ShowOpen() { return Show(false); }

bool QtFileDialog::ShowSave() { return Show(true); }

bool QtFileDialog::Show(bool save) {
  if (!dialog_) dialog_ = new QFileDialog(parent_);
  QFileDialog& dialog = *dialog_;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The flags the editor sets (a hidden read-only check box, long file
  // names) describe what Qt's dialog does anyway: any name may be typed, and
  // an existing file is replaced without a question.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setDefaultSuffix(QString());
  // Qt's own captions unless the command names its own.
  dialog.setWindowTitle(DialogTitle.empty() ? (save ? QFileDialog::tr("Save As") : QFileDialog::tr("Open"))
                                            : QString::fromUtf8(DialogTitle.c_str()));

  const QStringList filters = NameFilters(Filter);
  dialog.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters.at(FilterIndex - 1));

  if (!FileName.empty()) dialog.selectFile(QtPath(FileName));

  const int answer = dialog.exec();
  // The dialog is kept for the next use; a completion list that was open
  // when it closed would otherwise stay on the screen.
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (completer->popup()) completer->popup()->hide();
  }
  if (answer != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  FileName = CorePath(chosen.first());
  FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

}  // namespace gridvane
