// The History window over a store in a temporary folder: the versions of
// the open setup newest first, a version restored into the boxes as one
// step to undo, one set beside the setup, a label kept in the store, and
// what it says when history is off or the store cannot be read.

#include "app/history_window.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/look.h"
#include "editor/file_messages.h"
#include "history/version_store.h"
#include "history_desk.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// Opens `path` as written with `values` and `comment` (another program
// wrote it anew each time): one "opened" version each.
void OpenAnew(HistoryDesk& desk, const QString& relative, double lfTire, const std::string& comment) {
  // The file is written before the dialog's answer is queued, since the inner call runs first. A
  // second call with the same `relative` overwrites the file, so 50 and then 45 leave two versions
  // of one path that differ in field 0 alone; the other fields stay 0.
  desk.Open(desk.WriteSetup(relative, Values({{0, lfTire}}), comment));
}

// File ▸ History..., the list read once every version handed in is written.
HistoryWindow& ShowHistory(HistoryDesk& desk) {
  desk.history.Flush();
  auto* item = desk.window.findChild<QAction*>(QStringLiteral("mnuHistory"));
  if (item) item->trigger();
  return *desk.window.History();
}

QString Text(const HistoryWindow& history, int row, int column) {
  // A cell never filled, or a row past the end, has no item. Giving empty text then makes the
  // comparison fail with a message instead of crashing the run.
  const QTableWidgetItem* item = history.Table().item(row, column);
  return item ? item->text() : QString();
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void listsTheOpenSetupsVersionsNewestFirst();
  void restoreIsOneUndoStepThatMarksTheBoxesAndWritesNothing();
  void compareSetsTheVersionBesideTheSetup();
  void aLabelEditedInPlaceIsKept();
  void historyOffSaysWhyAndTryAgainTurnsItOn();
  void aStoreThatCannotBeReadShowsALine();
  void aLastRowSaysHowManyOlderVersionsWereLetGo();
};

void HistoryWindowTest::listsTheOpenSetupsVersionsNewestFirst() {
  HistoryDesk desk;
  HistoryWindow& empty = ShowHistory(desk);
  QCOMPARE(empty.FileLine().text(), QString("No setup is open: its versions show once one is opened or saved."));
  QCOMPARE(empty.Table().rowCount(), 0);
  // Hidden so that the visibility check below depends on the second menu call showing the window
  // again.
  empty.hide();

  // The other setup is opened between the two versions of race.stg on purpose. A summary taken
  // against the last version written, whatever its file, would compare 45 with 10; against the
  // same file's earlier version it is 45 - 50, hence "LF Tire -5".
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 50, "soft");
  OpenAnew(desk, QStringLiteral("BRISTOL/other.stg"), 10, "other setup");
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 45, "soft");
  desk.window.Memo().setPlainText(QStringLiteral("hard"));
  desk.Save(desk.Path(QStringLiteral("BRISTOL/race.stg")));

  HistoryWindow& history = ShowHistory(desk);
  // Qt counts a child widget as visible only while its window is shown, so without this the checks
  // that the problem line and the button are hidden would pass for nothing.
  QVERIFY(history.isVisible());
  QCOMPARE(history.FileLine().text(), QtPath(desk.Path(QStringLiteral("BRISTOL/race.stg"))));
  QCOMPARE(history.Table().rowCount(), 3);  // the other setup's version is not among them
  // Later versions have greater numbers; the strict comparison also rules out one version listed
  // twice.
  QVERIFY(history.VersionAt(0) > history.VersionAt(1));
  QVERIFY(history.VersionAt(1) > history.VersionAt(2));
  const QStringList sources = {Text(history, 0, HistoryWindow::kSource), Text(history, 1, HistoryWindow::kSource),
                               Text(history, 2, HistoryWindow::kSource)};
  QCOMPARE(sources, QStringList({"saved", "opened", "opened"}));
  QCOMPARE(Text(history, 0, HistoryWindow::kSummary), QString("comment changed"));
  QCOMPARE(Text(history, 1, HistoryWindow::kSummary), QString("LF Tire -5"));
  QCOMPARE(Text(history, 2, HistoryWindow::kSummary), QString("first version"));
  QVERIFY(!history.ProblemLine().isVisible());
  QVERIFY(!history.TryAgainButton().isVisible());
  QVERIFY(!history.RestoreButton().isEnabled());  // nothing chosen yet

  // Opening another setup lists its versions instead.
  desk.Open(desk.Path(QStringLiteral("BRISTOL/other.stg")));
  desk.history.Flush();
  // The list follows when the history says its versions are written, a
  // signal queued from another thread that may come after the flush.
  QTRY_COMPARE(history.Table().rowCount(), 1);
  QCOMPARE(Text(history, 0, HistoryWindow::kSummary), QString("first version"));
}

void HistoryWindowTest::restoreIsOneUndoStepThatMarksTheBoxesAndWritesNothing() {
  HistoryDesk desk;
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 50, "soft");
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 45, "hard");
  const std::string path = desk.Path(QStringLiteral("BRISTOL/race.stg"));
  // Read after the second write, so these bytes hold 45 and "hard", while the restored version
  // holds 50 and "soft". A restore that wrote to the file would show as a difference.
  const std::string onDisk = ReadBytes(PathFromUtf8(path));
  HistoryWindow& history = ShowHistory(desk);
  QCOMPARE(history.Table().rowCount(), 2);

  history.Table().selectRow(1);  // the older version
  QVERIFY(history.RestoreButton().isEnabled());
  history.RestoreButton().click();
  // A reference, not a copy: the checks after the undo see the session as it is then.
  const EditSession& session = desk.window.Session();
  QCOMPARE(desk.window.State().FieldText(0), std::string("50"));
  QCOMPARE(desk.window.State().MemoText(), std::string("soft"));
  QCOMPARE(desk.window.Field(0).text(), QString("50"));
  // Changed is measured from the opened file, which is why a restored 50 counts as a change and
  // the tooltip still names 45.
  QVERIFY(session.FieldChanged(0));
  QVERIFY(session.MemoChanged());
  QVERIFY(desk.window.Field(0).toolTip().contains(QStringLiteral("Opened value: 45")));
  // The field and the comment both changed, yet they make one entry, so the single undo below must
  // bring back both.
  QCOMPARE(session.UndoCount(), std::size_t{1});
  QVERIFY(desk.window.Menus().undo->isEnabled());
  QCOMPARE(ReadBytes(PathFromUtf8(path)), onDisk);  // nothing written

  desk.window.Menus().undo->trigger();
  QCOMPARE(desk.window.State().FieldText(0), std::string("45"));
  QCOMPARE(desk.window.State().MemoText(), std::string("hard"));
  QVERIFY(!session.AnyChanged());
}

void HistoryWindowTest::compareSetsTheVersionBesideTheSetup() {
  HistoryDesk desk;
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 50, "soft");
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 45, "soft");
  HistoryWindow& history = ShowHistory(desk);
  history.Table().selectRow(1);
  const std::int64_t older = history.VersionAt(1);
  history.CompareButton().click();

  const EditSession& session = desk.window.Session();
  // A failed QVERIFY leaves the test, so the next line never reads through an empty result.
  QVERIFY(session.Compared().has_value());
  QCOMPARE(session.Compared()->file, KeptVersionName(desk.Path(QStringLiteral("BRISTOL/race.stg")), older));
  // Field 0 is 50 in the kept version and 45 in the setup; field 1 is 0 in both and the comment is
  // "soft" in both.
  QVERIFY(session.FieldDiffers(0));
  QVERIFY(!session.FieldDiffers(1));
  QVERIFY(!session.MemoDiffers());
  QVERIFY(desk.window.Differences().isVisible());
  // Unlike a restore, comparing leaves the boxes alone and so adds nothing to undo.
  QCOMPARE(session.UndoCount(), std::size_t{0});
}

void HistoryWindowTest::aLabelEditedInPlaceIsKept() {
  HistoryDesk desk;
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 50, "soft");
  HistoryWindow& history = ShowHistory(desk);
  QTableWidgetItem* label = history.Table().item(0, HistoryWindow::kLabel);
  QVERIFY(label);
  QVERIFY(label->flags() & Qt::ItemIsEditable);
  QVERIFY(!(history.Table().item(0, HistoryWindow::kSummary)->flags() & Qt::ItemIsEditable));
  label->setText(QStringLiteral("race day"));  // what the editor commits

  // Asked of the history itself, not the table, which would show the new text even if it had never
  // been kept.
  const auto versions = desk.history.List(desk.Path(QStringLiteral("BRISTOL/race.stg")));
  QVERIFY(versions);
  QCOMPARE(versions->size(), std::size_t{1});
  QCOMPARE(versions->front().label, std::string("race day"));
  // Fills the table again, so the label read next comes from the store and not from the edit
  // above. The cell is looked up anew because a reload may replace the items.
  history.Reload();
  QCOMPARE(Text(history, 0, HistoryWindow::kLabel), QString("race day"));
  QVERIFY(!history.ProblemLine().isVisible());
}

void HistoryWindowTest::historyOffSaysWhyAndTryAgainTurnsItOn() {
  HistoryDesk desk(QStringLiteral("blocker/data/history.sqlite"));
  const auto blocker = PathFromUtf8(desk.Path(QStringLiteral("blocker")));
  // A plain file where the store's path needs a folder keeps that folder from being made. It must
  // be in place before the first open hands the history a version.
  WriteWhole(blocker, "not a folder");
  desk.window.show();
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 50, "soft");
  HistoryWindow& history = ShowHistory(desk);
  QVERIFY(history.ProblemLine().isVisible());
  QVERIFY(history.ProblemLine().text().startsWith(QStringLiteral("History is off: the version store's folder")));
  QVERIFY(history.TryAgainButton().isVisible());
  auto* status = desk.window.findChild<QStatusBar*>();
  QVERIFY(status && !status->currentMessage().isEmpty());

  // The folder can be made now: the next version is kept.
  std::filesystem::remove(blocker);
  history.TryAgainButton().click();
  QVERIFY(!desk.history.Failure());
  QVERIFY(!history.TryAgainButton().isVisible());
  QVERIFY(!history.ProblemLine().isVisible());
  QVERIFY(status->currentMessage().isEmpty());
  // The same file is opened a second time, yet one row is expected: the open made while history
  // was off left none.
  desk.Open(desk.Path(QStringLiteral("BRISTOL/race.stg")));
  desk.history.Flush();
  QVERIFY(!desk.history.Failure());
  QTRY_COMPARE(history.Table().rowCount(), 1);
}

void HistoryWindowTest::aStoreThatCannotBeReadShowsALine() {
  HistoryDesk desk;
  std::filesystem::create_directories(PathFromUtf8(desk.Path(QStringLiteral("data"))));
  // The content matters: SQLite takes an empty file for a new database, while 4096 bytes without
  // its header are refused.
  WriteWhole(PathFromUtf8(desk.Path(QStringLiteral("data/history.sqlite"))), std::string(4096, 'x'));
  OpenAnew(desk, QStringLiteral("BRISTOL/race.stg"), 50, "soft");
  HistoryWindow& history = ShowHistory(desk);
  QCOMPARE(history.Table().rowCount(), 0);
  QVERIFY(history.ProblemLine().text().contains(QStringLiteral("The versions cannot be read: the version store ")));
  // The window itself goes on: the setup is open.
  QCOMPARE(desk.window.State().MemoText(), std::string("soft"));
}

void HistoryWindowTest::aLastRowSaysHowManyOlderVersionsWereLetGo() {
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 50}}), "soft");
  {
    // A store that kept two versions without a label, as if its limit were two.
    StoreOptions options;
    options.unlabelledKept = 2;
    VersionStore store(desk.history.StoreFile(), options);
    const auto labelled = store.Record(path, EncodeSetup(Values({{0, 10}}), "first", "RACE.STG").value(),
                                       VersionSource::Opened);
    QVERIFY(labelled && store.Label(labelled->id, "race"));
    for (int n = 1; n <= 4; ++n) {
      QVERIFY(store.Record(path, EncodeSetup(Values({{0, 10.0 + n}}), "first", "RACE.STG").value(),
                           VersionSource::Saved));
    }
  }
  desk.Open(path);
  HistoryWindow& history = ShowHistory(desk);
  // The opened version, the two kept without a label, the labelled one, the line.
  QCOMPARE(history.Table().rowCount(), 5);
  QCOMPARE(Text(history, 3, HistoryWindow::kLabel), QString("race"));
  QCOMPARE(Text(history, 4, HistoryWindow::kTime), QString("Older versions were let go: 2"));
  QCOMPARE(history.Table().columnSpan(4, HistoryWindow::kTime), int(HistoryWindow::kColumns));
  // No version is behind it: it cannot be chosen, restored or compared.
  history.Table().selectRow(4);
  QVERIFY(history.Table().selectedItems().isEmpty());
  QVERIFY(!history.RestoreButton().isEnabled());
  history.Table().selectRow(3);
  QVERIFY(history.RestoreButton().isEnabled());
}

GRIDVANE_QTEST(HistoryWindowTest)
#include "history_window_test.moc"
