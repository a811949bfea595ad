// The windows at scale, under the offscreen platform: the Garage window
// over 100,000 setups (its first rows painted and all its rows, against
// reading the same files whole and against `cat`; one painted keystroke in
// its search box, against the same key press on a bare QLineEdit; one
// click on a column header, painted), and the History window over 10,000
// versions of one setup (opened until its rows are painted; scrolled from
// the first row to the last, painted), against the same over 500
// versions; the same opened over 1,000 versions with 10,000 runs, and a run
// logged there (File > Log a Run..., Enter in its dialog) until the open
// History window is painted again. Closes with the tables; whatever a racer
// triggers is held to 100 ms.
//
// Each figure but the bare QLineEdit's (QBENCHMARK) is timed by hand, the
// median of kRuns runs (of twice as many clicks, one column and the other).

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/garage_sort_proxy.h"
#include "app/garage_table_model.h"
#include "app/garage_window.h"
#include "app/history_window.h"
#include "app/log_run_dialog.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "app/window_history.h"
#include "app/window_menus.h"
#include "bare_line_edit.h"
#include "first_rows_painted.h"
#include "garage_folder.h"
#include "key_press.h"
#include "qbench_results.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/temp_folder.h"
#include "warm_store.h"

using namespace gridvane;
using gridvane::bench::Press;

namespace {

constexpr int kGarageSetups = 100'000;
constexpr int kRuns = 5;

// The garage every garage benchmark reads, made on first use.
const bench::GarageFolder& TheGarage() {
  static const bench::GarageFolder garage(kGarageSetups);
  return garage;
}

// The median of `runs` figures, each taken by `run` after `prepare`.
double Median(int runs, const std::function<void()>& prepare, const std::function<double()>& run) {
  std::vector<double> figures;
  for (int n = 0; n < runs && !QTest::currentTestFailed(); ++n) {
    prepare();
    if (QTest::currentTestFailed()) break;
    figures.push_back(run());
  }
  if (figures.empty()) return 0;
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

// Counts the paints of a widget.
class Paints final : public QObject {
 public:
  explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Delivers what is posted, as a painted key press does, until `widget`
// has been painted once more than `before`; false after 10 seconds.
bool DeliverUntilPainted(const Paints& paints, int before) {
  QElapsedTimer waited;
  waited.start();
  QCoreApplication::sendPostedEvents();
  while (paints.count <= before) {
    if (waited.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

// A setup file with a long history: `versions` versions of it in a store
// of its own, the newest the file's own content, each with `runsPerVersion`
// runs, and the main window (history on) with the setup open.
struct LongHistory {
  explicit LongHistory(int versions, int runsPerVersion = 0)
      : setup(folder.Write("bristol/LONG.STG", bench::SetupWithRearWeight(1000 + (versions - 1) % 500))),
        store(folder / "data/history.sqlite"),
        filled(bench::FillStore(store, {1, versions, [this](int) { return setup; }, runsPerVersion})),
        history(store),
        window(toolkit, dialog, files, history) {}

  testing::TempFolder folder{"gridvane-scale-history-"};
  std::string setup;
  std::string store;
  bool filled;
  QtToolkit toolkit;
  testing::FakeDialog dialog;
  SystemFileSystem files;
  WindowHistory history;  // before the window, which hands it versions
  SetupWindow window;
};

}  // namespace

class ScaleBench : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void bareLineEdit_data();
  void bareLineEdit();
  void garageScan_data();
  void garageScan();
  void garageSearchKeystroke_data();
  void garageSearchKeystroke();
  void garageHeaderClick_data();
  void garageHeaderClick();
  void historyOpen_data();
  void historyOpen();
  void historyScrollToEnd_data();
  void historyScrollToEnd();
  void logRunWithHistoryOpen();

 private:
  // A main window with no history, shown.
  void MakeWindow();
  // Opens the garage on the 100,000 setups, its window shown, and waits
  // until the scan ends; the clock runs from the open.
  void ScanGarage(QElapsedTimer& clock);
  // The History window of `desk`'s main window, opened on its setup and
  // painted.
  HistoryWindow* OpenHistory(LongHistory& desk);

  QTemporaryDir settings_;
  QtToolkit toolkit_;
  testing::FakeDialog dialog_;
  SystemFileSystem files_;
  std::unique_ptr<SetupWindow> window_;
  std::unique_ptr<LongHistory> desk_;
};

void ScaleBench::initTestCase() {
  // The Garage window remembers its folder, sort and place: never in the
  // user's own settings.
  QStandardPaths::setTestModeEnabled(true);
  QVERIFY(settings_.isValid());
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void ScaleBench::cleanup() {
  window_.reset();
  desk_.reset();
}

void ScaleBench::MakeWindow() {
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QCoreApplication::sendPostedEvents();
}

void ScaleBench::bareLineEdit_data() {
  QTest::addColumn<bool>("painted");
  QTest::newRow("painted") << true;
}

void ScaleBench::bareLineEdit() {
  QFETCH(bool, painted);
  bench::TypeIntoBareLineEdit(painted);
}

void ScaleBench::ScanGarage(QElapsedTimer& clock) {
  GarageWindow& window = window_->Garage();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QEventLoop loop;
  connect(&window, &GarageWindow::ScanEnded, &loop, &QEventLoop::quit);
  QTimer::singleShot(300000, &loop, [&loop] { loop.exit(1); });
  clock.start();
  window.OpenFolder(TheGarage().Path());
  QCOMPARE(loop.exec(), 0);
  QCOMPARE(window.Model().rowCount(), kGarageSetups);
}

void ScaleBench::garageScan_data() {
  QTest::addColumn<int>("until");
  QTest::newRow("first rows painted") << 0;
  QTest::newRow("all rows") << 1;
  QTest::newRow("files read whole") << 2;
  QTest::newRow("cat") << 3;
}

void ScaleBench::garageScan() {
  QFETCH(int, until);
  const bench::GarageFolder& garage = TheGarage();
  double ms = 0;
  if (until == 2) {
    ms = Median(
        kRuns, [] {},
        [&garage] {
          QElapsedTimer clock;
          clock.start();
          const std::size_t bytes = bench::ReadWhole(garage.SetupPaths());
          const double taken = static_cast<double>(clock.nsecsElapsed()) / 1e6;
          [&] { QVERIFY(bytes > 0); }();
          return taken;
        });
  } else if (until == 3) {
    // The program itself, started and ended within the time, through
    // xargs: the paths are more than one command line holds.
    QByteArray paths;
    for (const std::string& path : garage.SetupPaths()) paths.append(path.c_str(), qsizetype(path.size() + 1));
    ms = Median(
        kRuns, [] {},
        [&paths] {
          QProcess cat;
          cat.setStandardOutputFile(QProcess::nullDevice());
          QElapsedTimer clock;
          clock.start();
          cat.start(QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("cat")});
          cat.write(paths);
          cat.closeWriteChannel();
          const bool ended = cat.waitForFinished(60000);
          const double taken = static_cast<double>(clock.nsecsElapsed()) / 1e6;
          [&] {
            QVERIFY2(ended, "cat did not end");
            QCOMPARE(cat.exitStatus(), QProcess::NormalExit);
            QCOMPARE(cat.exitCode(), 0);
          }();
          return taken;
        });
  } else {
    ms = Median(
        kRuns, [this] { MakeWindow(); },
        [this, until] {
          QElapsedTimer clock;
          bench::FirstRowsPainted firstRows(window_->Garage().Table(), clock);
          ScanGarage(clock);
          const qint64 all = clock.nsecsElapsed();
          // On many cores the scan can end before the window's first
          // paint: the first rows are then painted after it.
          if (!QTest::currentTestFailed()) {
            [&] { QVERIFY2(QTest::qWaitFor([&] { return firstRows.At() >= 0; }, 10000), "no rows were painted"); }();
          }
          return static_cast<double>(until == 0 ? firstRows.At() : all) / 1e6;
        });
  }
  if (QTest::currentTestFailed()) return;
  QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

void ScaleBench::garageSearchKeystroke_data() {
  // "7" keeps the setups whose name or comment holds it, about a third;
  // Backspace brings them all back.
  QTest::addColumn<bool>("narrowing");
  QTest::newRow("100,000 setups, 7 typed, painted") << true;
  QTest::newRow("100,000 setups, Backspace, painted") << false;
}

void ScaleBench::garageSearchKeystroke() {
  QFETCH(bool, narrowing);
  MakeWindow();
  QElapsedTimer clock;
  ScanGarage(clock);
  if (QTest::currentTestFailed()) return;
  GarageWindow& window = window_->Garage();
  window.activateWindow();
  QLineEdit& search = window.Search();
  search.setFocus();
  QCoreApplication::sendPostedEvents();
  const int all = window.Shown().rowCount();
  const double ms = Median(
      kRuns,
      [&search, narrowing] {
        // The box as it was before the key: empty, or holding the "7".
        search.setText(narrowing ? QString() : QStringLiteral("7"));
        search.setCursorPosition(static_cast<int>(search.text().size()));
        QCoreApplication::sendPostedEvents();
      },
      [&search, &window, narrowing, all] {
        QElapsedTimer pressed;
        pressed.start();
        Press(&search, narrowing ? Qt::Key_7 : Qt::Key_Backspace, true);
        const double taken = static_cast<double>(pressed.nsecsElapsed()) / 1e6;
        const int shown = window.Shown().rowCount();
        [&] { QVERIFY2(narrowing ? shown > 0 && shown < all : shown == all, "the search chose the wrong rows"); }();
        return taken;
      });
  if (QTest::currentTestFailed()) return;
  QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

void ScaleBench::garageHeaderClick_data() {
  QTest::addColumn<bool>("painted");
  QTest::newRow("100,000 setups, painted") << true;
}

void ScaleBench::garageHeaderClick() {
  // Each click sorts by another column: the comment, then the file.
  QFETCH(bool, painted);
  MakeWindow();
  QElapsedTimer clock;
  ScanGarage(clock);
  if (QTest::currentTestFailed()) return;
  GarageWindow& window = window_->Garage();
  QHeaderView& header = *window.Table().horizontalHeader();
  QCoreApplication::sendPostedEvents();
  bool comment = false;
  const double ms = Median(
      2 * kRuns, [] {},
      [&header, &comment, painted] {
        comment = !comment;
        const int column = comment ? GarageTableModel::kComment : GarageTableModel::kFile;
        const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QElapsedTimer clicked;
        clicked.start();
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
        if (painted) QCoreApplication::sendPostedEvents();
        const double taken = static_cast<double>(clicked.nsecsElapsed()) / 1e6;
        [&] { QCOMPARE(header.sortIndicatorSection(), column); }();
        return taken;
      });
  if (QTest::currentTestFailed()) return;
  QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

HistoryWindow* ScaleBench::OpenHistory(LongHistory& desk) {
  desk.dialog.answers.push_back(desk.setup);
  desk.window.Menus().open->trigger();
  // The opening's version is the newest already: none is added.
  desk.history.Flush();
  QCoreApplication::sendPostedEvents();
  auto* item = desk.window.findChild<QAction*>(QStringLiteral("mnuHistory"));
  if (!item) return nullptr;
  item->trigger();
  HistoryWindow* history = desk.window.History();
  if (history && !QTest::qWaitForWindowExposed(history)) return nullptr;
  QCoreApplication::sendPostedEvents();
  return history;
}

void ScaleBench::historyOpen_data() {
  QTest::addColumn<int>("versions");
  QTest::addColumn<int>("runsPerVersion");
  QTest::newRow("10,000 versions") << 10'000 << 0;
  QTest::newRow("500 versions") << 500 << 0;
  QTest::newRow("1,000 versions, 10,000 runs") << 1'000 << 10;
  QTest::newRow("1,000 versions") << 1'000 << 0;
}

void ScaleBench::historyOpen() {
  // File ▸ History... with the window hidden, until its rows are painted.
  QFETCH(int, versions);
  QFETCH(int, runsPerVersion);
  desk_ = std::make_unique<LongHistory>(versions, runsPerVersion);
  QVERIFY(desk_->filled);
  desk_->window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&desk_->window));
  HistoryWindow* history = OpenHistory(*desk_);
  QVERIFY(history);
  QCOMPARE(history->Table().rowCount(), versions);
  auto* item = desk_->window.findChild<QAction*>(QStringLiteral("mnuHistory"));
  Paints paints(*history->Table().viewport());
  const double ms = Median(
      kRuns,
      [history] {
        history->hide();
        QCoreApplication::sendPostedEvents();
      },
      [&paints, item, history, versions] {
        const int before = paints.count;
        QElapsedTimer clock;
        clock.start();
        item->trigger();
        const bool painted = DeliverUntilPainted(paints, before);
        const double taken = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        [&] {
          QVERIFY2(painted, "the list was not painted");
          QCOMPARE(history->Table().rowCount(), versions);
        }();
        return taken;
      });
  if (QTest::currentTestFailed()) return;
  QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

void ScaleBench::historyScrollToEnd_data() {
  QTest::addColumn<int>("versions");
  QTest::newRow("10,000 versions") << 10'000;
  QTest::newRow("500 versions") << 500;
}

void ScaleBench::historyScrollToEnd() {
  // Ctrl+End in the list from its first row, until the last is painted.
  QFETCH(int, versions);
  desk_ = std::make_unique<LongHistory>(versions);
  QVERIFY(desk_->filled);
  desk_->window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&desk_->window));
  HistoryWindow* history = OpenHistory(*desk_);
  QVERIFY(history);
  QTableWidget& table = history->Table();
  QCOMPARE(table.rowCount(), versions);
  history->activateWindow();
  table.setFocus();
  Paints paints(*table.viewport());
  const double ms = Median(
      kRuns,
      [&table] {
        table.setCurrentCell(0, 0);
        table.scrollToTop();
        QCoreApplication::processEvents();
      },
      [&paints, &table, versions] {
        const int before = paints.count;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
        const bool painted = DeliverUntilPainted(paints, before);
        const double taken = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        [&] {
          QVERIFY2(painted, "the list was not painted");
          QCOMPARE(table.currentRow(), versions - 1);
        }();
        return taken;
      });
  if (QTest::currentTestFailed()) return;
  QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

void ScaleBench::logRunWithHistoryOpen() {
  // File ▸ Log a Run... for a setup of 1,000 versions with 10,000 runs, its
  // History window open: from Enter in the dialog until the History window,
  // which reads the diary again, is painted.
  desk_ = std::make_unique<LongHistory>(1'000, 10);
  QVERIFY(desk_->filled);
  desk_->window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&desk_->window));
  HistoryWindow* history = OpenHistory(*desk_);
  QVERIFY(history);
  Paints paints(*history->Table().viewport());
  QAction* logRun = desk_->window.Menus().logRun;
  const double ms = Median(
      kRuns,
      [this, logRun] {
        logRun->trigger();
        LogRunDialog& dialog = desk_->window.RunDialog();
        dialog.TimeField().setText(QStringLiteral("15.432"));
        dialog.NoteField().setText(QStringLiteral("tight in 3"));
        QCoreApplication::processEvents();
      },
      [this, &paints] {
        LogRunDialog& dialog = desk_->window.RunDialog();
        const int before = paints.count;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&dialog.TimeField(), Qt::Key_Return);
        const bool painted = DeliverUntilPainted(paints, before);
        const double taken = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        [&] {
          QVERIFY2(painted, "the History window was not painted");
          QVERIFY(!dialog.isVisible());
        }();
        return taken;
      });
  if (QTest::currentTestFailed()) return;
  const auto runs = desk_->history.Runs(desk_->setup);
  QVERIFY(runs && runs->size() > 10'000u);
  QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

namespace {

constexpr bench::QBenchRatio kGarage[] = {
    {"first rows painted", "garageScan:first rows painted", "garageScan:files read whole", 1},
    {"all rows", "garageScan:all rows", "garageScan:files read whole", 1},
    {"all rows, against cat", "garageScan:all rows", "garageScan:cat", 1},
};

constexpr bench::QBenchRatio kKeystroke[] = {
    {"7 typed in the search box", "garageSearchKeystroke:100,000 setups, 7 typed, painted", "bareLineEdit:painted",
     3},
    {"Backspace in the search box", "garageSearchKeystroke:100,000 setups, Backspace, painted",
     "bareLineEdit:painted", 3},
};

constexpr bench::QBenchRatio kHistory[] = {
    {"History window opened", "historyOpen:10,000 versions", "historyOpen:500 versions", 0},
    {"History window scrolled to the end", "historyScrollToEnd:10,000 versions", "historyScrollToEnd:500 versions",
     0},
    {"History window opened, 1,000 versions: 10,000 runs / none", "historyOpen:1,000 versions, 10,000 runs",
     "historyOpen:1,000 versions", 0},
};

// What a racer waits for, in milliseconds, against the 100 ms it may take.
constexpr const char* kFelt[][2] = {
    {"Garage window, first rows painted", "garageScan:first rows painted"},
    {"Garage window, 7 typed in the search box", "garageSearchKeystroke:100,000 setups, 7 typed, painted"},
    {"Garage window, Backspace in the search box", "garageSearchKeystroke:100,000 setups, Backspace, painted"},
    {"Garage window, click on a column header", "garageHeaderClick:100,000 setups, painted"},
    {"History window opened, 10,000 versions", "historyOpen:10,000 versions"},
    {"History window scrolled to the end, 10,000 versions", "historyScrollToEnd:10,000 versions"},
    {"History window opened, 1,000 versions, 10,000 runs", "historyOpen:1,000 versions, 10,000 runs"},
    {"Run logged, its History window painted, 10,000 runs", "logRunWithHistoryOpen:"},
};

void PrintFelt(const bench::QBenchResults& results) {
  std::printf("\nWhat a racer waits for, against 100 ms:\n");
  for (const auto& [label, name] : kFelt) {
    const auto found = results.find(name);
    if (found == results.end()) continue;
    const double ms = found->second.perIteration;
    std::printf("  %-52s %9.2f ms  %s\n", label, ms, ms <= 100 ? "met" : "MISSED");
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The windows are measured without a display server unless one is asked for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyLook();

  ScaleBench bench;
  const bench::QBenchRun run = bench::ExecBench(bench);
  if (run.child) return run.status;
  bench::PrintRatios("The Garage window over 100,000 setups, against reading the same files whole and against cat:",
                     run.results, kGarage, "scan");
  bench::PrintRatios("A painted keystroke in the Garage window's search box over 100,000 setups, against a bare "
                     "QLineEdit:",
                     run.results, kKeystroke, "key press");
  bench::PrintRatios("The History window over 10,000 versions of one setup, against the 500 a setup keeps:",
                     run.results, kHistory, "run");
  PrintFelt(run.results);
  return run.status;
}

#include "scale_bench.moc"
