// The window coming back to the front after another program rewrote the
// opened setup: the real question box appears, and its answer is obeyed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/field_box.h"
#include "app/window_menus.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// A setup made by hand from the file layout: the header, every value 0 but
// the LF tire (offset 48), the name field "RACE.STG", zeros, and the
// comment.
QByteArray SetupBytes(char lfTire, const QByteArray& comment) {
  QByteArray bytes(144, '\0');
  bytes.replace(0, 4, QByteArray("\x02\x00\xEF\xCD", 4));
  bytes[48] = lfTire;
  bytes.replace(128, 8, "RACE.STG");
  bytes[140] = static_cast<char>(comment.size());
  return bytes + comment;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

class FileChangedTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void init();
  void cleanup();
  void comingBackAfterAnotherProgramWroteAsksToReload_data();
  void comingBackAfterAnotherProgramWroteAsksToReload();
  void comingBackToAnUnchangedFileAsksNothing();
  void reloadOverChangesNotSavedSaysSoAndUndoTakesItBack();

 private:
  // Another window takes the focus, then the setup window gets it back.
  void LeaveAndComeBack();
  // Runs `look` on the first modal box that opens, inside the event loop
  // that shows it; a box `look` left open is closed.
  void WhenModal(std::function<void(QWidget&)> look);

  std::unique_ptr<QTemporaryDir> folder_;
  QString path_;
  SystemFileSystem files_;
  FakeDialog dialog_;
  QtToolkit toolkit_;
  std::unique_ptr<SetupWindow> window_;
  std::unique_ptr<QWidget> other_;
  std::unique_ptr<QTimer> poll_;
  bool looked_ = false;
};

void FileChangedTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QVERIFY(QDir().mkpath(folder_->filePath("BRISTOL")));
  path_ = folder_->filePath("BRISTOL/race.stg");
  QVERIFY(Write(path_, SetupBytes(50, "soft")));
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  window_->OpenFromCommandLine({"gridvane", path_});
  QCOMPARE(window_->Field(0).text(), QString("50"));
  // The window's first activation has its own look at the file queued;
  // let it run before the test changes the file.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  other_ = std::make_unique<QWidget>();
  looked_ = false;
}

void FileChangedTest::cleanup() {
  poll_.reset();
  window_.reset();
  other_.reset();
}

void FileChangedTest::LeaveAndComeBack() {
  other_->show();
  other_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(other_.get()));
  window_->activateWindow();
}

void FileChangedTest::WhenModal(std::function<void(QWidget&)> look) {
  poll_ = std::make_unique<QTimer>();
  poll_->setInterval(10);
  connect(poll_.get(), &QTimer::timeout, this, [this, look = std::move(look)] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll_->stop();
    looked_ = true;
    look(*modal);
    if (modal && modal->isVisible()) QMetaObject::invokeMethod(modal, "reject");
  });
  poll_->start();
}

void FileChangedTest::comingBackAfterAnotherProgramWroteAsksToReload_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("shown");  // the LF tire afterwards
  QTest::newRow("yes reloads") << int(QMessageBox::Yes) << "45";
  QTest::newRow("no keeps the window") << int(QMessageBox::No) << "50";
}

void FileChangedTest::comingBackAfterAnotherProgramWroteAsksToReload() {
  QFETCH(int, button);
  QFETCH(QString, shown);
  QVERIFY(Write(path_, SetupBytes(45, "hard")));
  WhenModal([button](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("File Changed"));
    QCOMPARE(box->text(), QString("The setup file has been changed by another program. Reload it?"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    box->button(static_cast<QMessageBox::StandardButton>(button))->click();
  });
  LeaveAndComeBack();
  QTRY_VERIFY(looked_);
  QTRY_COMPARE(window_->Field(0).text(), shown);

  // The same change is not asked about again.
  looked_ = false;
  WhenModal([](QWidget&) {});
  LeaveAndComeBack();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QTest::qWait(100);
  QVERIFY(!looked_);
}

void FileChangedTest::comingBackToAnUnchangedFileAsksNothing() {
  QVERIFY(Write(path_, SetupBytes(50, "soft")));  // the same bytes again
  WhenModal([](QWidget&) {});
  LeaveAndComeBack();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QTest::qWait(100);
  QVERIFY(!looked_);
  QCOMPARE(window_->Field(0).text(), QString("50"));
}

void FileChangedTest::reloadOverChangesNotSavedSaysSoAndUndoTakesItBack() {
  QTest::mouseClick(&window_->Field(0), Qt::LeftButton);
  QCoreApplication::sendPostedEvents();
  window_->Input().selectAll();
  QTest::keyClicks(&window_->Input(), "47");
  QCOMPARE(window_->Field(0).text(), QString("47"));
  QVERIFY(Write(path_, SetupBytes(45, "hard")));
  WhenModal([](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->text(),
             QString("The setup file has been changed by another program. Reload it and lose your changes?"));
    // Enter keeps the changes.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    box->button(QMessageBox::Yes)->click();
  });
  LeaveAndComeBack();
  QTRY_VERIFY(looked_);
  QTRY_COMPARE(window_->Field(0).text(), QString("45"));
  QVERIFY(window_->Menus().undo->isEnabled());
  window_->Menus().undo->trigger();
  QCOMPARE(window_->Field(0).text(), QString("47"));
  QVERIFY(window_->Session().FieldChanged(0));
  QCOMPARE(window_->Session().OpenedText(0), std::string("45"));
}

GRIDVANE_QTEST(FileChangedTest)
#include "file_changed_test.moc"
