// The Qt window while it works in the background, under the offscreen
// platform: a painted keystroke in the edit box while the recorder is
// held up by a locked store or writes thousands of versions, and while the
// Garage window scans 10,000 setups, each against the same key press on a
// bare QLineEdit (QBENCHMARK); the time until the Garage window shows its
// first rows and all of them, against reading the same files whole and
// against the program `cat` reading them (its output thrown away); and
// the heap the open garage takes per row. Closes with the tables.
//
// Each background task is running when the measurement starts and is
// checked to be running still when it ends, so that every key press timed
// had it beside it.

#include <malloc.h>
#include <sqlite3.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "app/field_box.h"
#include "app/garage_table_model.h"
#include "app/garage_window.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "app/window_history.h"
#include "bare_line_edit.h"
#include "first_rows_painted.h"
#include "garage_folder.h"
#include "history/version_store.h"
#include "key_press.h"
#include "qbench_results.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "warm_store.h"

using namespace gridvane;
using gridvane::bench::Press;

namespace {

// The garage every garage benchmark reads, made on first use.
const bench::GarageFolder& TheGarage() {
  static const bench::GarageFolder garage;
  return garage;
}

// The bytes the heap holds for the program, in every arena (glibc).
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// A second program's connection that holds the store's write lock while
// it lives, as another Gridvane in the middle of a write would.
class StoreHolder {
 public:
  explicit StoreHolder(const std::string& file) {
    holding_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK &&
               sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~StoreHolder() {
    if (holding_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  StoreHolder(const StoreHolder&) = delete;
  StoreHolder& operator=(const StoreHolder&) = delete;

  bool Holding() const { return holding_; }

 private:
  sqlite3* db_ = nullptr;
  bool holding_ = false;
};

// Hands the history `count` versions of the warm store's setups, each one
// new, numbered from `first`.
void Queue(WindowHistory& history, int first, int count) {
  for (int n = first; n < first + count; ++n) {
    history.Record(bench::WarmSetupPath(n % bench::kWarmSetups), bench::SetupWithRearWeight(1000 + n),
                   VersionSource::Saved);
  }
}

}  // namespace

class BackgroundBench : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void bareLineEdit_data();
  void bareLineEdit();
  void keystrokeWhileRecording_data();
  void keystrokeWhileRecording();
  void keystrokeWhileGarageScans_data();
  void keystrokeWhileGarageScans();
  void garageScan_data();
  void garageScan();
  void garageBestLap_data();
  void garageBestLap();
  void garageMemory_data();
  void garageMemory();

 private:
  SetupWindow& W() { return *window_; }
  void MakeWindow(WindowHistory* history);
  // Opens the garage on the 10,000 setups, its window shown, and waits
  // until the scan ends; the clock runs from the open.
  void ScanGarage(QElapsedTimer& clock);

  QTemporaryDir settings_;
  QtToolkit toolkit_;
  testing::FakeDialog dialog_;
  SystemFileSystem files_;
  // The store's folder outlives the history, which writes what is still
  // queued as it goes.
  std::unique_ptr<QTemporaryDir> storeFolder_;
  // Before the window, which must not outlive it.
  std::unique_ptr<WindowHistory> history_;
  std::unique_ptr<SetupWindow> window_;
};

void BackgroundBench::initTestCase() {
  // The Garage window remembers its folder and place: never in the user's
  // own settings.
  QStandardPaths::setTestModeEnabled(true);
  QVERIFY(settings_.isValid());
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void BackgroundBench::cleanup() {
  window_.reset();
  history_.reset();
  storeFolder_.reset();
}

void BackgroundBench::MakeWindow(WindowHistory* history) {
  window_ = history ? std::make_unique<SetupWindow>(toolkit_, dialog_, files_, *history)
                    : std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QCoreApplication::sendPostedEvents();
}

void BackgroundBench::bareLineEdit_data() {
  QTest::addColumn<bool>("painted");
  QTest::newRow("painted") << true;
}

void BackgroundBench::bareLineEdit() {
  QFETCH(bool, painted);
  bench::TypeIntoBareLineEdit(painted);
}

void BackgroundBench::keystrokeWhileRecording_data() {
  QTest::addColumn<bool>("locked");
  // Another program holds the store: the recorder waits on its busy
  // timeout with one version in hand.
  QTest::newRow("store locked, painted") << true;
  // The recorder writes versions throughout, on the other core or beside
  // the window on the same one.
  QTest::newRow("versions queued, painted") << false;
}

void BackgroundBench::keystrokeWhileRecording() {
  QFETCH(bool, locked);
  storeFolder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(storeFolder_->isValid());
  const std::string store =
      QFile::encodeName(storeFolder_->filePath(QStringLiteral("history.sqlite"))).toStdString();
  {
    VersionStore made(store);
    QVERIFY(made.List(bench::WarmSetupPath(0)).has_value());
  }
  history_ = std::make_unique<WindowHistory>(store);
  MakeWindow(history_.get());
  QLineEdit& input = W().Input();
  QVERIFY(input.hasFocus());

  std::unique_ptr<StoreHolder> holder;
  double versionNs = 0;
  if (locked) {
    holder = std::make_unique<StoreHolder>(store);
    QVERIFY(holder->Holding());
    Queue(*history_, 0, 1);
  } else {
    // The recorder's pace on this machine, its store already open, tells
    // how many versions keep it busy for half a second: several times the
    // longest measurement.
    constexpr int kPaced = 200;
    Queue(*history_, 0, 20);
    history_->Flush();
    QElapsedTimer pace;
    pace.start();
    Queue(*history_, 20, kPaced);
    history_->Flush();
    versionNs = std::max(1.0, static_cast<double>(pace.nsecsElapsed()) / kPaced);
    const int busy = static_cast<int>(std::clamp(0.5e9 / versionNs, 1000.0, 200000.0));
    Queue(*history_, 20 + kPaced, busy);
  }

  bool typed = false;
  QBENCHMARK {
    typed = !typed;
    Press(&input, typed ? Qt::Key_5 : Qt::Key_Backspace, true);
  }
  QCOMPARE(W().Field(32).text(), input.text());

  if (locked) {
    // A failure reaches the window as a posted event: take it now.
    QCoreApplication::sendPostedEvents();
    QVERIFY2(!history_->Failure(), "the store's busy timeout ran out before the measurement ended");
  } else {
    // Still at least ten versions to write: the recorder was at work to the end.
    QElapsedTimer rest;
    rest.start();
    history_->Flush();
    QVERIFY2(static_cast<double>(rest.nsecsElapsed()) >= 10 * versionNs,
             "the recorder had written every version before the measurement ended");
    QVERIFY(!history_->Failure());
  }
}

void BackgroundBench::keystrokeWhileGarageScans_data() {
  QTest::addColumn<bool>("painted");
  QTest::newRow("10,000 setups, painted") << true;
}

void BackgroundBench::keystrokeWhileGarageScans() {
  QFETCH(bool, painted);
  const bench::GarageFolder& garage = TheGarage();
  MakeWindow(nullptr);
  GarageWindow& window = W().Garage();
  // A scan that ends starts another, so that the garage reads all through
  // the measurement; the connection goes with `context`.
  QObject context;
  connect(
      &window, &GarageWindow::ScanEnded, &context, [&window, &garage] { window.OpenFolder(garage.Path()); },
      Qt::QueuedConnection);
  int batches = 0;
  connect(&window.Model(), &QAbstractItemModel::rowsInserted, &context, [&batches] { ++batches; });
  window.OpenFolder(garage.Path());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The rows are coming in when the measurement starts.
  QTRY_VERIFY_WITH_TIMEOUT(window.Model().rowCount() > 0, 60000);
  // The key presses go to the edit box itself, whichever window is active.
  W().activateWindow();
  W().Input().setFocus();
  QCoreApplication::sendPostedEvents();
  QLineEdit& input = W().Input();

  batches = 0;
  QElapsedTimer clock;
  clock.start();
  bool typed = false;
  QBENCHMARK {
    typed = !typed;
    Press(&input, typed ? Qt::Key_5 : Qt::Key_Backspace, painted);
  }
  // The scanner sends its rows at least every 100 ms.
  QVERIFY2(clock.elapsed() < 200 || batches > 0, "no rows came in during the measurement");
  QCOMPARE(W().Field(32).text(), input.text());
}

void BackgroundBench::ScanGarage(QElapsedTimer& clock) {
  GarageWindow& window = W().Garage();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QEventLoop loop;
  connect(&window, &GarageWindow::ScanEnded, &loop, &QEventLoop::quit);
  QTimer::singleShot(120000, &loop, [&loop] { loop.exit(1); });
  clock.start();
  window.OpenFolder(TheGarage().Path());
  QCOMPARE(loop.exec(), 0);
  QCOMPARE(window.Model().rowCount(), bench::GarageFolder::kSetups);
}

void BackgroundBench::garageScan_data() {
  QTest::addColumn<int>("until");
  QTest::newRow("first rows painted") << 0;
  QTest::newRow("all rows") << 1;
  QTest::newRow("files read whole") << 2;
  QTest::newRow("cat") << 3;
}

void BackgroundBench::garageScan() {
  QFETCH(int, until);
  const bench::GarageFolder& garage = TheGarage();
  QElapsedTimer clock;
  if (until == 2) {
    clock.start();
    const std::size_t bytes = bench::ReadWhole(garage.SetupPaths());
    QTest::setBenchmarkResult(static_cast<qreal>(clock.nsecsElapsed()) / 1e6, QTest::WalltimeMilliseconds);
    QVERIFY(bytes > 0);
    return;
  }
  if (until == 3) {
    // The program itself, started and ended within the time: its own
    // looks and writes per file come with it.
    QStringList paths;
    for (const std::string& path : garage.SetupPaths()) paths << QString::fromStdString(path);
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    clock.start();
    cat.start(QStringLiteral("cat"), paths);
    QVERIFY2(cat.waitForFinished(60000), "cat did not end");
    QTest::setBenchmarkResult(static_cast<qreal>(clock.nsecsElapsed()) / 1e6, QTest::WalltimeMilliseconds);
    QCOMPARE(cat.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cat.exitCode(), 0);
    return;
  }
  MakeWindow(nullptr);
  bench::FirstRowsPainted firstRows(W().Garage().Table(), clock);
  ScanGarage(clock);
  if (QTest::currentTestFailed()) return;
  const qint64 all = clock.nsecsElapsed();
  // On many cores the scan can end before the window's first paint: the
  // first rows are then painted after it, and timed when they are.
  QVERIFY2(QTest::qWaitFor([&firstRows] { return firstRows.At() >= 0; }, 10000), "no rows were painted");
  QTest::setBenchmarkResult(static_cast<qreal>(until == 0 ? firstRows.At() : all) / 1e6, QTest::WalltimeMilliseconds);
}

void BackgroundBench::garageBestLap_data() {
  QTest::addColumn<int>("runsPerVersion");
  QTest::addColumn<bool>("counted");
  QTest::newRow("first rows painted, no runs") << 0 << false;
  QTest::newRow("first rows painted, runs") << 1 << false;
  QTest::newRow("columns filled, no runs") << 0 << true;
  QTest::newRow("columns filled, runs") << 1 << true;
}

void BackgroundBench::garageBestLap() {
  // The 10,000 setups with 3 versions each in the store, each version with
  // a run or none: from the open to the first rows painted, and to the
  // store's columns (versions, label, best lap) filled.
  QFETCH(int, runsPerVersion);
  QFETCH(bool, counted);
  const bench::GarageFolder& garage = TheGarage();
  storeFolder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(storeFolder_->isValid());
  const std::string store =
      QFile::encodeName(storeFolder_->filePath(QStringLiteral("history.sqlite"))).toStdString();
  const std::vector<std::string>& paths = garage.SetupPaths();
  QVERIFY(bench::FillStore(store, {static_cast<int>(paths.size()), 3,
                                   [&paths](int k) { return paths[static_cast<std::size_t>(k)]; }, runsPerVersion}));
  history_ = std::make_unique<WindowHistory>(store);
  MakeWindow(history_.get());
  QElapsedTimer clock;
  bench::FirstRowsPainted firstRows(W().Garage().Table(), clock);
  ScanGarage(clock);
  if (QTest::currentTestFailed()) return;
  const QAbstractItemModel& model = W().Garage().Model();
  const int column = runsPerVersion > 0 ? GarageTableModel::kBestLap : GarageTableModel::kVersions;
  if (counted) {
    QVERIFY2(QTest::qWaitFor([&] { return !model.index(0, column).data().toString().isEmpty(); }, 60000),
             "the store's columns were not filled");
    QTest::setBenchmarkResult(static_cast<qreal>(clock.nsecsElapsed()) / 1e6, QTest::WalltimeMilliseconds);
    return;
  }
  QVERIFY2(QTest::qWaitFor([&firstRows] { return firstRows.At() >= 0; }, 10000), "no rows were painted");
  QTest::setBenchmarkResult(static_cast<qreal>(firstRows.At()) / 1e6, QTest::WalltimeMilliseconds);
}

void BackgroundBench::garageMemory_data() {
  QTest::addColumn<int>("setups");
  QTest::newRow("10,000 setups") << bench::GarageFolder::kSetups;
}

void BackgroundBench::garageMemory() {
  // What the open garage holds per row: the heap's growth from before the
  // Garage window was made to after its scan, the window's own widgets
  // included, over the rows.
  QFETCH(int, setups);
  TheGarage();
  MakeWindow(nullptr);
  const std::size_t before = HeapInUse();
  QElapsedTimer clock;
  ScanGarage(clock);
  if (QTest::currentTestFailed()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const std::size_t after = HeapInUse();
  QCOMPARE(W().Garage().Model().rowCount(), setups);
  QVERIFY(after > before);
  QTest::setBenchmarkResult(static_cast<qreal>(after - before) / setups, QTest::BytesAllocated);
}

namespace {

constexpr bench::QBenchRatio kKeystrokes[] = {
    {"keystroke, store locked", "keystrokeWhileRecording:store locked, painted", "bareLineEdit:painted", 3},
    {"keystroke, versions queued", "keystrokeWhileRecording:versions queued, painted", "bareLineEdit:painted", 3},
    {"keystroke, garage scanning", "keystrokeWhileGarageScans:10,000 setups, painted", "bareLineEdit:painted", 3},
};

constexpr bench::QBenchRatio kGarage[] = {
    {"first rows painted", "garageScan:first rows painted", "garageScan:files read whole", 1},
    {"all rows", "garageScan:all rows", "garageScan:files read whole", 1},
    {"all rows, against cat", "garageScan:all rows", "garageScan:cat", 1},
};

// The best lap column's cost: a store whose 30,000 versions each have a
// run, against the same without runs.
constexpr bench::QBenchRatio kBestLap[] = {
    {"first rows painted", "garageBestLap:first rows painted, runs", "garageBestLap:first rows painted, no runs", 0},
    {"store's columns filled", "garageBestLap:columns filled, runs", "garageBestLap:columns filled, no runs", 0},
};

}  // namespace

int main(int argc, char* argv[]) {
  // The window is measured without a display server unless one is asked for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyLook();

  BackgroundBench bench;
  const bench::QBenchRun run = bench::ExecBench(bench);
  if (run.child) return run.status;
  bench::PrintRatios("Painted keystrokes while the window works in the background, against a bare QLineEdit:",
                     run.results, kKeystrokes, "key press");
  bench::PrintRatios("The Garage window over 10,000 setups, against reading the same files whole and against cat:",
                     run.results, kGarage, "scan");
  bench::PrintRatios("The Garage window over 10,000 setups with a run for each version, against none:", run.results,
                     kBestLap, "scan");
  if (const auto memory = run.results.find("garageMemory:10,000 setups"); memory != run.results.end()) {
    std::printf("\nThe open garage: %.0f bytes of heap per row (the window's own widgets included)\n",
                memory->second.perIteration);
  }
  return run.status;
}

#include "background_bench.moc"
