#include "app/app_messages.h"

#include <QFileDialog>

#include "app/qt_text.h"
#include "editor/history_messages.h"
#include "validation/setup_comparison.h"

namespace gridvane {

QString OpenDialogTitle() { return QFileDialog::tr("Open"); }

QString SaveDialogTitle() { return QFileDialog::tr("Save As"); }

QString FolderDialogTitle() { return QFileDialog::tr("Find Directory"); }

QString ComparedWithText(const QString& path) { return QStringLiteral("Compared with: %1").arg(path); }

QString DifferencesRealColumn() { return QStringLiteral("%1 (real)").arg(QString::fromLatin1(kOtherMinusThis)); }

QString HistoryOffText(const QString& message) { return QtText(HistoryOffLine(message.toStdString())); }

QString HistoryUnreadableText(const QString& message) {
  return QStringLiteral("The versions cannot be read: %1").arg(message);
}

QString LabelNotKeptText(const QString& message) { return QStringLiteral("The label cannot be kept: %1").arg(message); }

QString RunNotChangedText(const QString& message) {
  return QStringLiteral("The run cannot be changed: %1").arg(message);
}

Notice NoPrinterQuestion() {
  return Notice{"No printer is installed. Export the setup sheet instead?", "Print", NoticeIcon::Question};
}

const char* ProgramHelpText() {
  return R"(Usage: gridvane [FILE]

Opens the car setup FILE (.stg, .st1) in the Gridvane window, or starts with
no setup open. The window shows the 33 parameters of a setup, coloured by the
rules of each, edits them one at a time and saves the setup back byte for
byte. gridvane-cli reads, checks and compares setups without the window.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit

Qt's standard options, such as -platform NAME, are accepted as well.
)";
}

const char* ProgramVersionText() { return "gridvane " GRIDVANE_VERSION "\n"; }

}  // namespace gridvane
