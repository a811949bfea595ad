// The Qt side of the platform: the real file dialog and message boxes, each
// looked at while it is open and then answered as a user would.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

#include "app/look.h"
#include "app/qt_file_dialog.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "editor/file_messages.h"
#include "setupfile/file_system.h"
#include "setupfile/system_file_system.h"
#include "support/qt/fake_qt_toolkit.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;

namespace {

// Runs `look` on the modal dialog as soon as it is open; a dialog that
// `look` left open (a failed check returns early) is cancelled, so that a
// failure cannot hang the test.
void WhenOpen(std::function<void(QWidget&)> look) {
  QTimer::singleShot(0, [look = std::move(look)] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    QVERIFY(modal);
    look(*modal);
    if (modal && modal->isVisible()) QMetaObject::invokeMethod(modal, "reject");
  });
}

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void saveDialogProposesLastPathAndAsksNothing();
  void cancelledOpenAnswersNothing();
  void captionsFollowEachRequest();
  void folderRequestChoosesAFolder();
  void dialogMayOutliveItsWindow();
  void dialogShowsItsColumnsWhole();
  void toolkitMayOutliveItsWindow();
  void messageBoxes_data();
  void messageBoxes();
  void questions_data();
  void questions();
};

void PlatformTest::saveDialogProposesLastPathAndAsksNothing() {
  QTemporaryDir folder;
  const QString old = folder.filePath("OLD.STG");
  QFile(old).open(QIODevice::WriteOnly);
  QWidget owner;
  QtFileDialog dialog(&owner);
  QVERIFY(owner.findChildren<QFileDialog*>().isEmpty());  // made on first use only

  const FileRequest request{"", kSetupFilter, QFile::encodeName(old).toStdString(), FileRequest::Action::Save,
                            FileRequest::Target::File};
  const QString chosen = folder.filePath("NEW.ST1");
  WhenOpen([&](QWidget& modal) {
    auto* qt = qobject_cast<QFileDialog*>(&modal);
    QVERIFY(qt);
    QCOMPARE(qt->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(qt->windowTitle(), QString("Save As"));
    QCOMPARE(qt->nameFilters(), QStringList({"STG Files (*.stg)", "All Files (*)", "St1 Files (*.st1)"}));
    QCOMPARE(qt->selectedNameFilter(), QString("STG Files (*.stg)"));
    QCOMPARE(qt->selectedFiles(), QStringList({old}));
    QVERIFY(qt->testOption(QFileDialog::DontConfirmOverwrite));
    QVERIFY(qt->defaultSuffix().isEmpty());
    qt->selectFile(chosen);
    QMetaObject::invokeMethod(qt, "accept");
  });
  const std::optional<std::string> answer = dialog.Ask(request);
  QVERIFY(answer);
  QCOMPARE(QString::fromStdString(*answer), chosen);
  QCOMPARE(owner.findChildren<QFileDialog*>().size(), 1);
}

void PlatformTest::cancelledOpenAnswersNothing() {
  QWidget owner;
  QtFileDialog dialog(&owner);
  const FileRequest request{"", kSetupFilter, "/nowhere/LAST.STG", FileRequest::Action::Open,
                            FileRequest::Target::File};
  for (int use = 0; use < 2; ++use) {
    WhenOpen([](QWidget& modal) {
      auto* qt = qobject_cast<QFileDialog*>(&modal);
      QVERIFY(qt);
      QCOMPARE(qt->acceptMode(), QFileDialog::AcceptOpen);
      QCOMPARE(qt->fileMode(), QFileDialog::AnyFile);  // no existing file demanded
      qt->reject();
    });
    QVERIFY(!dialog.Ask(request));
  }
  QCOMPARE(owner.findChildren<QFileDialog*>().size(), 1);  // kept between uses
}

void PlatformTest::captionsFollowEachRequest() {
  // One dialog for every request, as in the program: each shows its own
  // caption, never the one before.
  QWidget owner;
  QtFileDialog dialog(&owner);
  const struct {
    FileRequest::Action action;
    FileRequest::Target target;
    const char* title;
    const char* shown;
  } rows[] = {
      {FileRequest::Action::Open, FileRequest::Target::File, "Compare With", "Compare With"},
      {FileRequest::Action::Open, FileRequest::Target::File, "", "Open"},
      {FileRequest::Action::Save, FileRequest::Target::File, "", "Save As"},
      {FileRequest::Action::Open, FileRequest::Target::Folder, "", "Find Directory"},
      {FileRequest::Action::Open, FileRequest::Target::File, "", "Open"},
  };
  for (const auto& row : rows) {
    QString seen;
    WhenOpen([&](QWidget& modal) { seen = modal.windowTitle(); });
    QVERIFY(!dialog.Ask(FileRequest{row.title, kSetupFilter, "", row.action, row.target}));
    QCOMPARE(seen, QString(row.shown));
  }
}

void PlatformTest::folderRequestChoosesAFolder() {
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkpath("SETUPS/BRISTOL"));
  QWidget owner;
  QtFileDialog dialog(&owner);
  const FileRequest request{"", "", QFile::encodeName(folder.filePath("SETUPS")).toStdString(),
                            FileRequest::Action::Open, FileRequest::Target::Folder};
  const QString chosen = folder.filePath("SETUPS/BRISTOL");
  WhenOpen([&](QWidget& modal) {
    auto* qt = qobject_cast<QFileDialog*>(&modal);
    QVERIFY(qt);
    QCOMPARE(qt->fileMode(), QFileDialog::Directory);
    QVERIFY(qt->testOption(QFileDialog::ShowDirsOnly));
    QCOMPARE(qt->directory().absolutePath(), QDir(folder.filePath("SETUPS")).absolutePath());
    qt->selectFile(chosen);
    QMetaObject::invokeMethod(qt, "accept");
  });
  const std::optional<std::string> answer = dialog.Ask(request);
  QVERIFY(answer);
  QCOMPARE(QDir(QString::fromStdString(*answer)).absolutePath(), QDir(chosen).absolutePath());
}

void PlatformTest::dialogMayOutliveItsWindow() {
  // As in the program: the dialog object is made before the window and
  // destroyed after it, while the Qt dialog belongs to the window.
  QtFileDialog dialog;
  auto owner = std::make_unique<QWidget>();
  dialog.SetParent(owner.get());
  WhenOpen([](QWidget& modal) { QMetaObject::invokeMethod(&modal, "reject"); });
  QVERIFY(!dialog.Ask(FileRequest{}));
  QCOMPARE(owner->findChildren<QFileDialog*>().size(), 1);
  owner.reset();  // takes the Qt dialog with it; ~QtFileDialog must not delete it again
}

void PlatformTest::dialogShowsItsColumnsWhole() {
  QTemporaryDir folder;
  const QString setup = folder.filePath("SETUP.STG");
  QFile file(setup);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(175, '\0'));  // shown as "175 bytes"
  file.close();
  QtFileDialog dialog;
  const FileRequest request{"", kSetupFilter, QFile::encodeName(setup).toStdString(), FileRequest::Action::Open,
                            FileRequest::Target::File};
  bool looked = false;
  WhenOpen([&](QWidget& modal) {
    auto* details = modal.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details);
    // The folder is read on a worker thread.
    QTRY_COMPARE(details->model()->rowCount(details->rootIndex()), 1);
    const QHeaderView& header = *details->header();
    int total = 0;
    for (int column = 0; column < header.count(); ++column) total += header.sectionSize(column);
    QVERIFY2(total <= details->viewport()->width(), "a column lies past the dialog's edge");
    for (const int column : {1, 3}) {  // Size, Date Modified
      const QModelIndex cell = details->model()->index(0, column, details->rootIndex());
      QVERIFY2(header.sectionSize(column) >= details->sizeHintForIndex(cell).width(),
               qPrintable(cell.data().toString()));
    }
    looked = true;
  });
  QVERIFY(!dialog.Ask(request));
  QVERIFY(looked);
}

void PlatformTest::toolkitMayOutliveItsWindow() {
  // As in the program's start: the toolkit is made before the window and
  // destroyed after it.
  gridvane::testing::FakeQtToolkit toolkit;
  QtFileDialog dialog;
  SystemFileSystem files;
  auto window = std::make_unique<SetupWindow>(toolkit, dialog, files);
  QCOMPARE(toolkit.Window(), window.get());
  window.reset();
  QCOMPARE(toolkit.Window(), nullptr);
  // With no window left these reach nothing (a dangling window would be
  // written to here).
  toolkit.SetWindowTop(120);
  toolkit.FocusInput();
  toolkit.QueueLeftArrow();
}

void PlatformTest::messageBoxes_data() {
  QTest::addColumn<int>("icon");
  QTest::addColumn<int>("qtIcon");
  QTest::newRow("information") << int(NoticeIcon::Information) << int(QMessageBox::Information);
  QTest::newRow("exclamation") << int(NoticeIcon::Exclamation) << int(QMessageBox::Warning);
  QTest::newRow("none") << int(NoticeIcon::None) << int(QMessageBox::NoIcon);
}

void PlatformTest::messageBoxes() {
  QFETCH(int, icon);
  QFETCH(int, qtIcon);
  QtToolkit toolkit;
  const Notice notice{"Error in saving file!<b>not bold</b>", "Save File Error", static_cast<NoticeIcon>(icon)};
  bool looked = false;
  WhenOpen([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Error in saving file!<b>not bold</b>"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->windowTitle(), QString("Save File Error"));
    QCOMPARE(int(box->icon()), qtIcon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
    looked = true;
    box->buttons().first()->click();
  });
  toolkit.ShowMessage(notice);  // returns once OK is pressed
  QVERIFY(looked);
}

void PlatformTest::questions_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<int>("defaultAnswer");  // the question's
  QTest::addColumn<int>("defaultButton");  // the box's
  QTest::newRow("yes") << int(QMessageBox::Yes) << true << int(Answer::Yes) << int(QMessageBox::Yes);
  QTest::newRow("no") << int(QMessageBox::No) << false << int(Answer::Yes) << int(QMessageBox::Yes);
  QTest::newRow("yes, No the default") << int(QMessageBox::Yes) << true << int(Answer::No) << int(QMessageBox::No);
  QTest::newRow("no, No the default") << int(QMessageBox::No) << false << int(Answer::No) << int(QMessageBox::No);
}

void PlatformTest::questions() {
  QFETCH(int, button);
  QFETCH(bool, answer);
  QFETCH(int, defaultAnswer);
  QFETCH(int, defaultButton);
  QtToolkit toolkit;
  const Notice question{"Reload <i>it</i>?", "File Changed", NoticeIcon::Question, static_cast<Answer>(defaultAnswer)};
  bool looked = false;
  WhenOpen([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Reload <i>it</i>?"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->windowTitle(), QString("File Changed"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box->defaultButton(), box->button(static_cast<QMessageBox::StandardButton>(defaultButton)));
    // Escape and the box's own close answer No.
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
    looked = true;
    box->button(static_cast<QMessageBox::StandardButton>(button))->click();
  });
  QCOMPARE(toolkit.AskYesNo(question), answer);
  QVERIFY(looked);
}

GRIDVANE_QTEST(PlatformTest)
#include "platform_test.moc"
