// The diary in the window: File ▸ Log a Run... and its dialog, and the
// History window's best laps, runs and their Undo, over a store in a
// temporary folder.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/field_box.h"
#include "app/history_window.h"
#include "app/log_run_dialog.h"
#include "app/look.h"
#include "history_desk.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// File ▸ Log a Run..., the dialog given `time` (and `laps`) and accepted
// with Enter as typed; returns the dialog.
LogRunDialog& LogRun(HistoryDesk& desk, const QString& time, const QString& laps = {}, const QString& note = {}) {
  desk.window.Menus().logRun->trigger();
  LogRunDialog& dialog = desk.window.RunDialog();
  dialog.TimeField().setText(time);
  dialog.LapsField().setText(laps);
  dialog.NoteField().setText(note);
  QTest::keyClick(&dialog.TimeField(), Qt::Key_Return);
  return dialog;
}

HistoryWindow& ShowHistory(HistoryDesk& desk) {
  desk.history.Flush();
  desk.window.findChild<QAction*>(QStringLiteral("mnuHistory"))->trigger();
  return *desk.window.History();
}

QString Text(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

}  // namespace

class DiaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void aRunIsLoggedForTheVersionTheWindowHolds();
  void aTimeThatIsNoneIsRefusedBesideTheField();
  void theHistoryShowsEachVersionsRunsAndSortsTheFastestFirst();
  void aRunIsEditedOrDeletedAndUndoTakesItBack();
  void theSheetAndTheTextTellTheBestLapAndLatestNoteOfTheVersionShown();
};

void DiaryWindowTest::aRunIsLoggedForTheVersionTheWindowHolds() {
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 50}}), "soft");
  desk.Open(path);
  QCOMPARE(desk.window.Menus().logRun->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  desk.window.Menus().logRun->trigger();
  LogRunDialog& dialog = desk.window.RunDialog();
  QVERIFY(dialog.isVisible());
  QCOMPARE(dialog.focusWidget(), &dialog.TimeField());
  dialog.reject();

  LogRun(desk, QStringLiteral("1:02.345"), QStringLiteral("12"), QStringLiteral("tight in 3"));
  QVERIFY(!dialog.isVisible());
  const auto versions = desk.history.List(path).value();
  QCOMPARE(versions.size(), std::size_t{1});
  const auto runs = desk.history.Runs(path).value();
  QCOMPARE(runs.size(), std::size_t{1});
  QCOMPARE(runs[0].version, versions[0].id);
  QVERIFY(runs[0].entry == (RunEntry{62345, 12, "tight in 3"}));
  QVERIFY(desk.toolkit.messages.empty());
}

void DiaryWindowTest::aTimeThatIsNoneIsRefusedBesideTheField() {
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("race.stg"), Values({{0, 50}}), "");
  desk.Open(path);
  for (const char* bad : {"1:75.000", "0", "abc"}) {
    LogRunDialog& dialog = LogRun(desk, QString::fromLatin1(bad));
    QVERIFY2(dialog.isVisible(), bad);
    QVERIFY(dialog.TimeProblem().isVisible());
    QVERIFY2(dialog.TimeProblem().text().startsWith(QStringLiteral("\"%1\" is no lap time").arg(bad)),
             qPrintable(dialog.TimeProblem().text()));
    QCOMPARE(dialog.focusWidget(), &dialog.TimeField());
    dialog.reject();
  }
  LogRunDialog& laps = LogRun(desk, QStringLiteral("15.432"), QStringLiteral("0"));
  QVERIFY(laps.isVisible());
  QVERIFY(laps.LapsProblem().isVisible());
  QVERIFY(!laps.TimeProblem().isVisible());
  laps.reject();
  QVERIFY(desk.history.Runs(path).value().empty());
}

void DiaryWindowTest::theHistoryShowsEachVersionsRunsAndSortsTheFastestFirst() {
  HistoryDesk desk;
  const QString name = QStringLiteral("BRISTOL/race.stg");
  desk.Open(desk.WriteSetup(name, Values({{0, 50}}), "a"));
  LogRun(desk, QStringLiteral("15.432"), {}, QStringLiteral("tight in 3"));
  LogRun(desk, QStringLiteral("15.300"), {}, QStringLiteral("better"));
  desk.Open(desk.WriteSetup(name, Values({{0, 45}}), "b"));
  LogRun(desk, QStringLiteral("15.201"));
  desk.Open(desk.WriteSetup(name, Values({{0, 40}}), "c"));

  HistoryWindow& history = ShowHistory(desk);
  QTableWidget& table = history.Table();
  QCOMPARE(table.rowCount(), 3);
  // Each diary column is headed by its name.
  QCOMPARE(table.horizontalHeaderItem(HistoryWindow::kBest)->text(), QStringLiteral("Best lap"));
  QCOMPARE(table.horizontalHeaderItem(HistoryWindow::kRuns)->text(), QStringLiteral("Runs"));
  QCOMPARE(table.horizontalHeaderItem(HistoryWindow::kNotes)->text(), QStringLiteral("Notes"));
  // Newest first: c (no runs), b (fastest), a.
  QCOMPARE(Text(table, 0, HistoryWindow::kBest), QString());
  QCOMPARE(Text(table, 0, HistoryWindow::kRuns), QString());
  QCOMPARE(Text(table, 1, HistoryWindow::kBest), QStringLiteral("15.201 (fastest)"));
  QVERIFY(table.item(1, HistoryWindow::kBest)->font().bold());
  QCOMPARE(Text(table, 2, HistoryWindow::kBest), QStringLiteral("15.300"));
  QCOMPARE(Text(table, 2, HistoryWindow::kRuns), QStringLiteral("2"));
  QCOMPARE(Text(table, 2, HistoryWindow::kNotes), QStringLiteral("better; tight in 3"));

  // One click on "Best lap": the fastest first, those without runs last.
  const int x = table.horizontalHeader()->sectionViewportPosition(HistoryWindow::kBest) + 5;
  QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
  QVERIFY(history.SortedByBest());
  QCOMPARE(Text(table, 0, HistoryWindow::kBest), QStringLiteral("15.201 (fastest)"));
  QCOMPARE(Text(table, 1, HistoryWindow::kBest), QStringLiteral("15.300"));
  QCOMPARE(Text(table, 2, HistoryWindow::kBest), QString());

  // The selected version's runs are listed below, newest first.
  table.selectRow(1);
  QTableWidget& runs = history.RunsTable();
  QCOMPARE(runs.rowCount(), 2);
  QCOMPARE(Text(runs, 0, HistoryWindow::kRunBest), QStringLiteral("15.300"));
  QCOMPARE(Text(runs, 1, HistoryWindow::kRunNote), QStringLiteral("tight in 3"));
}

void DiaryWindowTest::aRunIsEditedOrDeletedAndUndoTakesItBack() {
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("race.stg"), Values({{0, 50}}), "");
  desk.Open(path);
  LogRun(desk, QStringLiteral("15.432"), QStringLiteral("5"), QStringLiteral("loose"));
  HistoryWindow& history = ShowHistory(desk);
  history.Table().selectRow(0);
  QTableWidget& runs = history.RunsTable();
  QCOMPARE(runs.rowCount(), 1);
  QVERIFY(!history.UndoButton().isEnabled());

  // A time that is none is put back, and the line says why.
  runs.item(0, HistoryWindow::kRunBest)->setText(QStringLiteral("1:75.000"));
  QCOMPARE(Text(runs, 0, HistoryWindow::kRunBest), QStringLiteral("15.432"));
  QVERIFY(history.ProblemLine().text().contains(QStringLiteral("is no lap time")));
  QCOMPARE(desk.history.Runs(path)->front().entry.bestMs, 15432);

  runs.item(0, HistoryWindow::kRunBest)->setText(QStringLiteral("15.2"));
  QCOMPARE(desk.history.Runs(path)->front().entry.bestMs, 15200);
  QCOMPARE(Text(history.Table(), 0, HistoryWindow::kBest), QStringLiteral("15.200 (fastest)"));
  QVERIFY(history.UndoButton().isEnabled());

  history.RunsTable().selectRow(0);
  QVERIFY(history.DeleteRunButton().isEnabled());
  history.DeleteRunButton().click();
  QVERIFY(desk.history.Runs(path)->empty());
  QCOMPARE(Text(history.Table(), 0, HistoryWindow::kBest), QString());

  // Undo, one step each: the run comes back, then its time as it was.
  history.UndoButton().click();
  QCOMPARE(desk.history.Runs(path)->size(), std::size_t{1});
  QCOMPARE(desk.history.Runs(path)->front().entry.bestMs, 15200);
  QCOMPARE(desk.history.Runs(path)->front().entry.note, std::string("loose"));
  history.UndoRunChange();
  QCOMPARE(desk.history.Runs(path)->front().entry.bestMs, 15432);
  QVERIFY(!history.UndoButton().isEnabled());
}

void DiaryWindowTest::theSheetAndTheTextTellTheBestLapAndLatestNoteOfTheVersionShown() {
  HistoryDesk desk;
  const QString name = QStringLiteral("BRISTOL/race.stg");
  const std::string path = desk.WriteSetup(name, Values({{0, 45}}), "soft");
  desk.Open(path);
  const auto copied = [&desk] {
    QGuiApplication::clipboard()->clear();
    desk.window.findChild<QAction*>(QStringLiteral("mnuCopyAsText"))->trigger();
    return QGuiApplication::clipboard()->text();
  };
  const auto exported = [&desk](const QString& file) {
    desk.dialog.answers.push_back(desk.Path(file));
    desk.window.findChild<QAction*>(QStringLiteral("mnuExport_sheet"))->trigger();
    return QString::fromStdString(ReadBytes(PathFromUtf8(desk.Path(file))));
  };
  const QString before = copied();
  QVERIFY(!before.contains(QStringLiteral("Best lap")));
  QVERIFY(!exported(QStringLiteral("before.html")).contains(QStringLiteral("Best lap")));

  // The best lap of the older run, the note of the newer; then another
  // version driven faster, which this one's sheet knows nothing of.
  LogRun(desk, QStringLiteral("1:01.900"), {}, QStringLiteral("tight in 3"));
  LogRun(desk, QStringLiteral("1:02.345"), QStringLiteral("8"), QStringLiteral("loose <off> 4"));
  desk.Open(desk.WriteSetup(QStringLiteral("BRISTOL/other.stg"), Values({{0, 40}}), ""));
  LogRun(desk, QStringLiteral("59.000"));
  desk.Open(path);
  const QString text = copied();
  QCOMPARE(text, QString(before).replace(QStringLiteral("Name field: RACE.STG\n"),
                                         QStringLiteral("Name field: RACE.STG\nBest lap: 1:01.900\n"
                                                        "Run note: loose <off> 4\n")));
  const QString sheet = exported(QStringLiteral("after.html"));
  QVERIFY2(sheet.contains(QStringLiteral("<td class=\"label\">Best lap</td><td><b>1:01.900</b></td>"
                                         "<td class=\"label\">Run note</td><td colspan=\"3\">loose &lt;off&gt; 4</td>")),
           qPrintable(sheet));
  QVERIFY(desk.toolkit.messages.empty());

  // Boxes changed and not saved hold no version that was driven.
  QTest::mouseClick(&desk.window.Field(0), Qt::LeftButton);
  QCoreApplication::sendPostedEvents();
  desk.window.Input().selectAll();
  QTest::keyClicks(&desk.window.Input(), QStringLiteral("44"));
  QVERIFY(desk.window.Session().AnyChanged());
  QVERIFY(!copied().contains(QStringLiteral("Best lap")));
}

GRIDVANE_QTEST(DiaryWindowTest)
#include "diary_window_test.moc"
