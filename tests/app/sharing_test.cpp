// Sharing the window's setup: File > Import... puts a JSON setup into the
// boxes as one step to undo (a bad file: one message, nothing changed),
// File > Export writes the boxes in the format chosen, File > Print...
// prints their sheet (to a PDF here, without the dialog) or, with nothing
// to print to, offers to export it, and Edit > Copy as Text puts their chat
// text on the clipboard.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sstream>

#include "app/look.h"
#include "app/qt_text.h"
#include "history_desk.h"
#include "sharing/export_format.h"
#include "sharing/session_export.h"
#include "sharing/setup_import.h"
#include "sharing/setup_json.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// A window with BRISTOL/race.stg open: LF Tire 45, comment "soft" unless told.
struct SharingDesk : HistoryDesk {
  explicit SharingDesk(const std::string& comment = "soft") {
    setup = WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 45}}), comment);
    Open(setup);
  }
  void Trigger(const char* item) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    QVERIFY2(action, item);
    action->trigger();
  }
  std::string setup;
};

// Runs `look` on the next modal dialog once it shows, then closes that
// dialog if `look` left it open; `looked` says whether one showed.
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(QWidget&)> look) : look_(std::move(look)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QPointer<QWidget> modal = QApplication::activeModalWidget();
      if (!modal) return;
      poll_.stop();
      looked = true;
      look_(*modal);
      if (modal && modal->isVisible()) QMetaObject::invokeMethod(modal, "reject");
    });
    poll_.start();
  }
  bool looked = false;

 private:
  std::function<void(QWidget&)> look_;
  QTimer poll_;
};

}  // namespace

class SharingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void importFillsTheBoxesAsOneUndoStep();
  void aBadImportShowsOneMessageAndChangesNothing_data();
  void aBadImportShowsOneMessageAndChangesNothing();
  void exportWritesTheChosenFormat_data();
  void exportWritesTheChosenFormat();
  void exportRefusesTheSetupFileItself();
  void printsTheSheetToAPdf_data();
  void printsTheSheetToAPdf();
  void withNoPrinterPrintOffersToExportTheSheet_data();
  void withNoPrinterPrintOffersToExportTheSheet();
  void qtsOwnPrintDialogShowsWithNoPrinter();
  void copyAsTextPutsTheChatTextOnTheClipboard();
};

void SharingTest::importFillsTheBoxesAsOneUndoStep() {
  SharingDesk desk;
  const std::string onDisk = ReadBytes(PathFromUtf8(desk.setup));
  SetupContent imported;
  imported.values = Values({{0, 55}, {12, 1800}});
  imported.nameField = std::string("SHARED\0\0", 8);
  imported.comment = "from a friend";
  std::ostringstream json;
  WriteSetupJson(json, "shared.stg", imported, true);
  const std::string file = desk.Path(QStringLiteral("shared.json"));
  WriteWhole(PathFromUtf8(file), json.str());

  desk.dialog.answers.push_back(file);
  desk.Trigger("mnuImport");
  QCOMPARE(desk.dialog.shown.back().title, std::string("Import"));
  QCOMPARE(desk.dialog.shown.back().action, FileRequest::Action::Open);
  QVERIFY(desk.toolkit.messages.empty());
  QCOMPARE(desk.window.State().FieldText(0), std::string("55"));
  QCOMPARE(desk.window.State().FieldText(12), std::string("1800"));
  QCOMPARE(desk.window.State().MemoText(), std::string("from a friend"));
  QCOMPARE(desk.window.Session().UndoCount(), std::size_t{1});
  QVERIFY(desk.window.Session().FieldChanged(0));
  QVERIFY(desk.window.Session().FieldChanged(12));
  QVERIFY(desk.window.Session().MemoChanged());
  QCOMPARE(ReadBytes(PathFromUtf8(desk.setup)), onDisk);  // nothing written

  desk.window.Menus().undo->trigger();
  QCOMPARE(desk.window.State().FieldText(0), std::string("45"));
  QCOMPARE(desk.window.State().MemoText(), std::string("soft"));
  QVERIFY(!desk.window.Session().AnyChanged());
}

void SharingTest::aBadImportShowsOneMessageAndChangesNothing_data() {
  QTest::addColumn<QByteArray>("content");  // empty: no such file
  QTest::newRow("no such file") << QByteArray();
  QTest::newRow("no JSON") << QByteArray("LF Tire = 50");
  QTest::newRow("no setup object") << QByteArray("[1, 2, 3]");
}

void SharingTest::aBadImportShowsOneMessageAndChangesNothing() {
  QFETCH(QByteArray, content);
  SharingDesk desk;
  const std::string file = desk.Path(QStringLiteral("bad.json"));
  if (!content.isEmpty()) WriteWhole(PathFromUtf8(file), content.toStdString());
  std::array<std::string, kFieldCount> before;
  for (int i = 0; i < kFieldCount; ++i) before[static_cast<std::size_t>(i)] = desk.window.State().FieldText(i);

  desk.dialog.answers.push_back(file);
  desk.Trigger("mnuImport");
  QCOMPARE(desk.toolkit.messages.size(), std::size_t{1});
  QCOMPARE(desk.toolkit.messages.front().title, std::string("Import"));
  QVERIFY(desk.toolkit.messages.front().text.starts_with("The setup cannot be imported: "));
  for (int i = 0; i < kFieldCount; ++i) {
    QCOMPARE(desk.window.State().FieldText(i), before[static_cast<std::size_t>(i)]);
  }
  QCOMPARE(desk.window.State().MemoText(), std::string("soft"));
  QCOMPARE(desk.window.Session().UndoCount(), std::size_t{0});
}

void SharingTest::exportWritesTheChosenFormat_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("starts");
  QTest::newRow("sheet") << "sheet"
                         << "race.html"
                         << "Export Setup Sheet"
                         << "<!DOCTYPE html>";
  QTest::newRow("text") << "text"
                        << "race.txt"
                        << "Export Chat Text"
                        << "Track: Bristol\nSetup: race.stg\n";
  QTest::newRow("json") << "json"
                        << "race.json"
                        << "Export JSON"
                        << "{";
  QTest::newRow("csv") << "csv"
                       << "race.csv"
                       << "Export CSV"
                       << "parameter,stored value,real value\nLF Tire,45,45\n";
}

void SharingTest::exportWritesTheChosenFormat() {
  QFETCH(QString, format);
  QFETCH(QString, file);
  QFETCH(QString, title);
  QFETCH(QString, starts);
  SharingDesk desk;
  const std::string out = desk.Path(QStringLiteral("BRISTOL/") + file);
  desk.dialog.answers.push_back(out);
  desk.Trigger(("mnuExport_" + format.toStdString()).c_str());

  QVERIFY(desk.toolkit.messages.empty());
  const FileRequest& asked = desk.dialog.shown.back();
  QCOMPARE(QtText(asked.title), title);
  QCOMPARE(asked.action, FileRequest::Action::Save);
  QCOMPARE(asked.start, out);  // the setup's path with the format's ending
  const std::string written = ReadBytes(PathFromUtf8(out));
  QVERIFY2(written.starts_with(starts.toStdString()), written.c_str());
  if (format == QStringLiteral("json")) {
    // What the export wrote, an import reads back as the boxes hold it.
    const auto back = ImportSetupFile(desk.files, out);
    QVERIFY(back);
    QCOMPARE(back->values[0], 45.0);
    QCOMPARE(back->comment, std::string("soft"));
  }
}

void SharingTest::exportRefusesTheSetupFileItself() {
  SharingDesk desk;
  const std::string onDisk = ReadBytes(PathFromUtf8(desk.setup));
  desk.dialog.answers.push_back(desk.setup);
  desk.Trigger("mnuExport_csv");
  QCOMPARE(desk.toolkit.messages.size(), std::size_t{1});
  QCOMPARE(desk.toolkit.messages.front().text,
           std::string("The setup cannot be exported: it would replace the setup file itself"));
  QCOMPARE(ReadBytes(PathFromUtf8(desk.setup)), onDisk);
}

void SharingTest::printsTheSheetToAPdf_data() {
  QTest::addColumn<QString>("comment");
  QTest::addColumn<bool>("onePage");
  QTest::newRow("a short comment") << QString("soft") << true;
  // Long enough to wrap over lines and push the page's last lines over.
  QTest::newRow("a few lines of comment")
      << QString("Window smoke test: LF Tire out of range, LR Camber off its value. ").repeated(6) << true;
  QTest::newRow("a comment pages long") << QString("Lap notes.\r\n").repeated(400) << false;
}

void SharingTest::printsTheSheetToAPdf() {
  QFETCH(QString, comment);
  QFETCH(bool, onePage);
  SharingDesk desk(comment.toStdString());
  const QString pdf = desk.folder.filePath(QStringLiteral("sheet.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(pdf);
  QVERIFY(desk.window.PrintSheet(printer));
  QVERIFY(desk.toolkit.messages.empty());
  const QFileInfo printed(pdf);
  QVERIFY(printed.exists());
  const std::string bytes = ReadBytes(PathFromUtf8(CorePath(pdf)));
  QVERIFY(bytes.starts_with("%PDF"));
  // Each page is one "/Type /Page" object ("/Type /Pages" is their list).
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  QCOMPARE(pages == 1, onePage);
  QVERIFY(pages >= 1);
}

void SharingTest::withNoPrinterPrintOffersToExportTheSheet_data() {
  QTest::addColumn<int>("button");  // 0: the box closed with Escape
  QTest::addColumn<bool>("exports");
  QTest::newRow("yes exports the sheet") << int(QMessageBox::Yes) << true;
  QTest::newRow("no does nothing") << int(QMessageBox::No) << false;
  QTest::newRow("escape does nothing") << 0 << false;
}

void SharingTest::withNoPrinterPrintOffersToExportTheSheet() {
  QFETCH(int, button);
  QFETCH(bool, exports);
  if (QPrinter().outputFormat() == QPrinter::NativeFormat) QSKIP("a printer is installed here");
  SharingDesk desk;
  // As on Windows and macOS, whose print dialogs take only a printer.
  desk.window.SetPrintDialogPrintsToFile(false);
  const std::string onDisk = ReadBytes(PathFromUtf8(desk.setup));
  const std::string out = desk.Path(QStringLiteral("BRISTOL/race.html"));
  if (exports) desk.dialog.answers.push_back(out);
  const std::size_t asked = desk.dialog.shown.size();

  ModalWatch watch([button](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Print"));
    QCOMPARE(box->text(), QString("No printer is installed. Export the setup sheet instead?"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
    if (button != 0) {
      box->button(static_cast<QMessageBox::StandardButton>(button))->click();
    } else {
      QTest::keyClick(box, Qt::Key_Escape);
    }
  });
  desk.Trigger("mnuPrint");
  QVERIFY(watch.looked);
  QVERIFY(desk.toolkit.messages.empty());
  QCOMPARE(ReadBytes(PathFromUtf8(desk.setup)), onDisk);
  if (!exports) {
    QCOMPARE(desk.dialog.shown.size(), asked);  // no file dialog
    QVERIFY(!QFileInfo::exists(QtPath(out)));
    return;
  }
  // The dialog and the file of File > Export > Setup Sheet...
  QCOMPARE(desk.dialog.shown.size(), asked + 1);
  const FileRequest& request = desk.dialog.shown.back();
  QCOMPARE(QtText(request.title), QString("Export Setup Sheet"));
  QCOMPARE(request.action, FileRequest::Action::Save);
  QCOMPARE(request.start, out);
  const auto sheet = ExportBoxes(desk.window.Session(), *ExportFormatNamed(kSheetFormat));
  QVERIFY(sheet);
  QCOMPARE(ReadBytes(PathFromUtf8(out)), *sheet);
}

void SharingTest::qtsOwnPrintDialogShowsWithNoPrinter() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  QSKIP("this system's print dialog is not a Qt widget a test can close");
#endif
  // Qt's own dialog prints to a PDF file when no printer is installed, so
  // it shows, and nothing is said about printers.
  SharingDesk desk;
  const std::size_t asked = desk.dialog.shown.size();
  bool printDialog = false;
  ModalWatch watch([&printDialog](QWidget& modal) { printDialog = qobject_cast<QPrintDialog*>(&modal) != nullptr; });
  desk.Trigger("mnuPrint");
  QVERIFY(watch.looked);
  QVERIFY(printDialog);
  QVERIFY(desk.toolkit.messages.empty());
  QCOMPARE(desk.dialog.shown.size(), asked);
}

void SharingTest::copyAsTextPutsTheChatTextOnTheClipboard() {
  SharingDesk desk;
  QGuiApplication::clipboard()->clear();
  desk.Trigger("mnuCopyAsText");
  const QString copied = QGuiApplication::clipboard()->text();
  QVERIFY(copied.startsWith(QStringLiteral("Track: Bristol\nSetup: race.stg\n")));
  QVERIFY(copied.contains(QStringLiteral("LF Tire 45 (default 50)\n")));
  QVERIFY(desk.toolkit.messages.empty());
}

GRIDVANE_QTEST(SharingTest)
#include "sharing_test.moc"
