// Closing the window and File > Exit with changes not saved: the real
// question box appears with Save, Discard and Cancel, and the window stays
// open unless the changes are saved or let go.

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
#include <algorithm>
#include <functional>
#include <memory>

#include "app/field_box.h"
#include "app/look.h"
#include "app/setup_window.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/qt/fake_qt_toolkit.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// A setup made by hand from the file layout: the header, every value 0 but
// the LF tire (offset 48), the name field "RACE.STG", zeros, no comment.
QByteArray SetupBytes(char lfTire) {
  QByteArray bytes(144, '\0');
  bytes.replace(0, 4, QByteArray("\x02\x00\xEF\xCD", 4));
  bytes[48] = lfTire;
  bytes.replace(128, 8, "RACE.STG");
  return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The file's LF tire byte, or -1 when it cannot be read.
int LfTireIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  return bytes.size() > 48 ? static_cast<unsigned char>(bytes[48]) : -1;
}

}  // namespace

class CloseWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void init();
  void cleanup();
  void closingUnchangedWindowAsksNothing();
  void closingWithChangesAsks_data();
  void closingWithChangesAsks();
  void exitOfASetupWithoutFileSavesThroughSaveAs();
  void failedSaveKeepsTheWindowOpen();

 private:
  // Runs `look` on the first modal box that opens, inside the event loop
  // that shows it; a box `look` left open is closed.
  void WhenModal(std::function<void(QWidget&)> look);
  // Types `text` into the LF tire's box through the edit box.
  void TypeLfTire(const QString& text);
  // Clicks `button` in the close question, after checking its buttons.
  void AnswerCloseQuestion(QMessageBox::StandardButton button, const QString& text);

  std::unique_ptr<QTemporaryDir> folder_;
  QString path_;
  SystemFileSystem files_;
  FakeDialog dialog_;
  FakeQtToolkit toolkit_;
  std::unique_ptr<SetupWindow> window_;
  std::unique_ptr<QTimer> poll_;
  bool looked_ = false;
};

void CloseWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QVERIFY(QDir().mkpath(folder_->filePath("BRISTOL")));
  path_ = folder_->filePath("BRISTOL/race.stg");
  QVERIFY(Write(path_, SetupBytes(50)));
  dialog_ = FakeDialog();
  toolkit_.messages.clear();
  toolkit_.ends = 0;
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  looked_ = false;
}

void CloseWindowTest::cleanup() {
  poll_.reset();
  window_.reset();
}

void CloseWindowTest::WhenModal(std::function<void(QWidget&)> look) {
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

void CloseWindowTest::TypeLfTire(const QString& text) {
  QTest::mouseClick(&window_->Field(0), Qt::LeftButton);
  QCoreApplication::sendPostedEvents();
  window_->Input().selectAll();
  QTest::keyClicks(&window_->Input(), text);
  QCOMPARE(window_->Field(0).text(), text);
}

void CloseWindowTest::AnswerCloseQuestion(QMessageBox::StandardButton button, const QString& text) {
  WhenModal([button, text](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Unsaved Changes"));
    QCOMPARE(box->text(), text);
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Enter keeps the work; Escape and the box's own close cancel.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
    box->button(button)->click();
  });
}

void CloseWindowTest::closingUnchangedWindowAsksNothing() {
  window_->OpenFromCommandLine({"gridvane", path_});
  WhenModal([](QWidget&) {});
  QVERIFY(window_->close());
  QCOMPARE(toolkit_.ends, 1);
  QVERIFY(!window_->isVisible());
  QTest::qWait(50);
  QVERIFY(!looked_);
}

void CloseWindowTest::closingWithChangesAsks_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<int>("lfTireInFile");
  QTest::newRow("Save writes the file and closes") << int(QMessageBox::Save) << true << 45;
  QTest::newRow("Discard closes and writes nothing") << int(QMessageBox::Discard) << true << 50;
  QTest::newRow("Cancel keeps the window") << int(QMessageBox::Cancel) << false << 50;
}

void CloseWindowTest::closingWithChangesAsks() {
  QFETCH(int, button);
  QFETCH(bool, closed);
  QFETCH(int, lfTireInFile);
  window_->OpenFromCommandLine({"gridvane", path_});
  TypeLfTire("45");
  AnswerCloseQuestion(static_cast<QMessageBox::StandardButton>(button), "Save changes to race.stg before closing?");
  QCOMPARE(window_->close(), closed);
  QVERIFY(looked_);
  QCOMPARE(window_->isVisible(), !closed);
  QCOMPARE(toolkit_.ends, closed ? 1 : 0);
  QCOMPARE(LfTireIn(path_), lfTireInFile);
  QVERIFY(dialog_.shown.empty());
  QVERIFY(toolkit_.messages.empty());
  if (!closed) QCOMPARE(window_->Field(0).text(), QString("45"));
}

void CloseWindowTest::exitOfASetupWithoutFileSavesThroughSaveAs() {
  TypeLfTire("45");
  const QString chosen = folder_->filePath("NEW.STG");
  dialog_.answers.push_back(QFile::encodeName(chosen).toStdString());
  AnswerCloseQuestion(QMessageBox::Save, "Save changes to the setup before closing?");
  window_->Menus().exit->trigger();
  QVERIFY(looked_);
  QCOMPARE(dialog_.shown.size(), std::size_t{1});
  QCOMPARE(dialog_.shown.front().action, FileRequest::Action::Save);
  QCOMPARE(LfTireIn(chosen), 45);
  QCOMPARE(toolkit_.ends, 1);
  QVERIFY(!window_->isVisible());
}

void CloseWindowTest::failedSaveKeepsTheWindowOpen() {
  window_->OpenFromCommandLine({"gridvane", path_});
  TypeLfTire("45");
  // The setup's folder is gone: the save cannot make its file there.
  QVERIFY(QDir(folder_->filePath("BRISTOL")).removeRecursively());
  AnswerCloseQuestion(QMessageBox::Save, "Save changes to race.stg before closing?");
  QVERIFY(!window_->close());
  QVERIFY(looked_);
  QVERIFY(window_->isVisible());
  QCOMPARE(toolkit_.ends, 0);
  // The save's failure is told (coming back to the window may also tell
  // that the file has gone).
  QVERIFY(std::any_of(toolkit_.messages.begin(), toolkit_.messages.end(),
                      [](const Notice& notice) { return notice.title == "Save File Error"; }));
  QCOMPARE(window_->Field(0).text(), QString("45"));
}

GRIDVANE_QTEST(CloseWindowTest)
#include "close_window_test.moc"
