#include "app/app_messages.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "app/qt_text.h"
#include "common/translation.h"
#include "editor/history_messages.h"
#include "validation/setup_comparison.h"

namespace gridvane {

QString AppText(const char* text) { return QCoreApplication::translate("AppMessages", text); }

// Qt's own words, in Qt's catalogue: named through a constant, so that
// lupdate leaves them out of Gridvane's.
constexpr const char* kQtFileDialog = "QFileDialog";

QString OpenDialogTitle() { return QCoreApplication::translate(kQtFileDialog, "Open"); }

QString SaveDialogTitle() { return QCoreApplication::translate(kQtFileDialog, "Save As"); }

QString FolderDialogTitle() { return QCoreApplication::translate(kQtFileDialog, "Find Directory"); }

QString ComparedWithText(const QString& path) { return QCoreApplication::translate("AppMessages", "Compared with: %1").arg(path); }

QString DifferencesRealColumn() { return QCoreApplication::translate("AppMessages", "%1 (real)").arg(QtText(Tr("SetupComparison", kOtherMinusThis))); }

QString HistoryOffText(const QString& message) { return QtText(HistoryOffLine(message.toStdString())); }

QString HistoryUnreadableText(const QString& message) {
  return QCoreApplication::translate("AppMessages", "The versions cannot be read: %1").arg(message);
}

QString LabelNotKeptText(const QString& message) { return QCoreApplication::translate("AppMessages", "The label cannot be kept: %1").arg(message); }

QString RunNotChangedText(const QString& message) {
  return QCoreApplication::translate("AppMessages", "The run cannot be changed: %1").arg(message);
}

Notice NoPrinterQuestion() {
  return Notice{Tr("AppMessages", "No printer is installed. Export the setup sheet instead?"),
                Tr("AppMessages", "Print"), NoticeIcon::Question};
}

std::string ProgramHelpText() {
  // Printed before the window's application is made: the core's catalogue.
  return Tr("AppMessages", R"(Usage: gridvane [FILE | gridvane:CODE]

Opens the car setup FILE (.stg, .st1) in the Gridvane window, or starts with
no setup open. A gridvane: link (Edit > Copy Setup Link) puts its setup into
the boxes as Edit > Paste Setup does, unsaved; it writes nothing. The window
shows the 33 parameters of a setup, coloured by the rules of each, edits them
one at a time and saves the setup back byte for byte. gridvane-cli reads,
checks and compares setups without the window.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit

Qt's standard options, such as -platform NAME, are accepted as well.
)");
}


const char* ProgramVersionText() { return "gridvane " GRIDVANE_VERSION "\n"; }

}  // namespace gridvane
