#include "app/garage_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "app/app_messages.h"
#include "app/app_settings.h"
#include "app/garage_copy_dialog.h"
#include "app/garage_scanner.h"
#include "app/garage_sort_proxy.h"
#include "app/garage_table_model.h"
#include "app/garage_verdict_delegate.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "app/side_by_side_window.h"
#include "app/watched_paths.h"
#include "app/window_history.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "garage/garage_messages.h"
#include "garage/garage_row_text.h"
#include "garage/track_key_hint.h"
#include "model/field_table.h"

namespace gridvane {
namespace {

// How long the watcher's signals may keep coming before the rescan: a save
// by another program is often several changes in a row.
constexpr int kSettleMilliseconds = 300;
// Files watched besides the folders: a setup rewritten where it stands
// changes no folder on Linux. A larger garage is watched by its folders.
constexpr std::size_t kMostWatchedFiles = 2000;

constexpr const char* kFolderKey = "garage/folder";
constexpr const char* kSortColumnKey = "garage/sortColumn";
constexpr const char* kSortOrderKey = "garage/sortOrder";
constexpr const char* kGeometryKey = "garage/geometry";
constexpr const char* kFieldsKey = "garage/fields";
// How many columns stood before the parameters' when the sort column was
// saved: a release that had fewer saved a parameter's column further left.
// Absent, it is the count of the release before the Best lap column.
constexpr const char* kFixedColumnsKey = "garage/fixedColumns";
constexpr int kFixedColumnsBeforeBestLap = GarageTableModel::kBestLap;

QString Key(const char* key) { return QString::fromLatin1(key); }

}  // namespace

GarageWindow::GarageWindow(Toolkit& toolkit, FileDialog& dialog, FileSystem& files, OpenRow open, QWidget* parent,
                           WindowHistory* history)
    : QWidget(parent, Qt::Window),
      toolkit_(toolkit),
      dialog_(dialog),
      open_(std::move(open)),
      browser_(files),
      history_(history),
      settings_(Settings()) {
  setObjectName(QStringLiteral("garage"));
  setWindowTitle(AppText(kGarageTitle));
  BuildControls();

  std::shared_ptr<VersionTally> tally;
  if (history_) tally = history_->Tally();
  scanner_ = new GarageScanner(std::move(tally));
  scanner_->moveToThread(&thread_);
  connect(scanner_, &GarageScanner::Listed, this, &GarageWindow::OnListed);
  connect(scanner_, &GarageScanner::Read, this, &GarageWindow::OnRead);
  connect(scanner_, &GarageScanner::Finished, this, &GarageWindow::OnFinished);
  connect(scanner_, &GarageScanner::Failed, this, &GarageWindow::OnFailed);
  connect(scanner_, &GarageScanner::Counted, this, &GarageWindow::OnCounted);
  if (history_) {
    // Versions written (by this window, the main one or a Try again) change the counts.
    connect(history_, &WindowHistory::Written, this, [this] { CountVersionsInSight(); });
    connect(history_, &WindowHistory::Failed, this, [this] { CountVersionsInSight(); });
  }
  thread_.setObjectName(QStringLiteral("garageScanner"));
  thread_.start();

  rescanTimer_.setSingleShot(true);
  rescanTimer_.setInterval(kSettleMilliseconds);
  connect(&rescanTimer_, &QTimer::timeout, this, [this] { StartScan(); });
  watcher_ = new WatchedPaths(this);
  connect(watcher_, &WatchedPaths::Changed, this, [this] { rescanTimer_.start(); });

  RestoreSettings();
}

GarageWindow::~GarageWindow() {
  browser_.SetObserver(nullptr);
  if (isVisible()) settings_->setValue(Key(kGeometryKey), saveGeometry());
  scanner_->Want(0);
  thread_.quit();
  thread_.wait();
  delete scanner_;
}

void GarageWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);

  auto* choose = new QHBoxLayout;
  tracks_ = new QComboBox(this);
  tracks_->setObjectName(QStringLiteral("garageTracks"));
  tracks_->setAccessibleName(AppText(kGarageTrackListName));
  tracks_->addItem(AppText(kGarageAllTracks), -1);
  tracks_->addItem(AppText(kGarageNoTrack), 0);
  tracks_->setItemData(1, QtText(NoTrackHint()).trimmed(), Qt::ToolTipRole);
  for (int track = 1; track <= kTrackCount; ++track) tracks_->addItem(QtText(kCatalogue.TrackName(track)), track);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("garageSearch"));
  search_->setAccessibleName(AppText(kGarageSearchName));
  search_->setPlaceholderText(AppText(kGarageSearchHint));
  search_->setClearButtonEnabled(true);
  folder_ = new QPushButton(AppText(kGarageFolderButton), this);
  folder_->setObjectName(QStringLiteral("garageFolder"));
  choose->addWidget(tracks_);
  choose->addWidget(search_, 1);
  choose->addWidget(folder_);
  layout->addLayout(choose);

  model_ = new GarageTableModel(browser_, this);
  browser_.SetObserver(model_);
  shown_ = new GarageSortProxy(browser_, *model_, this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("garageRows"));
  table_->setModel(shown_);
  table_->setItemDelegateForColumn(GarageTableModel::kVerdict, new GarageVerdictDelegate(table_));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setWordWrap(false);
  // Each column opens wide enough for what it usually holds, measured in the
  // table's font, and never narrower than its header needs with the room the
  // style gives one (margins, the sort indicator); the comment takes what is
  // left. Measuring the rows themselves would read every row of a large
  // garage again at each change.
  QHeaderView& header = *table_->horizontalHeader();
  header.setSectionResizeMode(QHeaderView::Interactive);
  header.setStretchLastSection(false);
  // The table always sorts (RestoreSettings): each header's size counts the indicator.
  header.setSortIndicatorShown(true);
  const QFontMetrics metrics(table_->font());
  const int padding = 2 * metrics.averageCharWidth();
  const auto fit = [&](int column, const QString& typical) {
    table_->setColumnWidth(column,
                           std::max(metrics.horizontalAdvance(typical) + padding, header.sectionSizeHint(column)));
  };
  fit(GarageTableModel::kTrack, QStringLiteral("Watkins Glen"));
  fit(GarageTableModel::kFile, QStringLiteral("Martinsville/QUALIFY1.STG"));
  fit(GarageTableModel::kNameField, QStringLiteral("NAMEFIEL"));
  fit(GarageTableModel::kModified, QStringLiteral("28 Dec 2026 23:58:58"));
  // The counts in the window's language, which may take more room than English's.
  GarageRow mostCounted;
  mostCounted.red = 33;
  mostCounted.darkGrey = 33;
  fit(GarageTableModel::kVerdict, QtText(CountsText(mostCounted)));
  fit(GarageTableModel::kVersions, AppText(kGarageVersionsColumn));
  fit(GarageTableModel::kLabel, QStringLiteral("P3, loose on exit"));
  fit(GarageTableModel::kBestLap, QStringLiteral("1:02.345"));
  header.setSectionResizeMode(GarageTableModel::kComment, QHeaderView::Stretch);

  // A parameter's column is shown on request, from the header's context
  // menu, as wide as its name or a long value; fitted before it is hidden,
  // since a hidden section's header asks for no room.
  fieldsMenu_ = new QMenu(this);
  fieldsMenu_->setObjectName(QStringLiteral("garageFields"));
  for (int field = 0; field < kFieldCount; ++field) {
    const int column = GarageTableModel::FieldColumn(field);
    const QString name = model_->headerData(column, Qt::Horizontal).toString();
    fit(column, QStringLiteral("-99999"));
    header.setSectionHidden(column, true);
    QAction* item = fieldsMenu_->addAction(name);
    item->setCheckable(true);
    connect(item, &QAction::toggled, this, [this, field](bool shown) { ShowField(field, shown); });
  }
  header.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&header, &QHeaderView::customContextMenuRequested, this,
          [this](const QPoint& at) { fieldsMenu_->popup(table_->horizontalHeader()->mapToGlobal(at)); });
  layout->addWidget(table_, 1);

  auto* progress = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("garageStatus"));
  status_->setTextFormat(Qt::PlainText);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("garageProgress"));
  progress_->hide();
  cancel_ = new QPushButton(AppText(kGarageCancelButton), this);
  cancel_->setObjectName(QStringLiteral("garageCancel"));
  cancel_->hide();
  progress->addWidget(status_, 1);
  progress->addWidget(progress_);
  progress->addWidget(cancel_);
  layout->addLayout(progress);

  auto* actions = new QHBoxLayout;
  compare_ = new QPushButton(AppText(kGarageCompareButton), this);
  compare_->setObjectName(QStringLiteral("garageCompare"));
  copy_ = new QPushButton(AppText(kGarageCopyButton), this);
  copy_->setObjectName(QStringLiteral("garageCopy"));
  actions->addWidget(compare_);
  actions->addWidget(copy_);
  actions->addStretch();
  layout->addLayout(actions);

  connect(tracks_, &QComboBox::currentIndexChanged, this, [this] { FilterChanged(); });
  connect(search_, &QLineEdit::textChanged, this, [this] { FilterChanged(); });
  connect(folder_, &QPushButton::clicked, this, [this] { ChooseFolder(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelScan(); });
  connect(compare_, &QPushButton::clicked, this, [this] { CompareSelected(); });
  connect(copy_, &QPushButton::clicked, this, [this] { CopySelected(); });
  // A double-click or Enter.
  connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) { OpenShownRow(index.row()); });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionChanged(); });
  SelectionChanged();
  ShowStatus();
}

void GarageWindow::RestoreSettings() {
  QSettings* settings = settings_.get();
  for (const QString& field : settings->value(Key(kFieldsKey)).toStringList()) {
    bool number = false;
    const int k = field.toInt(&number);
    if (number && k >= 0 && k < kFieldCount) ShowField(k, true);
  }
  int column = settings->value(Key(kSortColumnKey), static_cast<int>(GarageTableModel::kFile)).toInt();
  const int fixed = settings->value(Key(kFixedColumnsKey), kFixedColumnsBeforeBestLap).toInt();
  if (fixed < GarageTableModel::kFirstField && column >= fixed) {
    // Sorted by a parameter: the same parameter's column now.
    column += GarageTableModel::kFirstField - fixed;
    settings->setValue(Key(kSortColumnKey), column);
    settings->setValue(Key(kFixedColumnsKey), static_cast<int>(GarageTableModel::kFirstField));
  }
  if (column < 0 || column >= GarageTableModel::kColumns) column = GarageTableModel::kFile;
  const Qt::SortOrder order =
      settings->value(Key(kSortOrderKey)).toInt() == Qt::DescendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  browser_.SetSort(GarageTableModel::SortColumnOf(column), order == Qt::DescendingOrder);
  table_->sortByColumn(column, order);
  table_->setSortingEnabled(true);
  connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          [this](int sorted, Qt::SortOrder direction) {
            browser_.SetSort(GarageTableModel::SortColumnOf(sorted), direction == Qt::DescendingOrder);
            settings_->setValue(Key(kSortColumnKey), sorted);
            settings_->setValue(Key(kFixedColumnsKey), static_cast<int>(GarageTableModel::kFirstField));
            settings_->setValue(Key(kSortOrderKey), static_cast<int>(direction));
          });
  if (!restoreGeometry(settings->value(Key(kGeometryKey)).toByteArray())) resize(DefaultWidth(), 520);
}

void GarageWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  keptOutOfSight_ = false;
  if (countWanted_) CountVersions();
}

int GarageWindow::DefaultWidth() const {
  // Every column as it opens, and the comment as wide as a short sentence
  // beside them: the window opens showing all of them.
  const QHeaderView& header = *table_->horizontalHeader();
  const QFontMetrics metrics(table_->font());
  int columns = metrics.horizontalAdvance(QStringLiteral("Qualifying, loose on entry to turn 3")) +
                2 * metrics.averageCharWidth();
  for (int column = 0; column < header.count(); ++column) {
    if (column != GarageTableModel::kComment && !header.isSectionHidden(column)) columns += header.sectionSize(column);
  }
  const QMargins margins = layout()->contentsMargins();
  const int scrollBar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
  const int wanted = std::max(900, margins.left() + 2 * table_->frameWidth() + columns + scrollBar + margins.right());
  // Many parameter columns shown would take it past the screen's edge.
  const QScreen* shownOn = screen();
  return shownOn ? std::min(wanted, shownOn->availableGeometry().width()) : wanted;
}

void GarageWindow::hideEvent(QHideEvent* event) {
  settings_->setValue(Key(kGeometryKey), saveGeometry());
  QWidget::hideEvent(event);
}

void GarageWindow::ShowGarage() {
  if (browser_.Folder().empty()) {
    const QString remembered = settings_->value(Key(kFolderKey)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
      OpenFolder(CorePath(remembered));
    } else if (!ChooseFolder()) {
      return;
    }
  }
  show();
  raise();
  activateWindow();
}

bool GarageWindow::ChooseFolder() {
  FileRequest request;
  request.title = AppText(kGarageFolderTitle).toStdString();
  request.start = browser_.Folder();
  request.action = FileRequest::Action::Open;
  request.target = FileRequest::Target::Folder;
  std::optional<std::string> folder;
  try {
    folder = dialog_.Ask(request);
  } catch (const std::exception&) {
    return false;  // a dialog that cannot be shown is a cancel here
  }
  if (!folder) return false;
  OpenFolder(*folder);
  return true;
}

void GarageWindow::OpenFolder(const std::string& folder) {
  // A scan of the folder before is no longer wanted; its reports are ignored.
  scanner_->Want(0);
  rescanTimer_.stop();
  // The same folder again keeps its watches, on trial until its scan ends
  // complete (EndScan): dropping and adding back thousands of watches costs
  // the window far more than the few that may differ.
  if (folder != browser_.Folder()) Unwatch();
  browser_.Intake().Open(folder);
  model_->SetVersions(std::nullopt);
  ++count_;  // a count of the folder before is no longer wanted
  settings_->setValue(Key(kFolderKey), QtPath(folder));
  StartScan();
}

void GarageWindow::Rescan() { StartScan(); }

void GarageWindow::StartScan() {
  auto request = browser_.Intake().Start(HistoryOn());
  if (!request) return;
  shown_->SetFilling(browser_.Intake().Growing());
  scanner_->Want(request->scan);
  progress_->setRange(0, 0);  // busy until the listing tells how many files there are to read
  progress_->show();
  cancel_->show();
  ShowStatus();
  QMetaObject::invokeMethod(
      scanner_, [scanner = scanner_, request = std::move(*request)] { scanner->Scan(request); },
      Qt::QueuedConnection);
}

void GarageWindow::OnListed(quint64 scan, const std::shared_ptr<ScanListing>& listing, qsizetype toRead) {
  // This window is the listing's one receiver: it is moved, not copied.
  if (!listing || !browser_.Intake().Listed(scan, std::move(*listing))) return;
  progress_->setRange(0, static_cast<int>(toRead));
  progress_->setValue(0);
  // A first scan watches from its listing on, while the files are read: a
  // setup saved meanwhile is noticed, and the watches of a new folder
  // (thousands of them, a while on this thread) are made while the rows are
  // on their way, not after the last of them. Once the scan is complete the
  // watches follow its rows, the files that could not be read let go, as
  // after every complete scan; an open that does not complete drops them.
  if (browser_.Intake().Growing()) WatchListing();
}

void GarageWindow::OnRead(quint64 scan, const std::shared_ptr<ReadBatch>& batch, qsizetype done) {
  if (scan != browser_.Intake().Running() || !batch) return;
  progress_->setValue(static_cast<int>(done));
  // This window is the batch's one receiver: it is moved, not copied.
  Keep(browser_.Intake().Read(scan, std::move(batch->rows), std::move(batch->bytes)).versions);
}

void GarageWindow::OnFinished(quint64 scan, bool complete) {
  if (scan != browser_.Intake().Running()) return;
  browser_.Intake().End(scan, complete);
  if (complete) Watch();
  EndScan(complete);
}

void GarageWindow::OnFailed(quint64 scan, const QString& description) {
  if (scan != browser_.Intake().Running()) return;
  // As after a rescan of a folder that cannot be listed: no row is left.
  browser_.Intake().Fail(scan, description.toStdString());
  const bool told = browser_.Intake().Opening();
  EndScan(false);
  if (told) toolkit_.ShowMessage(GarageFolderNotice(browser_.Folder(), description.toStdString()));
}

bool GarageWindow::HistoryOn() const { return history_ && !history_->Failure(); }

void GarageWindow::Keep(std::vector<KeptVersion> versions) {
  if (versions.empty() || !HistoryOn()) return;
  // The store keeps nothing when the bytes are its latest version's.
  for (const KeptVersion& version : versions) history_->Record(version.path, version.bytes, VersionSource::Garage);
  if (!isVisible()) keptOutOfSight_ = true;
}

void GarageWindow::CountVersionsInSight() {
  // Each save in the main window writes a version: counting thousands of
  // rows for a garage out of sight would be work nobody sees. The versions
  // this window kept while hidden are counted as they are written all the
  // same, since its scan's own count may have run before them.
  if (isVisible() || keptOutOfSight_) {
    CountVersions();
  } else {
    countWanted_ = true;
  }
}

void GarageWindow::CountVersions() {
  countWanted_ = false;
  const quint64 count = ++count_;
  if (!HistoryOn() || browser_.Folder().empty()) {
    OnCounted(count, std::nullopt);
    return;
  }
  std::vector<std::string> files;
  files.reserve(browser_.Rows().size());
  for (const GarageRow& row : browser_.Rows()) files.push_back(row.file);
  QMetaObject::invokeMethod(
      scanner_,
      [scanner = scanner_, count, folder = browser_.Folder(), files = std::move(files)] {
        scanner->CountVersions(count, folder, files);
      },
      Qt::QueuedConnection);
}

void GarageWindow::OnCounted(quint64 count, const std::optional<VersionsByFile>& versions) {
  if (count != count_) return;
  // History may have turned off while the count was on its way.
  model_->SetVersions(HistoryOn() ? versions : std::nullopt);
  emit VersionsCounted();
}

void GarageWindow::ShowField(int field, bool shown) {
  if (field < 0 || field >= kFieldCount) return;
  browser_.ShowField(field, shown);
  table_->horizontalHeader()->setSectionHidden(GarageTableModel::FieldColumn(field), !shown);
  QAction* item = fieldsMenu_->actions().value(field);
  if (item && item->isChecked() != shown) {
    const QSignalBlocker quiet(item);
    item->setChecked(shown);
  }
  QStringList fields;
  for (const int k : browser_.ShownFields()) fields << QString::number(k);
  settings_->setValue(Key(kFieldsKey), fields);
}

void GarageWindow::CancelScan() {
  if (!Scanning()) return;
  scanner_->Want(0);
  browser_.Intake().Cancel();
  EndScan(false);
}

void GarageWindow::EndScan(bool complete) {
  // An open that did not end complete watches nothing, as it would had it
  // dropped the watches kept from before.
  if (browser_.Intake().Opening() && !complete) Unwatch();
  shown_->SetFilling(false);
  progress_->hide();
  cancel_->hide();
  ShowStatus();
  SelectionChanged();
  // Once a scan, for the rows it left, however it ended.
  CountVersions();
  emit ScanEnded();
  if (browser_.Intake().AgainWanted()) StartScan();
}

QStringList GarageWindow::ListedFolders() const {
  const QDir root(QtPath(browser_.Folder()));
  const std::vector<std::string>& inside = browser_.Intake().Listing().folders;
  QStringList folders;
  folders.reserve(static_cast<qsizetype>(inside.size()));
  for (const std::string& folder : inside) folders << (folder.empty() ? root.path() : root.filePath(QtPath(folder)));
  return folders;
}

void GarageWindow::WatchListing() {
  QStringList paths = ListedFolders();
  const std::vector<FoundFile>& listed = browser_.Intake().Listing().files;
  const std::size_t files = std::min(listed.size(), kMostWatchedFiles);
  for (std::size_t k = 0; k < files; ++k) paths << QtPath(browser_.FullPathOf(listed[k].relative));
  WatchPaths(std::move(paths));
}

void GarageWindow::Watch() {
  QStringList paths = ListedFolders();
  std::size_t files = 0;
  for (const GarageRow& row : browser_.Rows()) {
    if (row.error || files++ >= kMostWatchedFiles) continue;
    paths << QtPath(browser_.FullPathOf(row));
  }
  WatchPaths(std::move(paths));
}

void GarageWindow::WatchPaths(QStringList paths) {
  // The watcher drops a path on its own only when it goes, and adds none:
  // when it holds as many as were wanted last time, and the same are wanted
  // again, it holds them all still.
  if (paths == watched_ && watched_.size() == watcher_->Count()) return;
  // Only what changed: after a rescan nearly every path is watched already,
  // and watching thousands anew would hold up the window.
  watcher_->Set(paths);
  watched_ = std::move(paths);
}

void GarageWindow::Unwatch() {
  watcher_->Clear();
  watched_.clear();
}

void GarageWindow::FilterChanged() {
  const int track = tracks_->currentData().toInt();
  browser_.SetTrack(track < 0 ? std::nullopt : std::optional<int>(track));
  browser_.SetSearch(search_->text().toStdString());
  shown_->FilterChanged();
  ShowStatus();
  SelectionChanged();
}

std::vector<std::size_t> GarageWindow::SelectedRows() const {
  QModelIndexList selected = table_->selectionModel()->selectedRows();
  std::sort(selected.begin(), selected.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<std::size_t> rows;
  for (const QModelIndex& index : selected) {
    const QModelIndex source = shown_->mapToSource(index);
    if (source.isValid() && model_->RowAt(source.row())) rows.push_back(static_cast<std::size_t>(source.row()));
  }
  return rows;
}

void GarageWindow::SelectionChanged() {
  const std::vector<std::size_t> rows = SelectedRows();
  compare_->setEnabled(rows.size() >= kFewestSideBySide && rows.size() <= kMostSideBySide);
  copy_->setEnabled(rows.size() == 1 && !browser_.Rows()[rows.front()].error);
}

void GarageWindow::ShowStatus() {
  const QString folder = QtPath(browser_.Folder());
  const std::optional<ScanStop>& stopped = browser_.Intake().Stopped();
  status_->setToolTip(QString());
  if (Scanning()) {
    status_->setText(AppText(kGarageReading).arg(folder));
  } else if (stopped && stopped->failure) {
    status_->setText(QtText(GarageFolderNotice(browser_.Folder(), *stopped->failure).text));
  } else if (stopped) {
    status_->setText(AppText(kGarageCancelled).arg(stopped->rows).arg(stopped->listed));
  } else if (!folder.isEmpty()) {
    QString text = AppText(kGarageShown).arg(shown_->rowCount()).arg(browser_.Rows().size()).arg(folder);
    // A folder that could not be listed shows no row: said, the first named in the tooltip.
    if (const std::vector<FolderProblem>& unlisted = browser_.UnlistedFolders(); !unlisted.empty()) {
      text += QStringLiteral("; ") + QtText(UnlistedFoldersText(unlisted.size()));
      const FolderProblem& first = unlisted.front();
      status_->setToolTip(QtText(GarageFolderNotice(browser_.FullPathOf(first.relative), first.description).text));
    }
    status_->setText(text);
  } else {
    status_->clear();
  }
}

void GarageWindow::OpenShownRow(int shownRow) {
  const QModelIndex source = shown_->mapToSource(shown_->index(shownRow, 0));
  if (!source.isValid() || !model_->RowAt(source.row())) return;
  open_(browser_, static_cast<std::size_t>(source.row()));
}

void GarageWindow::CompareSelected() {
  const std::vector<std::size_t> rows = SelectedRows();
  if (rows.size() < kFewestSideBySide || rows.size() > kMostSideBySide) return;
  Guarded([&] {
    auto grid = browser_.SideBySideOf(rows);
    if (!grid) {
      toolkit_.ShowMessage(grid.error());
      return;
    }
    auto* window = new SideBySideWindow(std::move(*grid), this);
    window->show();
  });
}

void GarageWindow::CopySelected() {
  const std::vector<std::size_t> rows = SelectedRows();
  if (rows.size() != 1) return;
  // The rows may change while the dialog is open: the row is found again by its file.
  const std::string file = browser_.Rows()[rows.front()].file;
  GarageCopyDialog dialog(QtPath(file), browser_.Rows()[rows.front()].track, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const auto& all = browser_.Rows();
  const auto found = std::find_if(all.begin(), all.end(), [&](const GarageRow& row) { return row.file == file; });
  if (found == all.end()) return;
  const auto row = static_cast<std::size_t>(found - all.begin());
  Guarded([&] { browser_.CopyToTracks(toolkit_, row, dialog.Tracks()); });
  // The watcher would notice too, but not on every system at once.
  Rescan();
}

void GarageWindow::Guarded(const std::function<void()>& action) {
  auto tell = [this](std::string_view description) {
    Notice notice = UnexpectedErrorNotice(description);
    notice.title = kApplicationTitle;
    toolkit_.ShowMessage(notice);
  };
  // Nothing may leave a Qt slot: the window carries on after telling.
  try {
    try {
      action();
    } catch (const std::exception& failure) {
      tell(failure.what());
    } catch (...) {
      tell(Tr("FileMessages", "unknown failure"));
    }
  } catch (...) {
    // Not even the message could be shown.
  }
}

}  // namespace gridvane
