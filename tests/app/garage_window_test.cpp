// The Garage window over a garage of the test's own: its rows appear, the
// search and the track list choose them, every column sorts in the garage
// core's order, a double-click or Enter opens a setup in the main window (a
// question first when the setup there has changes not saved), a file
// written into the folder updates its row where it stands with the
// selection kept, and the folder and the sort are remembered across runs.
// The header's menu adds a parameter's column; with history on, each row
// shows its versions and latest label, and a setup a rescan finds changed
// is kept as a version. The settings live in a folder of the test's own
// (QSettings::setPath), the versions in a store of its own.

#include "app/garage_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/field_box.h"
#include "app/garage_copy_dialog.h"
#include "app/garage_sort_proxy.h"
#include "app/garage_table_model.h"
#include "app/garage_verdict_delegate.h"
#include "app/watched_paths.h"
#include "app/look.h"
#include "app/path_text.h"
#include "app/setup_window.h"
#include "app/side_by_side_bar_delegate.h"
#include "app/side_by_side_model.h"
#include "app/side_by_side_window.h"
#include "app/track_box.h"
#include "app/window_history.h"
#include "language/catalogues.h"
#include "garage/side_by_side_csv.h"
#include "garage/track_key_hint.h"
#include "history/version_store.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"
#include "setupfile/system_file_system.h"
#include "support/default_texts.h"
#include "support/fake_dialog.h"
#include "support/qt/fake_qt_toolkit.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// A setup of the default values but `field`, which holds `text`.
QByteArray Setup(const std::string& comment, int field = 0, const std::string& text = "50") {
  auto texts = DefaultTexts();
  texts[static_cast<std::size_t>(field)] = text;
  const auto bytes = EncodeSetup(texts, comment, "RACE.STG");
  return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
}

// Written whole under a new name, then renamed over the old: as a program
// saves, so that the folder itself changes.
bool Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::unique_ptr<QSettings> GarageSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Gridvane"),
                                     QStringLiteral("Gridvane"));
}

// One column of the rows as shown, top to bottom.
QStringList Column(const GarageWindow& garage, int column) {
  const QAbstractItemModel& shown = *garage.Table().model();
  QStringList texts;
  for (int row = 0; row < shown.rowCount(); ++row) texts << shown.index(row, column).data().toString();
  return texts;
}

QStringList ShownFiles(const GarageWindow& garage) { return Column(garage, GarageTableModel::kFile); }

// The view's row that shows `file`; -1 for none.
int ShownRowOf(const GarageWindow& garage, const QString& file) {
  return static_cast<int>(ShownFiles(garage).indexOf(file));
}

// The files of the garage's rows in the core's own order for a column.
QStringList CoreOrder(const GarageWindow& garage, int column, bool descending) {
  const GarageBrowser& browser = garage.Browser();
  QStringList files;
  for (const std::size_t k :
       ShownRows(browser.Rows(), browser.Filter(), GarageTableModel::SortColumnOf(column), descending)) {
    files << QtPath(browser.Rows()[k].file);
  }
  return files;
}

// Where the side-by-side delegate draws a bar of `fraction` in a cell of
// `cell`, on an image of `scale` device pixels to the pixel: the longest run
// of the bar's colour on a line and the first and last lines it is on, in
// device pixels (-1 for none).
struct DrawnBar {
  int length = 0;
  int top = -1;
  int bottom = -1;
};

DrawnBar DrawBar(double fraction, qreal scale, QSize cell = QSize(200, 32)) {
  QStandardItemModel model(1, 1);
  auto* item = new QStandardItem;
  item->setData(SideBySideModel::HigherColour(), Qt::BackgroundRole);
  item->setData(fraction, SideBySideModel::kBarRole);
  model.setItem(0, 0, item);
  QImage image(cell * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), cell);
    option.state = QStyle::State_Enabled;
    const SideBySideBarDelegate delegate;
    delegate.paint(&painter, option, model.index(0, 0));
  }
  const QRgb bar = SideBySideBarDelegate::BarColour(SideBySideModel::HigherColour()).rgb();
  // The painter may round a colour channel differently from QColor.
  auto isBar = [bar](QRgb pixel) {
    return std::abs(qRed(pixel) - qRed(bar)) <= 2 && std::abs(qGreen(pixel) - qGreen(bar)) <= 2 &&
           std::abs(qBlue(pixel) - qBlue(bar)) <= 2;
  };
  DrawnBar drawn;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) run += isBar(image.pixel(x, y)) ? 1 : 0;
    if (run == 0) continue;
    if (drawn.top < 0) drawn.top = y;
    drawn.bottom = y;
    drawn.length = std::max(drawn.length, run);
  }
  return drawn;
}

// How many pixels the verdict delegate draws clearly red for a row of 2
// red and 1 dark grey, selected or not.
int RedVerdictPixels(bool selected) {
  QStandardItemModel model(1, 1);
  auto* item = new QStandardItem(QStringLiteral("2 red, 1 dark grey"));
  item->setData(2, GarageTableModel::kRedRole);
  item->setData(1, GarageTableModel::kDarkGreyRole);
  model.setItem(0, 0, item);
  QImage image(QSize(240, 32), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected) option.state |= QStyle::State_Selected;
    const GarageVerdictDelegate delegate;
    delegate.paint(&painter, option, model.index(0, 0));
  }
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100) ++red;
    }
  }
  return red;
}

void ClickHeader(QTableView& table, int column) {
  QHeaderView& header = *table.horizontalHeader();
  const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
  QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

}  // namespace

class GarageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void modifiedIsWrittenAsTheLanguageWritesIt();
  void modifiedInTheChildsLanguage();
  void rowsOfTheFolderAppear();
  void searchAndTrackChooseTheRows();
  void everyColumnSortsInTheCoresOrder();
  void aSearchIsOneLayoutChangeThatKeepsTheSelectionAndTheOrder();
  void aFolderThatCouldNotBeReadIsSaidInTheStatusLine();
  void doubleClickOpensTheSetupInTheMainWindow();
  void enterAsksFirstWhenTheSetupHasChangesNotSaved_data();
  void enterAsksFirstWhenTheSetupHasChangesNotSaved();
  void aFileWrittenIntoTheFolderUpdatesItsRowInPlace();
  void theFolderIsWatched();
  void theListingIsWatchedWhileItsFilesAreRead();
  void manyPathsAreWatchedAndLetGoExactly();
  void openingTheSameFolderAgainKeepsItsWatchesAndReadsItAfresh();
  void aFirstScanShowsEachBatchInOneRunAndSortsAtItsEnd();
  void theFolderTheSortAndThePlaceAreRemembered();
  void theMenuAsksForAFolderOnce();
  void rowsSideBySide();
  void copyToTracksMakesTheCopiesRows();
  void parameterColumnsComeFromTheHeadersMenu();
  void everyColumnOpensAsWideAsItsHeader();
  void eachRowShowsItsVersionsAndLatestLabel();
  void eachRowShowsTheBestLapOfItsSetupFastestFirst();
  void aSortSavedBeforeTheBestLapColumnKeepsItsColumn();
  void withHistoryOffACountChangesNoRow();
  void aSetupTheGarageSeesChangeIsKeptAsAVersion();
  void versionsWrittenOutOfSightAreCountedOnceShown();
  void sideBySideValuesCarryTheirDifferenceBars();
  void differenceBarsAreAsLongAsTheDifferenceAtAnyScale();
  void aSelectedVerdictIsDrawnInTheSelectionsTextColour();

 private:
  GarageWindow& Garage() { return window_->Garage(); }
  // A main window whose history is kept in a store of the test's own.
  void UseHistory();
  std::string PathOf(const QString& relative) const { return CorePath(folder_->filePath(relative)); }
  // Opens the test's garage and waits until every row is read.
  void OpenAndWait();
  // Runs `look` on the first modal window that opens, inside the event loop
  // that shows it; one that `look` left open is closed.
  void WhenModal(std::function<void(QWidget&)> look);

  std::unique_ptr<QTemporaryDir> settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  SystemFileSystem files_;
  FakeDialog dialog_;
  FakeQtToolkit toolkit_;
  std::unique_ptr<QTemporaryDir> store_;
  std::unique_ptr<WindowHistory> history_;  // outlives the window that hands it versions
  std::unique_ptr<SetupWindow> window_;
  std::unique_ptr<QTimer> poll_;
  bool looked_ = false;
};

void GarageWindowTest::initTestCase() {
  ApplyLook();
  QStandardPaths::setTestModeEnabled(true);
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  // Never the user's own settings (on Windows, the registry).
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
}

void GarageWindowTest::init() {
  GarageSettings()->clear();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // Good at Atlanta; at Bristol a cross weight off its step (red) beside the
  // front spoiler (red) and the stagger (dark grey); no track; no setup.
  QVERIFY(Write(folder_->filePath("atlanta/race.stg"), Setup("Long run\r\nsecond line")));
  QVERIFY(Write(folder_->filePath("bristol/qual.stg"), Setup("Qualifying", 14, "13")));
  QVERIFY(Write(folder_->filePath("loose.stg"), Setup("wet")));
  QVERIFY(Write(folder_->filePath("broken.stg"), "not a setup"));
  dialog_.answers.clear();
  dialog_.shown.clear();
  toolkit_.messages.clear();
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  looked_ = false;
}

void GarageWindowTest::cleanup() {
  poll_.reset();
  window_.reset();
  history_.reset();
  store_.reset();
  folder_.reset();
}

// The language is chosen once a process: German is checked in a child.
void GarageWindowTest::modifiedIsWrittenAsTheLanguageWritesIt() {
#ifdef _WIN32
  // Under Wine the child's Qt Test results do not come back through its
  // pipe; the formatting itself is the same code on both systems.
  QSKIP("the child's results are not read back under Wine");
#endif
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("GRIDVANE_TEST_GARAGE_LANGUAGE"), QStringLiteral("de"));
  environment.remove(QStringLiteral("GRIDVANE_TRANSLATIONS"));
  environment.remove(QStringLiteral("GRIDVANE_LANGUAGE"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("GarageWindowTest"), QStringLiteral("modifiedInTheChildsLanguage"),
               QStringLiteral("-platform"), QStringLiteral("offscreen")});
  QVERIFY(child.waitForFinished(120000));
  const QString output = QString::fromUtf8(child.readAll());
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
  QVERIFY2(output.contains(QLatin1String("PASS   : GarageWindowTest::modifiedInTheChildsLanguage")), qPrintable(output));
}

void GarageWindowTest::modifiedInTheChildsLanguage() {
  const QString language = qEnvironmentVariable("GRIDVANE_TEST_GARAGE_LANGUAGE");
  if (language.isEmpty()) QSKIP("the work of the language's own process");
  QVERIFY(UseLanguage(language, true));
  const QDateTime when(QDate(2027, 1, 4), QTime(21, 53, 10));
  {
    QFile file(folder_->filePath("loose.stg"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
  }
  OpenAndWait();
  const QString shown = Column(Garage(), GarageTableModel::kModified).at(ShownRowOf(Garage(), "loose.stg"));
  QCOMPARE(shown, QLocale(QLocale::German).toString(when, QLocale::ShortFormat));
  QVERIFY2(shown.startsWith(QLatin1String("04.01.")), qPrintable(shown));
}

void GarageWindowTest::UseHistory() {
  window_.reset();
  store_ = std::make_unique<QTemporaryDir>();
  QVERIFY(store_->isValid());
  history_ = std::make_unique<WindowHistory>(CorePath(store_->filePath("data/history.sqlite")));
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_, *history_);
  window_->show();
}

void GarageWindowTest::OpenAndWait() {
  Garage().OpenFolder(CorePath(folder_->path()));
  QVERIFY(Garage().Scanning());
  QTRY_VERIFY(!Garage().Scanning());
}

void GarageWindowTest::WhenModal(std::function<void(QWidget&)> look) {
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

void GarageWindowTest::rowsOfTheFolderAppear() {
  OpenAndWait();
  QCOMPARE(ShownFiles(Garage()), QStringList({"atlanta/race.stg", "bristol/qual.stg", "broken.stg", "loose.stg"}));
  QCOMPARE(Column(Garage(), GarageTableModel::kTrack), QStringList({"Atlanta", "Bristol", "No track", "No track"}));
  QCOMPARE(Column(Garage(), GarageTableModel::kNameField), QStringList({"RACE.STG", "RACE.STG", "", "RACE.STG"}));
  QCOMPARE(Column(Garage(), GarageTableModel::kComment), QStringList({"Long run", "Qualifying", "", "wet"}));
  // The verdict reads without its colours.
  QCOMPARE(
      Column(Garage(), GarageTableModel::kVerdict),
      QStringList({"OK", "2 red, 1 dark grey",
                   "Error in opening file! (too short: 11 bytes of the 144 every setup has)", "1 red, 1 dark grey"}));
  const QAbstractItemModel& shown = *Garage().Table().model();
  QCOMPARE(shown.index(1, GarageTableModel::kVerdict).data(GarageTableModel::kRedRole).toInt(), 2);
  QCOMPARE(shown.index(1, GarageTableModel::kVerdict).data(GarageTableModel::kDarkGreyRole).toInt(), 1);
  QCOMPARE(shown.index(2, GarageTableModel::kVerdict).data(GarageTableModel::kRedRole).toInt(), -1);
  // Why a setup has no track, and which keys there are.
  QCOMPARE(shown.index(3, GarageTableModel::kTrack).data(Qt::ToolTipRole).toString(),
           QString::fromStdString(NoTrackHint()).trimmed());
  QVERIFY(shown.index(0, GarageTableModel::kTrack).data(Qt::ToolTipRole).isNull());
  QVERIFY(Garage().Progress().isHidden());
  QCOMPARE(Garage().Status().text(), QString("4 of 4 setups in %1").arg(folder_->path()));
  QVERIFY(dialog_.shown.empty());
  QVERIFY(toolkit_.messages.empty());
}

void GarageWindowTest::searchAndTrackChooseTheRows() {
  OpenAndWait();
  const struct {
    QString search;
    int track;  // the track list's data: -1 every track, 0 none
    QStringList files;
  } cases[] = {
      {"QUALIF", -1, {"bristol/qual.stg"}},
      {"second LINE", -1, {"atlanta/race.stg"}},                                // a later line of the comment
      {"race.stg", -1, {"atlanta/race.stg", "bristol/qual.stg", "loose.stg"}},  // the name field too
      {"", 0, {"broken.stg", "loose.stg"}},
      {"wet", 0, {"loose.stg"}},
      {"", 2, {"bristol/qual.stg"}},
      {"wet", 2, {}},
      {"", -1, {"atlanta/race.stg", "bristol/qual.stg", "broken.stg", "loose.stg"}},
  };
  for (const auto& c : cases) {
    Garage().Search().clear();
    QTest::keyClicks(&Garage().Search(), c.search);
    Garage().TrackList().setCurrentIndex(Garage().TrackList().findData(c.track));
    QCOMPARE(ShownFiles(Garage()), c.files);
  }
  Garage().TrackList().setCurrentIndex(Garage().TrackList().findData(0));
  QCOMPARE(Garage().TrackList().currentText(), QString("No track"));
  QCOMPARE(Garage().TrackList().itemData(Garage().TrackList().currentIndex(), Qt::ToolTipRole).toString(),
           QString::fromStdString(NoTrackHint()).trimmed());
}

void GarageWindowTest::everyColumnSortsInTheCoresOrder() {
  OpenAndWait();
  QTableView& table = Garage().Table();
  for (int column = 0; column < GarageTableModel::kColumns; ++column) {
    for (const bool descending : {false, true}) {
      table.sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
      QCOMPARE(ShownFiles(Garage()), CoreOrder(Garage(), column, descending));
    }
  }
  // By the verdict: the red fields, then the path; a setup that cannot be
  // read has no counts and comes last either way.
  table.sortByColumn(GarageTableModel::kVerdict, Qt::AscendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"atlanta/race.stg", "loose.stg", "bristol/qual.stg", "broken.stg"}));
  table.sortByColumn(GarageTableModel::kVerdict, Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"bristol/qual.stg", "loose.stg", "atlanta/race.stg", "broken.stg"}));
  table.sortByColumn(GarageTableModel::kComment, Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()).last(), QString("broken.stg"));

  // A click on a header sorts, and the browser learns the column.
  Garage().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Garage()));
  ClickHeader(table, GarageTableModel::kTrack);
  QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), int(GarageTableModel::kTrack));
  QCOMPARE(Garage().Browser().Sort().column, RowColumn::Track);
  QCOMPARE(ShownFiles(Garage()), CoreOrder(Garage(), GarageTableModel::kTrack,
                                           table.horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder));
}

void GarageWindowTest::aSearchIsOneLayoutChangeThatKeepsTheSelectionAndTheOrder() {
  OpenAndWait();
  QTableView& table = Garage().Table();
  table.sortByColumn(GarageTableModel::kComment, Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"loose.stg", "bristol/qual.stg", "atlanta/race.stg", "broken.stg"}));
  QItemSelectionModel& selection = *table.selectionModel();
  const QAbstractItemModel& shown = *table.model();
  const auto selectRow = [&](const QString& file) {
    const int row = ShownRowOf(Garage(), file);
    selection.select(QItemSelection(shown.index(row, 0), shown.index(row, shown.columnCount() - 1)),
                     QItemSelectionModel::Select);
  };
  selectRow("broken.stg");
  selectRow("loose.stg");
  selection.setCurrentIndex(shown.index(ShownRowOf(Garage(), "loose.stg"), 0), QItemSelectionModel::NoUpdate);
  const auto selectedFiles = [this] {
    QStringList files;
    for (const std::size_t k : Garage().SelectedRows()) files << QtPath(Garage().Browser().Rows()[k].file);
    return files;
  };
  const auto currentFile = [&] {
    const QModelIndex current = selection.currentIndex();
    return current.isValid() ? shown.index(current.row(), GarageTableModel::kFile).data().toString() : QString();
  };
  QCOMPARE(selectedFiles(), QStringList({"loose.stg", "broken.stg"}));

  // Each keystroke reaches the view as one change of layout, however many
  // runs of rows it hides or brings back: told run by run, a large garage
  // took the view seconds.
  QSignalSpy layouts(&shown, &QAbstractItemModel::layoutChanged);
  QSignalSpy removed(&shown, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&shown, &QAbstractItemModel::rowsInserted);
  Garage().Search().setFocus();
  QTest::keyClick(&Garage().Search(), Qt::Key_L);  // every path but broken.stg's holds an "l"
  QCOMPARE(ShownFiles(Garage()), QStringList({"loose.stg", "bristol/qual.stg", "atlanta/race.stg"}));
  QCOMPARE(ShownFiles(Garage()), CoreOrder(Garage(), GarageTableModel::kComment, true));
  QCOMPARE(selectedFiles(), QStringList({"loose.stg"}));
  QCOMPARE(currentFile(), QString("loose.stg"));
  QCOMPARE(Garage().Status().text(), QString("3 of 4 setups in %1").arg(folder_->path()));
  QCOMPARE(layouts.count(), 1);

  QTest::keyClick(&Garage().Search(), Qt::Key_Backspace);
  QCOMPARE(ShownFiles(Garage()), QStringList({"loose.stg", "bristol/qual.stg", "atlanta/race.stg", "broken.stg"}));
  QCOMPARE(selectedFiles(), QStringList({"loose.stg"}));
  QCOMPARE(currentFile(), QString("loose.stg"));
  QCOMPARE(Garage().Status().text(), QString("4 of 4 setups in %1").arg(folder_->path()));
  QCOMPARE(layouts.count(), 2);
  QCOMPARE(removed.count(), 0);
  QCOMPARE(inserted.count(), 0);
}

void GarageWindowTest::aFolderThatCouldNotBeReadIsSaidInTheStatusLine() {
  // The garage named through enough "/." that its folder's path is just
  // short of the system's limit and a folder inside it past it: one that
  // cannot be listed, whoever runs the test.
#ifdef _WIN32
  QSKIP("Windows takes longer paths in its own way: the limit this folder is made to pass is the POSIX one");
#endif
  QTemporaryDir garage;
  QVERIFY(garage.isValid());
  const QString unlisted = QStringLiteral("folder past the limit");
  QVERIFY(Write(garage.filePath("a.stg"), Setup("kept")));
  QVERIFY(Write(garage.filePath(unlisted + "/b.stg"), Setup("lost")));
  std::string folder = CorePath(garage.path());
  while (folder.size() + 2 < PATH_MAX - 10) folder += "/.";
  QVERIFY(folder.size() + 1 + CorePath(unlisted).size() >= PATH_MAX);
  Garage().OpenFolder(folder);
  QTRY_VERIFY(!Garage().Scanning());
  QCOMPARE(ShownFiles(Garage()), QStringList({"a.stg"}));
  QCOMPARE(Garage().Status().text(),
           QString("1 of 1 setups in %1; 1 folder could not be read").arg(QtPath(folder)));
  QCOMPARE(Garage().Status().toolTip(), QString("Cannot read the folder %1/%2: %3")
                                            .arg(QtPath(folder), unlisted, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))));
  QVERIFY(toolkit_.messages.empty());

  // A garage whose every folder is listed says nothing of the kind.
  OpenAndWait();
  QCOMPARE(Garage().Status().text(), QString("4 of 4 setups in %1").arg(folder_->path()));
  QVERIFY(Garage().Status().toolTip().isEmpty());
}

void GarageWindowTest::doubleClickOpensTheSetupInTheMainWindow() {
  OpenAndWait();
  Garage().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Garage()));
  QTableView& table = Garage().Table();
  const QModelIndex qual = table.model()->index(ShownRowOf(Garage(), "bristol/qual.stg"), GarageTableModel::kFile);
  // A user's double-click: a click, then the second press, which Qt's
  // widget test events deliver as the double-click alone.
  QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualRect(qual).center());
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualRect(qual).center());

  // As "&Open" opens the chosen file: its values, its comment, its track.
  QCOMPARE(window_->Field(14).text(), QString("13"));
  QCOMPARE(window_->Memo().toPlainText(), QString("Qualifying"));
  QCOMPARE(window_->Track().currentText(), QString("Bristol"));
  QCOMPARE(window_->Core().FileName(), CorePath(folder_->filePath("bristol/qual.stg")));
  QVERIFY(!window_->Session().AnyChanged());
  QVERIFY(toolkit_.messages.empty());
  QVERIFY(dialog_.shown.empty());
}

void GarageWindowTest::enterAsksFirstWhenTheSetupHasChangesNotSaved_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("crossWeight");  // afterwards
  QTest::newRow("yes opens") << int(QMessageBox::Yes) << "13";
  QTest::newRow("no keeps the changes") << int(QMessageBox::No) << "10";
}

void GarageWindowTest::enterAsksFirstWhenTheSetupHasChangesNotSaved() {
  QFETCH(int, button);
  QFETCH(QString, crossWeight);
  OpenAndWait();
  window_->Memo().setPlainText("typed");
  QVERIFY(window_->Session().AnyChanged());
  QTableView& table = Garage().Table();
  table.setCurrentIndex(table.model()->index(ShownRowOf(Garage(), "bristol/qual.stg"), 0));
  WhenModal([button](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Unsaved Changes"));
    QCOMPARE(box->text(), QString("The setup has changes that are not saved. Open the other setup and lose them?"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    box->button(static_cast<QMessageBox::StandardButton>(button))->click();
  });
  QTest::keyClick(&table, Qt::Key_Return);
  QTRY_VERIFY(looked_);
  QCOMPARE(window_->Field(14).text(), crossWeight);
  QCOMPARE(window_->Memo().toPlainText(), button == QMessageBox::Yes ? QString("Qualifying") : QString("typed"));
}

void GarageWindowTest::aFileWrittenIntoTheFolderUpdatesItsRowInPlace() {
  OpenAndWait();
  QTableView& table = Garage().Table();
  table.sortByColumn(GarageTableModel::kFile, Qt::AscendingOrder);
  table.selectRow(ShownRowOf(Garage(), "loose.stg"));
  QSignalSpy resets(&Garage().Model(), &QAbstractItemModel::modelReset);
  QSignalSpy removed(&Garage().Model(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&Garage().Model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(&Garage().Model(), &QAbstractItemModel::dataChanged);

  // The selected setup rewritten (its cross weight now on its step), one
  // added before it and one taken away.
  QVERIFY(Write(folder_->filePath("loose.stg"), Setup("wet, softer", 14, "15")));
  QVERIFY(Write(folder_->filePath("added.stg"), Setup("new")));
  QVERIFY(QFile::remove(folder_->filePath("atlanta/race.stg")));
  // Driven here, not waited for: what the watcher's signals start.
  Garage().RescanTimer().start(0);
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kComment).value(ShownRowOf(Garage(), "loose.stg")),
               QString("wet, softer"));
  QTRY_VERIFY(!Garage().Scanning());

  QCOMPARE(ShownFiles(Garage()), QStringList({"added.stg", "bristol/qual.stg", "broken.stg", "loose.stg"}));
  QCOMPARE(resets.count(), 0);
  QCOMPARE(removed.count(), 1);
  QCOMPARE(inserted.count(), 1);
  QVERIFY(changed.count() >= 1);
  const std::vector<std::size_t> selected = Garage().SelectedRows();
  QCOMPARE(selected.size(), std::size_t{1});
  QCOMPARE(Garage().Browser().Rows()[selected.front()].file, std::string("loose.stg"));
  QCOMPARE(table.selectionModel()->selectedRows().size(), 1);
  QCOMPARE(table.selectionModel()->selectedRows().front().row(), ShownRowOf(Garage(), "loose.stg"));
}

void GarageWindowTest::theFolderIsWatched() {
  OpenAndWait();
  const QStringList folders = Garage().Watched().Directories();
  for (const QString& folder : {folder_->path(), folder_->filePath("atlanta"), folder_->filePath("bristol")}) {
    QVERIFY2(folders.contains(folder), qPrintable(folder + " in " + folders.join(", ")));
  }
#ifndef Q_OS_WIN
  // On Linux a save starts the timer that gathers the watcher's signals,
  // and the row follows. (Under an emulator of Windows the watcher is the
  // emulator's, so this is left to the native systems.)
  QSignalSpy gathered(&Garage().RescanTimer(), &QTimer::timeout);
  QVERIFY(Write(folder_->filePath("bristol/qual.stg"), Setup("Qualifying, again", 14, "13")));
  QTRY_VERIFY(gathered.count() >= 1);
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kComment).value(ShownRowOf(Garage(), "bristol/qual.stg")),
               QString("Qualifying, again"));
#endif
}

void GarageWindowTest::theListingIsWatchedWhileItsFilesAreRead() {
  // More setups than the first batch holds: when its rows come, the files
  // still to be read are watched already, the one that is no setup too;
  // once it is known for one, it is let go.
  constexpr int kSetups = 260;
  QVERIFY(QDir(folder_->path()).mkpath("many"));
  for (int k = 0; k < kSetups; ++k) {
    QVERIFY(Write(folder_->filePath(QStringLiteral("many/s%1.stg").arg(k, 3, 10, QLatin1Char('0'))), Setup("many")));
  }
  const auto watches = [this](const QString& relative) {
    const QStringList files = Garage().Watched().Files();
    return std::any_of(files.begin(), files.end(), [&](const QString& file) { return file.endsWith("/" + relative); });
  };
  int rowsAtFirst = -1;
  bool lastWatchedAtFirst = false;
  bool brokenWatchedAtFirst = false;
  QObject context;
  connect(&Garage().Model(), &QAbstractItemModel::rowsInserted, &context, [&] {
    if (rowsAtFirst >= 0) return;
    rowsAtFirst = Garage().Model().rowCount();
    lastWatchedAtFirst = watches("many/s259.stg");
    brokenWatchedAtFirst = watches("broken.stg");
  });
  OpenAndWait();
  QVERIFY(rowsAtFirst > 0);
  QVERIFY(rowsAtFirst < kSetups + 4);
  QVERIFY(lastWatchedAtFirst);
  QVERIFY(brokenWatchedAtFirst);
  QVERIFY(watches("many/s259.stg"));
  QVERIFY(!watches("broken.stg"));
  QVERIFY(watches("loose.stg"));
}

void GarageWindowTest::manyPathsAreWatchedAndLetGoExactly() {
  // More paths than one watcher is given: every one is watched, and a new
  // set keeps what it shares with the last and lets the rest go.
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QStringList files;
  for (int k = 0; k < 600; ++k) {
    const QString path = folder.filePath(QStringLiteral("s%1.stg").arg(k, 3, 10, QLatin1Char('0')));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    files << path;
  }
  const auto sorted = [](QStringList paths) {
    paths.sort();
    return paths;
  };
  WatchedPaths watched;
  watched.Set(QStringList{folder.path()} + files);
  QCOMPARE(watched.Directories(), QStringList{folder.path()});
  QCOMPARE(sorted(watched.Files()), files);
  QCOMPARE(watched.Count(), 601);

  const QStringList kept = files.mid(250, 300);
  watched.Set(kept);
  QVERIFY(watched.Directories().isEmpty());
  QCOMPARE(sorted(watched.Files()), kept);

  watched.Set(files);
  QCOMPARE(sorted(watched.Files()), files);
#ifndef Q_OS_WIN
  // A file written where it stands is told.
  QSignalSpy changed(&watched, &WatchedPaths::Changed);
  {
    QFile file(files.last());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(file.write("x", 1), qint64{1});
  }
  QTRY_VERIFY(changed.count() >= 1);
#endif
  watched.Clear();
  QCOMPARE(watched.Count(), 0);
}

void GarageWindowTest::openingTheSameFolderAgainKeepsItsWatchesAndReadsItAfresh() {
  OpenAndWait();
  const QStringList folders = Garage().Watched().Directories();
  const QStringList files = Garage().Watched().Files();
  QVERIFY(folders.contains(folder_->path()));
  QVERIFY(!files.isEmpty());

  // loose.stg rewritten where it stands at its size, its time set back: a
  // rescan would take it for the file it read before.
  const std::filesystem::path loose(PathOf("loose.stg"));
  const auto modified = std::filesystem::last_write_time(loose);
  const QByteArray dry = Setup("dry");
  QCOMPARE(dry.size(), Setup("wet").size());
  {
    QFile file(folder_->filePath("loose.stg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(dry), dry.size());
  }
  std::filesystem::last_write_time(loose, modified);

  Garage().Table().sortByColumn(GarageTableModel::kComment, Qt::DescendingOrder);
  Garage().OpenFolder(CorePath(folder_->path()));
  QVERIFY(Garage().Scanning());
  // Watched all through the open, not dropped and watched anew at its end.
  QCOMPARE(Garage().Watched().Directories(), folders);
  QCOMPARE(Garage().Watched().Files(), files);
  QTRY_VERIFY(!Garage().Scanning());
  QCOMPARE(Column(Garage(), GarageTableModel::kComment).value(ShownRowOf(Garage(), "loose.stg")), QString("dry"));
  QCOMPARE(ShownFiles(Garage()), CoreOrder(Garage(), GarageTableModel::kComment, true));
  QCOMPARE(Garage().Watched().Directories(), folders);
  QCOMPARE(Garage().Watched().Files(), files);

  // An open cancelled watches nothing, as a first open of the folder would.
  Garage().OpenFolder(CorePath(folder_->path()));
  Garage().CancelScan();
  QVERIFY(Garage().Watched().Directories().isEmpty());
  QVERIFY(Garage().Watched().Files().isEmpty());
}

void GarageWindowTest::aFirstScanShowsEachBatchInOneRunAndSortsAtItsEnd() {
  // More setups than the first batch holds, their comments in another
  // order than their paths: sorted as they came, a later batch's rows would
  // land between the earlier ones in many runs.
  constexpr int kSetups = 260;
  QVERIFY(QDir(folder_->path()).mkpath("many"));
  for (int k = 0; k < kSetups; ++k) {
    QFile file(folder_->filePath(QStringLiteral("many/s%1.stg").arg(k, 3, 10, QLatin1Char('0'))));
    const QByteArray bytes = Setup(std::to_string((k * 37) % kSetups));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }
  Garage().Table().sortByColumn(GarageTableModel::kComment, Qt::DescendingOrder);
  QSignalSpy batches(&Garage().Model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy runs(&Garage().Shown(), &QAbstractItemModel::rowsInserted);
  OpenAndWait();
  QVERIFY(batches.count() >= 2);
  QCOMPARE(runs.count(), batches.count());
  QCOMPARE(ShownFiles(Garage()).size(), kSetups + 4);
  QCOMPARE(ShownFiles(Garage()), CoreOrder(Garage(), GarageTableModel::kComment, true));
}

void GarageWindowTest::theFolderTheSortAndThePlaceAreRemembered() {
  OpenAndWait();
  Garage().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Garage()));
  Garage().resize(700, 400);
  Garage().Table().sortByColumn(GarageTableModel::kVerdict, Qt::DescendingOrder);
  Garage().hide();

  // The next run: the window opens on the folder, sorted as it was, without a question.
  window_.reset();
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  Garage().ShowGarage();
  QVERIFY(dialog_.shown.empty());
  QCOMPARE(Garage().Browser().Folder(), CorePath(folder_->path()));
  QTRY_VERIFY(!Garage().Scanning());
  QVERIFY(Garage().isVisible());
  QCOMPARE(Garage().size(), QSize(700, 400));
  QCOMPARE(Garage().Table().horizontalHeader()->sortIndicatorSection(), int(GarageTableModel::kVerdict));
  QCOMPARE(Garage().Table().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"bristol/qual.stg", "loose.stg", "atlanta/race.stg", "broken.stg"}));
}

void GarageWindowTest::theMenuAsksForAFolderOnce() {
  // Cancelled: nothing to show.
  dialog_.answers.push_back(std::nullopt);
  window_->Menus().garage->trigger();
  QVERIFY(!Garage().isVisible());
  QCOMPARE(dialog_.shown.size(), std::size_t{1});
  QCOMPARE(dialog_.shown[0].target, FileRequest::Target::Folder);
  QCOMPARE(dialog_.shown[0].title, std::string("Garage Folder"));

  dialog_.answers.push_back(CorePath(folder_->path()));
  window_->Menus().garage->trigger();
  QVERIFY(Garage().isVisible());
  QTRY_COMPARE(ShownFiles(Garage()).size(), 4);
  Garage().hide();
  window_->Menus().garage->trigger();  // Ctrl+G again: the same folder, no question
  QVERIFY(Garage().isVisible());
  QCOMPARE(dialog_.shown.size(), std::size_t{2});
  QCOMPARE(window_->Menus().garage->shortcut(), QKeySequence("Ctrl+G"));
}

void GarageWindowTest::rowsSideBySide() {
  // A comment longer than the window is wide.
  QVERIFY(Write(folder_->filePath("atlanta/race.stg"), Setup(std::string(40, 'w') + " long run " + std::string(200, 'x'))));
  OpenAndWait();
  QTableView& table = Garage().Table();
  table.selectRow(ShownRowOf(Garage(), "atlanta/race.stg"));
  QVERIFY(!Garage().CompareButton().isEnabled());  // one row is no comparison
  table.selectionModel()->select(table.model()->index(ShownRowOf(Garage(), "bristol/qual.stg"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QVERIFY(Garage().CompareButton().isEnabled());
  Garage().CompareButton().click();

  auto* side = Garage().findChild<SideBySideWindow*>();
  QVERIFY(side);
  const QAbstractItemModel& grid = *side->Table().model();
  QCOMPARE(grid.columnCount(), 2);
  QCOMPARE(grid.headerData(1, Qt::Horizontal).toString(), QString("bristol/qual.stg"));
  QCOMPARE(grid.rowCount(), kFieldCount + 1);
  // The cross weight: 3 higher in the second setup, coloured and said.
  QCOMPARE(grid.index(14, 1).data().toString(), QString("13  +3"));
  QCOMPARE(grid.index(14, 1).data(Qt::BackgroundRole).value<QColor>(), SideBySideModel::HigherColour());
  QVERIFY(!grid.index(14, 0).data(Qt::BackgroundRole).isValid());
  // Both setups in sight at the window's first size: the long comment is
  // cut short in its cell, whole in its tooltip.
  side->show();
  QVERIFY(QTest::qWaitForWindowExposed(side));
  QVERIFY(side->Table().columnViewportPosition(1) + side->Table().columnWidth(1) <=
          side->Table().viewport()->width());
  // Equal widths, so that equal differences draw equal bars.
  QCOMPARE(side->Table().columnWidth(0), side->Table().columnWidth(1));
  QVERIFY(grid.index(kFieldCount, 0).data(Qt::ToolTipRole).toString().endsWith(QString(200, 'x')));

  side->DifferencesOnly().click();
  QCOMPARE(grid.rowCount(), 2);  // the cross weight and the comment
  QCOMPARE(grid.headerData(0, Qt::Vertical).toString(), QString("Cross Weight"));
  QCOMPARE(grid.headerData(1, Qt::Vertical).toString(), QString("Comment"));
  side->CopyAsCsv();
  QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(SideBySideCsv(side->Model().Grid(), true)));

  // A setup that cannot be read cannot join.
  table.selectionModel()->select(table.model()->index(ShownRowOf(Garage(), "broken.stg"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  Garage().CompareButton().click();
  QCOMPARE(toolkit_.messages.size(), std::size_t{1});
  QCOMPARE(toolkit_.messages[0].text,
           std::string("broken.stg could not be read as a setup, so it cannot be compared."));
}

void GarageWindowTest::copyToTracksMakesTheCopiesRows() {
  OpenAndWait();
  QTableView& table = Garage().Table();
  table.selectRow(ShownRowOf(Garage(), "atlanta/race.stg"));
  QVERIFY(Garage().CopyButton().isEnabled());
  WhenModal([](QWidget& modal) {
    auto* dialog = qobject_cast<GarageCopyDialog*>(&modal);
    QVERIFY(dialog);
    QListWidget& tracks = dialog->List();
    QCOMPARE(tracks.count(), 16);
    QVERIFY(!(tracks.item(0)->flags() & Qt::ItemIsEnabled));  // Atlanta, its own
    tracks.item(4)->setCheckState(Qt::Checked);               // Dover
    dialog->accept();
  });
  Garage().CopyButton().click();
  QVERIFY(looked_);
  QVERIFY(QFile::exists(folder_->filePath("dover/race.stg")));
  QTRY_VERIFY(ShownFiles(Garage()).contains("dover/race.stg"));
  QCOMPARE(Column(Garage(), GarageTableModel::kTrack).value(ShownRowOf(Garage(), "dover/race.stg")), QString("Dover"));
  QVERIFY(toolkit_.messages.empty());
}

void GarageWindowTest::parameterColumnsComeFromTheHeadersMenu() {
  OpenAndWait();
  QTableView& table = Garage().Table();
  QMenu& menu = Garage().FieldsMenu();
  QCOMPARE(menu.actions().size(), kFieldCount);
  QCOMPARE(menu.actions()[14]->text(), QString("Cross Weight"));
  QVERIFY(Garage().Browser().ShownFields().empty());
  const int crossWeight = GarageTableModel::FieldColumn(14);
  QVERIFY(table.isColumnHidden(crossWeight));

  // The header's context menu, and a click on its item.
  Garage().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Garage()));
  emit table.horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
  QTRY_VERIFY(menu.isVisible());
  menu.actions()[14]->trigger();
  menu.hide();
  QVERIFY(menu.actions()[14]->isChecked());
  QVERIFY(!table.isColumnHidden(crossWeight));
  QCOMPARE(table.model()->headerData(crossWeight, Qt::Horizontal).toString(), QString("Cross Weight"));
  // The row's own value; none for a setup that cannot be read.
  QCOMPARE(Column(Garage(), crossWeight), QStringList({"10", "13", "", "10"}));

  // Sorted in the core's order: ties by path, the unreadable last.
  table.sortByColumn(crossWeight, Qt::DescendingOrder);
  QCOMPARE(Garage().Browser().Sort().column, RowColumn::Field);
  QCOMPARE(Garage().Browser().Sort().field, 14);
  QCOMPARE(ShownFiles(Garage()), CoreOrder(Garage(), crossWeight, true));
  QCOMPARE(ShownFiles(Garage()), QStringList({"bristol/qual.stg", "atlanta/race.stg", "loose.stg", "broken.stg"}));

  // Through the window's own call, which checks the menu's item, and back.
  Garage().ShowField(0, true);
  QVERIFY(menu.actions()[0]->isChecked());
  QCOMPARE(Garage().Browser().ShownFields(), (std::vector<int>{0, 14}));
  menu.actions()[0]->trigger();
  QVERIFY(table.isColumnHidden(GarageTableModel::FieldColumn(0)));
  QCOMPARE(Garage().Browser().ShownFields(), std::vector<int>{14});

  // A second window on the same settings shows the column, sorted by it.
  SetupWindow second(toolkit_, dialog_, files_);
  GarageWindow& again = second.Garage();
  QCOMPARE(again.Browser().ShownFields(), std::vector<int>{14});
  QVERIFY(again.FieldsMenu().actions()[14]->isChecked());
  QVERIFY(!again.Table().isColumnHidden(crossWeight));
  QCOMPARE(again.Table().horizontalHeader()->sortIndicatorSection(), crossWeight);
  QCOMPARE(again.Table().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

void GarageWindowTest::everyColumnOpensAsWideAsItsHeader() {
  // The header's own size: its text with the style's margins and the sort
  // indicator ("Name Field" is wider than the name field it holds).
  OpenAndWait();
  Garage().ShowField(0, true);
  Garage().ShowField(32, true);
  Garage().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Garage()));
  const QHeaderView& header = *Garage().Table().horizontalHeader();
  QVERIFY(header.isSortIndicatorShown());
  int checked = 0;
  for (int column = 0; column < header.count(); ++column) {
    if (header.isSectionHidden(column) || header.sectionResizeMode(column) == QHeaderView::Stretch) continue;
    const QString name = header.model()->headerData(column, Qt::Horizontal).toString();
    QVERIFY2(header.sectionSize(column) >= header.sectionSizeHint(column),
             qPrintable(QStringLiteral("%1: %2 < %3")
                            .arg(name)
                            .arg(header.sectionSize(column))
                            .arg(header.sectionSizeHint(column))));
    ++checked;
  }
  QVERIFY(!header.isSectionHidden(GarageTableModel::kNameField));
  QCOMPARE(checked, GarageTableModel::kFirstField - 1 + 2);  // all but the comment, and the two parameters
}

void GarageWindowTest::eachRowShowsItsVersionsAndLatestLabel() {
  // Without history both columns are blank.
  OpenAndWait();
  QCOMPARE(Column(Garage(), GarageTableModel::kVersions), QStringList(4, QString()));
  QCOMPARE(Column(Garage(), GarageTableModel::kLabel), QStringList(4, QString()));

  UseHistory();
  QCOMPARE(Garage().Table().model()->headerData(GarageTableModel::kVersions, Qt::Horizontal).toString(),
           QString("Versions"));
  QCOMPARE(Garage().Table().model()->headerData(GarageTableModel::kLabel, Qt::Horizontal).toString(), QString("Label"));
  {
    // Two versions of the Atlanta setup, the older labelled; one of the
    // loose one; none of the others.
    VersionStore store(history_->StoreFile());
    const auto older =
        store.Record(PathOf("atlanta/race.stg"), Setup("Short run").toStdString(), VersionSource::Opened);
    QVERIFY(older);
    QVERIFY(
        store.Record(PathOf("atlanta/race.stg"), Setup("Long run\r\nsecond line").toStdString(), VersionSource::Saved));
    QVERIFY(store.Label(older->id, "P3, loose on exit"));
    QVERIFY(store.Record(PathOf("loose.stg"), Setup("wet").toStdString(), VersionSource::Garage));
  }
  QSignalSpy counted(&Garage(), &GarageWindow::VersionsCounted);
  OpenAndWait();
  QTRY_VERIFY(counted.count() >= 1);
  QCOMPARE(ShownFiles(Garage()), QStringList({"atlanta/race.stg", "bristol/qual.stg", "broken.stg", "loose.stg"}));
  QCOMPARE(Column(Garage(), GarageTableModel::kVersions), QStringList({"2", "0", "0", "1"}));
  QCOMPARE(Column(Garage(), GarageTableModel::kLabel), QStringList({"P3, loose on exit", "", "", ""}));

  // By the count, ties by path as the path sorts.
  QTableView& table = Garage().Table();
  table.sortByColumn(GarageTableModel::kVersions, Qt::AscendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"bristol/qual.stg", "broken.stg", "loose.stg", "atlanta/race.stg"}));
  table.sortByColumn(GarageTableModel::kVersions, Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"atlanta/race.stg", "loose.stg", "broken.stg", "bristol/qual.stg"}));
  table.sortByColumn(GarageTableModel::kLabel, Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()).first(), QString("atlanta/race.stg"));
}

void GarageWindowTest::eachRowShowsTheBestLapOfItsSetupFastestFirst() {
  OpenAndWait();
  QCOMPARE(Column(Garage(), GarageTableModel::kBestLap), QStringList(4, QString()));

  UseHistory();
  QCOMPARE(Garage().Table().model()->headerData(GarageTableModel::kBestLap, Qt::Horizontal).toString(),
           QString("Best lap"));
  {
    // The Atlanta setup's best run is an older version's; the loose one is
    // fastest of all; the others have no runs (Bristol has a version).
    VersionStore store(history_->StoreFile());
    QVERIFY(store.LogRun(PathOf("atlanta/race.stg"), Setup("Short run").toStdString(), VersionSource::Opened,
                         RunEntry{61'900, 0, ""}));
    QVERIFY(store.LogRun(PathOf("atlanta/race.stg"), Setup("Long run\r\nsecond line").toStdString(),
                         VersionSource::Saved, RunEntry{62'345, 8, "tight"}));
    QVERIFY(store.LogRun(PathOf("loose.stg"), Setup("wet").toStdString(), VersionSource::Garage,
                         RunEntry{59'004, 0, ""}));
    QVERIFY(store.Record(PathOf("bristol/qual.stg"), Setup("Qualifying", 14, "13").toStdString(),
                         VersionSource::Opened));
  }
  QSignalSpy counted(&Garage(), &GarageWindow::VersionsCounted);
  OpenAndWait();
  QTRY_VERIFY(counted.count() >= 1);
  QCOMPARE(ShownFiles(Garage()), QStringList({"atlanta/race.stg", "bristol/qual.stg", "broken.stg", "loose.stg"}));
  QCOMPARE(Column(Garage(), GarageTableModel::kBestLap), QStringList({"1:01.900", "", "", "59.004"}));

  // Fastest first, slowest first; the setups without a run last either
  // way, among themselves by path.
  QTableView& table = Garage().Table();
  table.sortByColumn(GarageTableModel::kBestLap, Qt::AscendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"loose.stg", "atlanta/race.stg", "bristol/qual.stg", "broken.stg"}));
  table.sortByColumn(GarageTableModel::kBestLap, Qt::DescendingOrder);
  QCOMPARE(ShownFiles(Garage()), QStringList({"atlanta/race.stg", "loose.stg", "broken.stg", "bristol/qual.stg"}));

  // One click on its header: fastest first.
  table.sortByColumn(GarageTableModel::kFile, Qt::AscendingOrder);
  Garage().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Garage()));
  ClickHeader(table, GarageTableModel::kBestLap);
  QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), int(GarageTableModel::kBestLap));
  QCOMPARE(ShownFiles(Garage()).first(), QString("loose.stg"));
}

void GarageWindowTest::aSortSavedBeforeTheBestLapColumnKeepsItsColumn() {
  // The release before saved the sort column counting no Best lap column:
  // its parameters' columns began at the Best lap's place.
  const int before = GarageTableModel::kBestLap;
  const struct {
    int saved;
    int restored;
  } cases[] = {
      {GarageTableModel::kVerdict, GarageTableModel::kVerdict},
      {GarageTableModel::kLabel, GarageTableModel::kLabel},
      {before, GarageTableModel::FieldColumn(0)},
      {before + 14, GarageTableModel::FieldColumn(14)},
  };
  for (const auto& c : cases) {
    window_.reset();
    {
      const auto settings = GarageSettings();
      settings->clear();
      settings->setValue(QStringLiteral("garage/sortColumn"), c.saved);
      settings->setValue(QStringLiteral("garage/sortOrder"), static_cast<int>(Qt::DescendingOrder));
      settings->setValue(QStringLiteral("garage/fields"), QStringList({"0", "14"}));
    }
    // Twice: the column moved once is saved as moved, and not moved again.
    for (int run = 0; run < 2; ++run) {
      window_.reset();
      window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
      const QHeaderView& header = *Garage().Table().horizontalHeader();
      QCOMPARE(header.sortIndicatorSection(), c.restored);
      QCOMPARE(header.sortIndicatorOrder(), Qt::DescendingOrder);
      QCOMPARE(Garage().Browser().Sort().column, GarageTableModel::SortColumnOf(c.restored).column);
      QCOMPARE(Garage().Browser().Sort().field, GarageTableModel::SortColumnOf(c.restored).field);
    }
  }
}

void GarageWindowTest::withHistoryOffACountChangesNoRow() {
  // Every scan ends with a count: with history off it finds the columns
  // blank and leaves them so, the views untold.
  OpenAndWait();
  QSignalSpy changed(&Garage().Model(), &QAbstractItemModel::dataChanged);
  QSignalSpy counted(&Garage(), &GarageWindow::VersionsCounted);
  Garage().CountVersions();
  QTRY_COMPARE(counted.count(), 1);
  QCOMPARE(changed.count(), 0);
  QCOMPARE(Column(Garage(), GarageTableModel::kVersions), QStringList({"", "", "", ""}));
}

void GarageWindowTest::aSetupTheGarageSeesChangeIsKeptAsAVersion() {
  UseHistory();
  OpenAndWait();
  history_->Flush();
  // The first scan found what was there: nothing is kept.
  for (const QString& file : QStringList{"atlanta/race.stg", "bristol/qual.stg", "loose.stg"}) {
    const auto versions = history_->List(PathOf(file));
    QVERIFY(versions);
    QVERIFY2(versions->empty(), qPrintable(file));
  }

  // As the simulation saves: one setup rewritten, one added, and a file
  // that holds no setup rewritten too.
  const QByteArray rewritten = Setup("Qualifying, again", 14, "15");
  QVERIFY(Write(folder_->filePath("bristol/qual.stg"), rewritten));
  QVERIFY(Write(folder_->filePath("added.stg"), Setup("new")));
  QVERIFY(Write(folder_->filePath("broken.stg"), "still not a setup"));
  Garage().RescanTimer().start(0);
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kComment).value(ShownRowOf(Garage(), "bristol/qual.stg")),
               QString("Qualifying, again"));
  QTRY_VERIFY(!Garage().Scanning());
  history_->Flush();

  const auto qual = history_->List(PathOf("bristol/qual.stg"));
  QVERIFY(qual);
  QCOMPARE(qual->size(), std::size_t{1});
  QCOMPARE(qual->front().source, VersionSource::Garage);
  const auto kept = history_->Get(qual->front().id);
  QVERIFY(kept);
  QCOMPARE(QByteArray::fromStdString(kept->bytes), rewritten);
  QCOMPARE(history_->List(PathOf("added.stg"))->size(), std::size_t{1});
  QVERIFY(history_->List(PathOf("atlanta/race.stg"))->empty());
  QVERIFY(history_->List(PathOf("broken.stg"))->empty());
  // The count follows what was kept.
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kVersions).value(ShownRowOf(Garage(), "bristol/qual.stg")),
               QString("1"));

  // Read again with nothing changed: nothing more is kept.
  Garage().Rescan();
  QTRY_VERIFY(!Garage().Scanning());
  history_->Flush();
  QCOMPARE(history_->List(PathOf("bristol/qual.stg"))->size(), std::size_t{1});
}

void GarageWindowTest::versionsWrittenOutOfSightAreCountedOnceShown() {
  UseHistory();
  QSignalSpy counted(&Garage(), &GarageWindow::VersionsCounted);
  OpenAndWait();
  QTRY_COMPARE(counted.count(), 1);
  QCOMPARE(Column(Garage(), GarageTableModel::kVersions), QStringList({"0", "0", "0", "0"}));
  const int loose = ShownRowOf(Garage(), "loose.stg");

  // A save in the main window while the garage is hidden counts nothing.
  // A rescan after it is the test's clock: a count asked for at the save
  // would have been answered before the rescan's end.
  QSignalSpy written(history_.get(), &WindowHistory::Written);
  history_->Record(PathOf("loose.stg"), Setup("wet, once").toStdString(), VersionSource::Saved);
  QTRY_VERIFY(written.count() >= 1);
  int countedAtScanEnd = -1;
  {
    QObject context;
    connect(&Garage(), &GarageWindow::ScanEnded, &context, [&] { countedAtScanEnd = counted.count(); });
    Garage().Rescan();
    QTRY_VERIFY(countedAtScanEnd >= 0);
  }
  QCOMPARE(countedAtScanEnd, 1);
  // The scan's own count, as every scan ends.
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kVersions).value(loose), QString("1"));

  // Another while hidden is counted once the garage is shown again.
  const auto before = written.count();
  history_->Record(PathOf("loose.stg"), Setup("wet, twice").toStdString(), VersionSource::Saved);
  QTRY_VERIFY(written.count() > before);
  Garage().show();
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kVersions).value(loose), QString("2"));

  // In sight, each is counted as it is written.
  history_->Record(PathOf("loose.stg"), Setup("wet, three times").toStdString(), VersionSource::Saved);
  QTRY_COMPARE(Column(Garage(), GarageTableModel::kVersions).value(loose), QString("3"));
  QCOMPARE(toolkit_.messages.size(), std::size_t{0});
}

void GarageWindowTest::sideBySideValuesCarryTheirDifferenceBars() {
  OpenAndWait();
  QTableView& table = Garage().Table();
  table.selectRow(ShownRowOf(Garage(), "atlanta/race.stg"));
  table.selectionModel()->select(table.model()->index(ShownRowOf(Garage(), "bristol/qual.stg"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  Garage().CompareButton().click();
  auto* side = Garage().findChild<SideBySideWindow*>();
  QVERIFY(side);
  QVERIFY(qobject_cast<SideBySideBarDelegate*>(side->Table().itemDelegate()));
  const QAbstractItemModel& grid = *side->Table().model();
  // The cross weight, 3 higher in a range of -300 to 300; no bar on the
  // reference's own value nor on a value equal to it.
  QCOMPARE(grid.index(14, 1).data(SideBySideModel::kBarRole).toDouble(), 3.0 / 600.0);
  QVERIFY(!grid.index(14, 0).data(SideBySideModel::kBarRole).isValid());
  QVERIFY(!grid.index(0, 1).data(SideBySideModel::kBarRole).isValid());
  QVERIFY(!grid.index(kCommentRow, 1).data(SideBySideModel::kBarRole).isValid());
  // The switch changes the rows, not the bars.
  side->DifferencesOnly().click();
  QCOMPARE(grid.index(0, 1).data(SideBySideModel::kBarRole).toDouble(), 3.0 / 600.0);
}

void GarageWindowTest::differenceBarsAreAsLongAsTheDifferenceAtAnyScale() {
  for (const qreal scale : {1.0, 2.0}) {
    const QString at = QStringLiteral(" at %1x").arg(scale);
    const DrawnBar whole = DrawBar(1.0, scale);
    // Nearly the cell's width, along its bottom, under the text's middle.
    QVERIFY2(whole.length > 0.9 * 200 * scale, qPrintable(QString::number(whole.length) + at));
    QVERIFY2(whole.top >= 0.75 * 32 * scale && whole.bottom < 32 * scale, qPrintable(QString::number(whole.top) + at));
    for (const double fraction : {0.5, 0.25, 0.1}) {
      const DrawnBar part = DrawBar(fraction, scale);
      QVERIFY2(std::abs(part.length - fraction * whole.length) <= 1.5,
               qPrintable(QStringLiteral("%1 of %2 for %3").arg(part.length).arg(whole.length).arg(fraction) + at));
      QCOMPARE(part.top, whole.top);
      QCOMPARE(part.bottom, whole.bottom);
    }
    // The smallest difference still shows, as a dot; none shows no bar.
    const DrawnBar tiny = DrawBar(0.001, scale);
    QVERIFY2(tiny.length > 0 && tiny.length <= whole.bottom - whole.top + 2,
             qPrintable(QString::number(tiny.length) + at));
    QCOMPARE(DrawBar(0.0, scale).length, 0);
  }
  // A taller cell (a larger font) has a thicker bar: its sizes follow the
  // cell, not a count of pixels.
  const DrawnBar tall = DrawBar(0.5, 1, QSize(200, 64));
  const DrawnBar low = DrawBar(0.5, 1);
  QVERIFY2(tall.bottom - tall.top > low.bottom - low.top, qPrintable(QString::number(tall.bottom - tall.top)));
  // The bar is darker than either cell colour, so that it reads in grey.
  for (const QColor& back : {SideBySideModel::HigherColour(), SideBySideModel::LowerColour()}) {
    QVERIFY(qGray(SideBySideBarDelegate::BarColour(back).rgb()) + 60 < qGray(back.rgb()));
  }
}

void GarageWindowTest::aSelectedVerdictIsDrawnInTheSelectionsTextColour() {
  // The red count in red on a plain row; on the selection's blue none of it,
  // the words "red" and "dark grey" telling the counts apart.
  QVERIFY(RedVerdictPixels(false) > 0);
  QCOMPARE(RedVerdictPixels(true), 0);
}

GRIDVANE_QTEST(GarageWindowTest)
#include "garage_window_test.moc"
