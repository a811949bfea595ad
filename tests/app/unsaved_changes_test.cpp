// Changes not saved in the window: closing it and File > Exit show the real
// question box with Save, Discard and Cancel, and the window stays open
// unless the changes are saved or let go; File > Open and a drop ask before
// losing them, No the default.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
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

class UnsavedChangesTest : public QObject {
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
  void openOverChangesAsksWithNoTheDefault_data();
  void openOverChangesAsksWithNoTheDefault();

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

void UnsavedChangesTest::init() {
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

void UnsavedChangesTest::cleanup() {
  poll_.reset();
  window_.reset();
}

void UnsavedChangesTest::WhenModal(std::function<void(QWidget&)> look) {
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

void UnsavedChangesTest::TypeLfTire(const QString& text) {
  QTest::mouseClick(&window_->Field(0), Qt::LeftButton);
  QCoreApplication::sendPostedEvents();
  window_->Input().selectAll();
  QTest::keyClicks(&window_->Input(), text);
  QCOMPARE(window_->Field(0).text(), text);
}

void UnsavedChangesTest::AnswerCloseQuestion(QMessageBox::StandardButton button, const QString& text) {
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

void UnsavedChangesTest::closingUnchangedWindowAsksNothing() {
  window_->OpenFromCommandLine({"gridvane", path_});
  WhenModal([](QWidget&) {});
  QVERIFY(window_->close());
  QCOMPARE(toolkit_.ends, 1);
  QVERIFY(!window_->isVisible());
  QTest::qWait(50);
  QVERIFY(!looked_);
}

void UnsavedChangesTest::closingWithChangesAsks_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<int>("lfTireInFile");
  QTest::newRow("Save writes the file and closes") << int(QMessageBox::Save) << true << 45;
  QTest::newRow("Discard closes and writes nothing") << int(QMessageBox::Discard) << true << 50;
  QTest::newRow("Cancel keeps the window") << int(QMessageBox::Cancel) << false << 50;
}

void UnsavedChangesTest::closingWithChangesAsks() {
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

void UnsavedChangesTest::exitOfASetupWithoutFileSavesThroughSaveAs() {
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

void UnsavedChangesTest::failedSaveKeepsTheWindowOpen() {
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

void UnsavedChangesTest::openOverChangesAsksWithNoTheDefault_data() {
  QTest::addColumn<bool>("drop");
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("shown");  // the LF tire afterwards
  QTest::newRow("File > Open, No keeps the changes") << false << int(QMessageBox::No) << "45";
  QTest::newRow("File > Open, Yes opens") << false << int(QMessageBox::Yes) << "40";
  QTest::newRow("a drop, No keeps the changes") << true << int(QMessageBox::No) << "45";
  QTest::newRow("a drop, Yes opens") << true << int(QMessageBox::Yes) << "40";
}

void UnsavedChangesTest::openOverChangesAsksWithNoTheDefault() {
  QFETCH(bool, drop);
  QFETCH(int, button);
  QFETCH(QString, shown);
  window_->OpenFromCommandLine({"gridvane", path_});
  TypeLfTire("45");
  const QString other = folder_->filePath("BRISTOL/other.stg");
  QVERIFY(Write(other, SetupBytes(40)));
  WhenModal([button](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Unsaved Changes"));
    QCOMPARE(box->text(), QString("The setup has changes that are not saved. Open the other setup and lose them?"));
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    box->button(static_cast<QMessageBox::StandardButton>(button))->click();
  });
  if (drop) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    const QPoint middle = window_->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &event);
    QVERIFY(event.isAccepted());
  } else {
    dialog_.answers.push_back(QFile::encodeName(other).toStdString());
    window_->Menus().open->trigger();
  }
  QTRY_VERIFY(looked_);
  QTRY_COMPARE(window_->Field(0).text(), shown);
}

GRIDVANE_QTEST(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
