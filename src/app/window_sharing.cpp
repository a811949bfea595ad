// Sharing the window's setup: File > Import... puts a JSON setup into the
// boxes as one step to undo, File > Export writes the boxes in a format of
// the export table, File > Print... prints their setup sheet (or offers to
// export it when there is nothing to print to), Edit > Copy as Text puts
// their chat text on the clipboard, Copy Setup Code and Copy Setup Link
// their code, and Paste Setup puts a code's setup into the boxes as one step
// to undo. Each file dialog is one FileRequest; nothing here writes the
// setup file.

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <string>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "app/window_history.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "sharing/export_format.h"
#include "sharing/session_export.h"
#include "sharing/session_paste.h"
#include "sharing/setup_import.h"

namespace gridvane {

void SetupWindow::ImportSetup() {
  const FileRequest request{
      AppText(kImportDialogTitle).toStdString(), AppText(kImportFilter).toStdString(), {}, FileRequest::Action::Open,
      FileRequest::Target::File};
  const std::optional<std::string> path = dialog_.Ask(request);
  if (!path) return;  // cancelled: nothing is read
  const auto setup = ImportSetupFile(files_, *path);
  if (!setup) {
    toolkit_.ShowMessage(ImportFailureNotice(setup.error()));
    return;
  }
  session_.PutSetup(*setup);
}

void SetupWindow::ExportSetup(const ExportFormat& format) {
  const FileRequest request{AppText(kExportDialogTitle).arg(QtText(ExportFormatTitle(format))).toStdString(),
                            ExportFormatFilter(format) + Tr("FileMessages", kAllFilesFilter), ProposedExportPath(session_, format),
                            FileRequest::Action::Save, FileRequest::Target::File};
  const std::optional<std::string> path = dialog_.Ask(request);
  if (!path) return;
  if (const auto failure = ExportBoxesTo(session_, format, files_, *path, RunShown())) {
    toolkit_.ShowMessage(*failure);
  }
}

SharedRunInfo SetupWindow::RunShown() const {
  if (!history_) return {};
  const SetupHistory::RunShown run = history_->RunOfBoxes(session_);
  return {run.bestLap, run.note};
}

bool SetupWindow::PrintSheet(QPrinter& printer) {
  const auto sheet = ExportBoxes(session_, *ExportFormatNamed(kSheetFormat), RunShown());
  if (!sheet) {
    toolkit_.ShowMessage(sheet.error());
    return false;
  }
  // Qt's rich text lays out the sheet's tables as a browser does; the
  // sheet and the exported file are the same HTML.
  QTextDocument document;
  document.setHtml(QtText(*sheet));
  // The sheet is meant as one page to take to the car: laid out for the
  // printer and, when a little too long (names that wrap, a long comment),
  // drawn a little smaller. A comment pages long is printed over pages.
  document.documentLayout()->setPaintDevice(&printer);
  const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
  double scale = 1;
  for (int tries = 0; tries < 12; ++tries, scale *= 0.95) {
    document.setTextWidth(paper.width() / scale);
    if (document.size().height() * scale <= paper.height()) {
      QPainter painter(&printer);
      painter.scale(scale, scale);
      document.drawContents(&painter);
      return true;
    }
  }
  QTextDocument pages;
  pages.setHtml(QtText(*sheet));
  pages.print(&printer);
  return true;
}

// A QPrinter takes the default printer, else the first one installed; with
// neither, or without the system's print support, it writes a PDF file
// instead (its output format is not the native one). Qt's own print
// dialog, used on Linux and other Unix systems, then offers "Print to File
// (PDF)" and prints. The dialogs of Windows and macOS take only a native
// printer: without one they return at once, rejected, having shown nothing
// (on Windows a warning goes to the debugger's output, nowhere the user
// looks). Only there is "no printer" said.
bool SetupWindow::SystemPrintDialogPrintsToFile() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return false;
#else
  return true;
#endif
}

void SetupWindow::PrintSetup() {
  QPrinter printer(QPrinter::HighResolution);
  if (printer.outputFormat() != QPrinter::NativeFormat && !printDialogPrintsToFile_) {
    // Yes is the default: it only opens the export's file dialog, which
    // writes nothing until a file is chosen, and the sheet is what the
    // user asked for.
    if (toolkit_.AskYesNo(NoPrinterQuestion())) ExportSetup(*ExportFormatNamed(kSheetFormat));
    return;
  }
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintSheet(printer);
}

void SetupWindow::CopySetupAsText() {
  const auto text = TextToCopy(session_, RunShown());
  if (!text) {
    toolkit_.ShowMessage(text.error());
    return;
  }
  QGuiApplication::clipboard()->setText(QtText(*text));
}

void SetupWindow::CopySetupCode() {
  const auto code = CodeToCopy(session_);
  if (!code) {
    toolkit_.ShowMessage(code.error());
    return;
  }
  QGuiApplication::clipboard()->setText(QtText(*code));
}

void SetupWindow::CopySetupLink() {
  const auto link = LinkToCopy(session_);
  if (!link) {
    toolkit_.ShowMessage(link.error());
    return;
  }
  QGuiApplication::clipboard()->setText(QtText(*link));
}

void SetupWindow::PasteSetupFromClipboard() { PasteSetupText(QGuiApplication::clipboard()->text()); }

void SetupWindow::PasteSetupText(const QString& text) {
  if (auto failure = PasteSetup(session_, text.toStdString())) toolkit_.ShowMessage(*failure);
}

}  // namespace gridvane
