// The window keeps every version in its history, in a store of a temporary
// folder: each open and save is there once written; a store that cannot be
// used turns history off with one line in the status bar, and the window
// goes on opening, editing and saving as before.

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "app/look.h"
#include "history_desk.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

class WindowHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void eachOpenAndSaveIsKept();
  void aStoreThatCannotBeUsedTurnsHistoryOffWithOneLine();
};

void WindowHistoryTest::eachOpenAndSaveIsKept() {
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 50}}), "soft");
  const std::string opened = ReadBytes(PathFromUtf8(path));
  desk.Open(path);
  desk.window.Memo().setPlainText(QStringLiteral("hard"));
  desk.Save(path);
  desk.history.Flush();

  const auto versions = desk.history.List(path);
  QVERIFY(versions);
  QCOMPARE(versions->size(), std::size_t{2});
  QCOMPARE(versions->at(0).source, VersionSource::Saved);
  QCOMPARE(versions->at(0).summary, std::string("comment changed"));
  QCOMPARE(versions->at(1).source, VersionSource::Opened);
  QCOMPARE(versions->at(1).summary, std::string("first version"));
  const auto first = desk.history.Get(versions->at(1).id);
  QVERIFY(first);
  QCOMPARE(first->bytes, opened);
  QVERIFY(!desk.history.Failure());
  QVERIFY(!desk.window.findChild<QStatusBar*>());  // nothing to tell
}

void WindowHistoryTest::aStoreThatCannotBeUsedTurnsHistoryOffWithOneLine() {
  // The data folder would lie under a regular file: it cannot be made.
  HistoryDesk desk(QStringLiteral("blocker/data/history.sqlite"));
  WriteWhole(PathFromUtf8(desk.Path(QStringLiteral("blocker"))), "not a folder");
  QSignalSpy failed(&desk.history, &WindowHistory::Failed);
  desk.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
  const std::string path = desk.WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 50}}), "soft");
  desk.Open(path);
  desk.history.Flush();

  QVERIFY(desk.history.Failure());
  QCOMPARE(failed.count(), 1);
  auto* status = desk.window.findChild<QStatusBar*>();
  QVERIFY(status);
  QVERIFY(status->currentMessage().startsWith(QStringLiteral("History is off: the version store's folder")));
  QVERIFY(desk.toolkit.messages.empty());  // no message box stands in the way
  // The status bar comes below the client area, which keeps its designed size.
  QCoreApplication::processEvents();
  QCOMPARE(desk.window.centralWidget()->size(), SetupWindow::ClientSize());
  QVERIFY(status->isVisible());

  // Editing and saving go on; no second line, and nothing more is recorded.
  desk.window.Memo().setPlainText(QStringLiteral("hard"));
  const std::string saved = desk.Path(QStringLiteral("BRISTOL/qual.stg"));
  desk.Save(saved);
  desk.Open(saved);
  desk.history.Flush();
  QCoreApplication::processEvents();
  QCOMPARE(failed.count(), 1);
  QVERIFY(desk.toolkit.messages.empty());
  QCOMPARE(desk.window.State().MemoText(), std::string("hard"));
  QCOMPARE(ReadBytes(PathFromUtf8(saved)).substr(144), std::string("hard"));
}

GRIDVANE_QTEST(WindowHistoryTest)
#include "window_history_test.moc"
