// The window opened from outside its open dialog: a path on the command
// line and a file dropped on the window each open it exactly as "&Open"
// does; and the field boxes' tooltips with the real values.

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "app/track_box.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/qt/event_counter.h"
#include "support/qt/fake_qt_toolkit.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// One window with its platform, as the program makes it.
struct Session {
  Session() : window(toolkit, dialog, files) { window.show(); }
  SystemFileSystem files;
  FakeDialog dialog;
  FakeQtToolkit toolkit;
  SetupWindow window;
};

Colour BackOf(const QWidget& widget) {
  const QColor c = widget.palette().color(QPalette::Base);
  return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 | static_cast<Colour>(c.blue()) << 16;
}

// Everything on the window a user sees after an open, and the path the
// dialog would propose next.
QStringList Seen(const Session& s) {
  QStringList seen;
  for (int i = 0; i < kFieldCount; ++i) {
    seen << s.window.Field(i).text() << QString::number(BackOf(s.window.Field(i)), 16)
         << s.window.Field(i).toolTip();
  }
  seen << s.window.Input().text() << s.window.HexView().text() << s.window.PartLabel().text()
       << s.window.Track().currentText() << s.window.Memo().toPlainText()
       << QString::fromStdString(s.window.Core().FileName()) << QString::number(s.window.Core().CurrentField())
       << QString::number(s.window.Core().ValidationCount());
  for (const Notice& notice : s.toolkit.messages) seen << QString::fromStdString(notice.title + "|" + notice.text);
  return seen;
}

// A setup written byte by byte from the file layout: header, LF tire 45 at
// offset 48, RF camber -150 at 52, front spoiler 400 at 92, stagger 1500 at
// 100, every other value 0, the name field, zeros, and the comment "dropped".
QByteArray Fixture() {
  QByteArray bytes(144, '\0');
  bytes[0] = '\x02';
  bytes[2] = '\xEF';
  bytes[3] = '\xCD';
  auto put = [&bytes](int offset, qint32 value) {
    for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
  };
  put(48, 45);
  put(52, -150);
  put(92, 400);
  put(100, 1500);
  bytes.replace(128, 5, "X.STG");
  put(140, 7);
  return bytes + "dropped";
}

QString LastLine(const QString& text) { return text.section(u'\n', -1); }

}  // namespace

class OpenFromOutsideTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();

  void commandLineOpensAsOpenDoes_data();
  void commandLineOpensAsOpenDoes();
  void commandLineTakesRelativePathFromCurrentFolder();
  void commandLineWithoutArgumentDoesNothing();

  void dropOpensAsOpenDoes();
  void dropOnTheCommentsBoxOpensInsteadOfInserting();
  void dragsTheWindowRefuses_data();
  void dragsTheWindowRefuses();

  void tooltipGivesRealValueAndFollowsEdits();
  void tooltipsChangeOnlyForChangedFields();

 private:
  QString Write(const QString& relative, const QByteArray& bytes);
  // Drags `data` onto `target` and drops it there; returns whether the
  // target took the drag, and the action the drop was answered with.
  static std::pair<bool, Qt::DropAction> DragAndDrop(QWidget& target, QMimeData& data);

  std::unique_ptr<QTemporaryDir> folder_;
};

void OpenFromOutsideTest::initTestCase() { ApplyLook(); }

void OpenFromOutsideTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

QString OpenFromOutsideTest::Write(const QString& relative, const QByteArray& bytes) {
  const QString path = folder_->filePath(relative);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

std::pair<bool, Qt::DropAction> OpenFromOutsideTest::DragAndDrop(QWidget& target, QMimeData& data) {
  // A file manager offers copying and moving, and proposes a move when
  // Shift is held.
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  const QPoint middle = target.rect().center();
  QDragEnterEvent enter(middle, offered, &data, Qt::LeftButton, Qt::NoModifier);
  enter.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&target, &enter);
  if (!enter.isAccepted()) return {false, Qt::IgnoreAction};
  QDropEvent drop(QPointF(middle), offered, &data, Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&target, &drop);
  return {drop.isAccepted(), drop.dropAction()};
}

void OpenFromOutsideTest::commandLineOpensAsOpenDoes_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QString>("message");

  QTest::newRow("track from the folder") << "BRISTOL/X.STG" << true << "";
  QTest::newRow("no track key") << "setups/X.STG" << true << "Unknown Track";
  QTest::newRow("missing file") << "BRISTOL/gone.stg" << false << "Open File Error";
}

void OpenFromOutsideTest::commandLineOpensAsOpenDoes() {
  QFETCH(QString, file);
  QFETCH(bool, exists);
  QFETCH(QString, message);
  const QString path = exists ? Write(file, Fixture()) : folder_->filePath(file);
  QVERIFY(!path.isEmpty());

  Session menu;
  menu.dialog.answers.push_back(QFile::encodeName(path).toStdString());
  menu.window.Menus().open->trigger();

  Session started;
  started.window.OpenFromCommandLine({QStringLiteral("gridvane"), path});

  QCOMPARE(started.dialog.shown.size(), std::size_t{0});
  QCOMPARE(Seen(started), Seen(menu));
  QCOMPARE(started.toolkit.messages.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
  if (!message.isEmpty()) QCOMPARE(QString::fromStdString(started.toolkit.messages[0].title), message);
  if (exists) {
    QCOMPARE(started.window.Field(0).text(), QString("45"));
    QCOMPARE(started.window.Memo().toPlainText(), QString("dropped"));
  } else {
    QVERIFY(!QFile::exists(path));  // an open creates nothing
  }
}

void OpenFromOutsideTest::commandLineTakesRelativePathFromCurrentFolder() {
  const QString path = Write("BRISTOL/X.STG", Fixture());
  const QString before = QDir::currentPath();
  QVERIFY(QDir::setCurrent(folder_->filePath("BRISTOL")));
  Session started;
  // Only the whole path names the track.
  started.window.OpenFromCommandLine({QStringLiteral("gridvane"), QStringLiteral("X.STG")});
  QDir::setCurrent(before);
  QVERIFY(started.toolkit.messages.empty());
  QCOMPARE(started.window.Track().currentText(), QString("Bristol"));
  // Paths, not strings: Windows writes its own separator.
  QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(started.window.Core().FileName())),
           QDir(folder_->path()).absoluteFilePath("BRISTOL/X.STG"));
  QCOMPARE(started.window.Field(0).text(), QString("45"));
  QCOMPARE(BackOf(started.window.Field(23)), kWhite);  // 400 at Bristol
}

void OpenFromOutsideTest::commandLineWithoutArgumentDoesNothing() {
  Session started;
  const QStringList before = Seen(started);
  started.window.OpenFromCommandLine({QStringLiteral("gridvane")});
  started.window.OpenFromCommandLine({});
  QCOMPARE(Seen(started), before);
  QCOMPARE(started.dialog.shown.size(), std::size_t{0});
}

void OpenFromOutsideTest::dropOpensAsOpenDoes() {
  const QString path = Write("BRISTOL/X.STG", Fixture());
  Session menu;
  menu.dialog.answers.push_back(QFile::encodeName(path).toStdString());
  menu.window.Menus().open->trigger();

  Session dropped;
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const auto [taken, action] = DragAndDrop(dropped.window, data);
  QVERIFY(taken);
  // Answered as a copy even though a move was proposed: the source keeps
  // its file.
  QCOMPARE(action, Qt::CopyAction);
  // The open follows once the drop has been answered.
  QCOMPARE(dropped.window.Field(0).text(), QString("50"));
  QTRY_COMPARE(dropped.window.Field(0).text(), QString("45"));
  QCOMPARE(Seen(dropped), Seen(menu));
  QCOMPARE(dropped.dialog.shown.size(), std::size_t{0});
  QVERIFY(QFile::exists(path));
}

void OpenFromOutsideTest::dropOnTheCommentsBoxOpensInsteadOfInserting() {
  const QString path = Write("BRISTOL/X.STG", Fixture());
  Session dropped;
  // File managers add the path as text too, which a text box would insert.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  data.setText(path);
  for (QWidget* target : {dropped.window.Memo().viewport(), static_cast<QWidget*>(&dropped.window.Input())}) {
    const auto [taken, action] = DragAndDrop(*target, data);
    QVERIFY(taken);
    QCOMPARE(action, Qt::CopyAction);
  }
  QTRY_COMPARE(dropped.window.Memo().toPlainText(), QString("dropped"));
  QCOMPARE(dropped.window.Field(0).text(), QString("45"));
  QCOMPARE(dropped.window.Input().text(), QString("1500"));  // field 32 selected, as after "&Open"
  QVERIFY(dropped.toolkit.messages.empty());
}

void OpenFromOutsideTest::dragsTheWindowRefuses_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<QString>("text");

  const QUrl a = QUrl::fromLocalFile(QStringLiteral("/tmp/BRISTOL/a.stg"));
  const QUrl b = QUrl::fromLocalFile(QStringLiteral("/tmp/BRISTOL/b.stg"));
  QTest::newRow("two files") << QList<QUrl>{a, b} << QString();
  QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.stg"))} << QString();
  QTest::newRow("plain text") << QList<QUrl>{} << QStringLiteral("/tmp/BRISTOL/a.stg");
}

void OpenFromOutsideTest::dragsTheWindowRefuses() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(QString, text);
  Session dropped;
  const QStringList before = Seen(dropped);
  QMimeData data;
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text);
  // (The text boxes keep their own handling of such drags: they insert
  // them as text, as they always did.)
  QVERIFY(!DragAndDrop(dropped.window, data).first);
  QCoreApplication::processEvents();
  QCOMPARE(Seen(dropped), before);
}

void OpenFromOutsideTest::tooltipGivesRealValueAndFollowsEdits() {
  Session s;
  FieldBox& camber = s.window.Field(5);
  QCOMPARE(camber.toolTip(), QString("RF Camber     (2 decimal places not shown)\n"
                                     "Range: -300 to 300 (-3.00 to 3.00)\n"
                                     "Step: 10 (0.10)\n"
                                     "Real value: -2.70"));
  QCOMPARE(camber.text(), QString("-270"));  // the box keeps the whole number

  QTest::mouseClick(&camber, Qt::LeftButton);
  QCoreApplication::sendPostedEvents();
  QTest::mouseClick(&s.window.UpButton(), Qt::LeftButton);
  QCOMPARE(camber.text(), QString("-260"));
  QCOMPARE(s.window.Input().text(), QString("-260"));
  QCOMPARE(LastLine(camber.toolTip()), QString("Real value: -2.60"));

  // And after an open.
  const QString path = Write("BRISTOL/X.STG", Fixture());
  s.window.OpenFromCommandLine({QStringLiteral("gridvane"), path});
  QCOMPARE(LastLine(camber.toolTip()), QString("Real value: -1.50"));
  QCOMPARE(LastLine(s.window.Field(32).toolTip()), QString("Real value: 1.500"));
  QCOMPARE(s.window.Field(0).toolTip(), QString("LF Tire\nRange: 30 to 60\nStep: 1"));
}

void OpenFromOutsideTest::tooltipsChangeOnlyForChangedFields() {
  Session s;
  // Counts each box's tooltip changes.
  EventCounter changes{QEvent::ToolTipChange};
  for (int i = 0; i < kFieldCount; ++i) s.window.Field(i).installEventFilter(&changes);

  QTest::mouseClick(&s.window.Field(12), Qt::LeftButton);
  QCoreApplication::sendPostedEvents();
  s.window.Input().end(false);
  QTest::keyClicks(&s.window.Input(), "5");  // 17505
  QTest::keyClick(&s.window.Input(), Qt::Key_Backspace);
  QCOMPARE(s.window.Field(12).text(), QString("1750"));
  QCOMPARE(changes.count.value(&s.window.Field(12)), 2);
  for (int i = 0; i < kFieldCount; ++i) {
    if (i != 12) QCOMPARE(changes.count.value(&s.window.Field(i)), 0);
  }
}

GRIDVANE_QTEST(OpenFromOutsideTest)
#include "open_from_outside_test.moc"
