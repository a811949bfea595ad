#include "app/history_window.h"

#include <QAbstractItemDelegate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QAction>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/app_messages.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "app/window_history.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "history/change_summary.h"
#include "editor/history_messages.h"
#include "history/lap_time.h"
#include "history/version_diary.h"
#include "setupfile/setup_codec.h"

namespace gridvane {
namespace {

// The id of a row's version, kept in its time cell.
constexpr int kIdRole = Qt::UserRole;
// The label as the store holds it, kept in its label cell.
constexpr int kKeptLabelRole = Qt::UserRole + 1;

// A version's time in the user's own time zone.
QString TimeText(std::int64_t timeMs) {
  return QDateTime::fromMSecsSinceEpoch(timeMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The table's delegate, counting the editors open, so that a reload
// waits until a label's edit is over.
class CountingDelegate final : public QStyledItemDelegate {
 public:
  CountingDelegate(int& open, QObject* parent) : QStyledItemDelegate(parent), open_(open) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ++open_;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    --open_;
    QStyledItemDelegate::destroyEditor(editor, index);
  }

 private:
  int& open_;
};

QTableWidgetItem* Cell(const QString& text, bool editable) {
  auto* item = new QTableWidgetItem(text);
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (editable) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  return item;
}

}  // namespace

HistoryWindow::HistoryWindow(WindowHistory& history, Commands commands, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("history"));
  setWindowTitle(AppText(kHistoryTitle));
  auto* layout = new QVBoxLayout(this);
  file_ = new QLabel(this);
  file_->setTextFormat(Qt::PlainText);
  layout->addWidget(file_);

  table_ = new QTableWidget(0, kColumns, this);
  table_->setHorizontalHeaderLabels({AppText(kHistoryTimeColumn), AppText(kHistorySourceColumn),
                                     AppText(kHistorySummaryColumn), AppText(kHistoryLabelColumn),
                                     AppText(kHistoryBestColumn), AppText(kHistoryRunsColumn),
                                     AppText(kHistoryNotesColumn)});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setItemDelegate(new CountingDelegate(editors_, table_));
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setSortIndicatorShown(true);
  table_->horizontalHeader()->setSortIndicator(kTime, Qt::DescendingOrder);
  layout->addWidget(table_, 3);

  runs_ = new QTableWidget(0, kRunColumns, this);
  runs_->setObjectName(QStringLiteral("runs"));
  runs_->setHorizontalHeaderLabels({AppText(kRunsLoggedColumn), AppText(kRunsBestColumn), AppText(kRunsLapsColumn),
                                    AppText(kRunsNoteColumn)});
  runs_->verticalHeader()->hide();
  runs_->setSelectionBehavior(QAbstractItemView::SelectRows);
  runs_->setSelectionMode(QAbstractItemView::SingleSelection);
  runs_->setEditTriggers(table_->editTriggers());
  runs_->horizontalHeader()->setStretchLastSection(true);
  runs_->setItemDelegate(new CountingDelegate(editors_, runs_));
  layout->addWidget(runs_, 1);

  problem_ = new QLabel(this);
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  layout->addWidget(problem_);

  auto* buttons = new QHBoxLayout();
  compare_ = new QPushButton(AppText(kHistoryCompareButton), this);
  restore_ = new QPushButton(AppText(kHistoryRestoreButton), this);
  tryAgain_ = new QPushButton(AppText(kHistoryTryAgainButton), this);
  buttons->addWidget(compare_);
  buttons->addWidget(restore_);
  deleteRun_ = new QPushButton(AppText(kHistoryDeleteRunButton), this);
  undo_ = new QPushButton(AppText(kHistoryUndoButton), this);
  buttons->addWidget(deleteRun_);
  buttons->addWidget(undo_);
  buttons->addStretch();
  buttons->addWidget(tryAgain_);
  layout->addLayout(buttons);

  connect(table_, &QTableWidget::itemChanged, this, &HistoryWindow::LabelEdited);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
    FillRuns();
    ShowState();
  });
  connect(runs_, &QTableWidget::itemChanged, this, &HistoryWindow::RunEdited);
  connect(runs_, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::ShowState);
  connect(deleteRun_, &QPushButton::clicked, this, &HistoryWindow::DeleteRun);
  connect(undo_, &QPushButton::clicked, this, &HistoryWindow::UndoRunChange);
  auto* undoKeys = new QAction(this);
  undoKeys->setShortcut(QKeySequence::Undo);
  undoKeys->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(undoKeys, &QAction::triggered, this, &HistoryWindow::UndoRunChange);
  addAction(undoKeys);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &HistoryWindow::SortBy);
  connect(compare_, &QPushButton::clicked, this, &HistoryWindow::Compare);
  connect(restore_, &QPushButton::clicked, this, &HistoryWindow::Restore);
  connect(tryAgain_, &QPushButton::clicked, this, &HistoryWindow::TryAgain);
  // A reload would end a label's edit: it waits until the edit is over.
  for (QTableWidget* table : {table_, runs_}) {
    connect(table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
      if (std::exchange(stale_, false)) QTimer::singleShot(0, this, &HistoryWindow::Reload);
    });
  }
  connect(&history_, &WindowHistory::Written, this, [this] {
    if (isVisible()) Reload();
  });
  connect(&history_, &WindowHistory::Failed, this, &HistoryWindow::ShowState);
  resize(760, 480);
  ShowState();
}

void HistoryWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Reload();
}

std::int64_t HistoryWindow::VersionAt(int row) const {
  const QTableWidgetItem* time = table_->item(row, kTime);
  return time ? time->data(kIdRole).toLongLong() : 0;
}

void HistoryWindow::Reload() {
  if (editors_ > 0) {
    stale_ = true;
    return;
  }
  const int selectedRow = SelectedRow();
  const std::int64_t selected = selectedRow >= 0 ? VersionAt(selectedRow) : 0;
  const std::string shown = commands_.setupPath ? commands_.setupPath() : std::string();
  // Undo takes back changes to the runs of the setup listed, not another's.
  if (shown != path_) changes_.clear();
  path_ = shown;
  lastProblem_.clear();
  kept_.clear();
  filling_ = true;
  table_->setRowCount(0);
  table_->clearSpans();
  if (path_.empty()) {
    file_->setText(AppText(kHistoryNoSetup));
  } else {
    file_->setText(QtPath(path_));
    const auto versions = history_.List(path_);
    Expected<std::int64_t, StoreError> letGo = std::int64_t{0};
    if (versions) letGo = history_.LetGo(path_);
    if (!versions) {
      lastProblem_ = HistoryUnreadableText(QtText(versions.error().message));
    } else if (!letGo) {
      lastProblem_ = HistoryUnreadableText(QtText(letGo.error().message));
    } else {
      std::vector<VersionInfo> listed = *versions;
      if (auto runs = history_.Runs(path_)) {
        kept_ = std::move(*runs);
      } else {
        lastProblem_ = HistoryUnreadableText(QtText(runs.error().message));
      }
      const auto diary = DiaryByVersion(kept_);
      const std::int64_t fastest = FastestVersion(kept_);
      const auto diaryOf = [&diary](std::int64_t id) -> const VersionDiary* {
        const auto found = diary.find(id);
        return found == diary.end() ? nullptr : &found->second;
      };
      if (byBest_) {
        // Fastest first; versions without runs after, newest first as listed.
        const auto best = [&](const VersionInfo& v) {
          const VersionDiary* d = diaryOf(v.id);
          return d ? d->bestMs : std::numeric_limits<std::int64_t>::max();
        };
        std::stable_sort(listed.begin(), listed.end(),
                         [&](const VersionInfo& a, const VersionInfo& b) { return best(a) < best(b); });
      }
      const int kept = static_cast<int>(listed.size());
      table_->setRowCount(kept + (*letGo > 0 ? 1 : 0));
      for (int row = 0; row < kept; ++row) {
        const VersionInfo& version = listed.at(static_cast<std::size_t>(row));
        QTableWidgetItem* time = Cell(TimeText(version.timeMs), false);
        time->setData(kIdRole, QVariant::fromValue<qlonglong>(version.id));
        table_->setItem(row, kTime, time);
        table_->setItem(row, kSource, Cell(QtText(Tr("VersionSources", SourceName(version.source).data())), false));
        table_->setItem(row, kSummary, Cell(QtText(ShownChangeSummary(version.summary)), false));
        QTableWidgetItem* label = Cell(QtText(version.label), true);
        label->setData(kKeptLabelRole, label->text());
        table_->setItem(row, kLabel, label);
        const VersionDiary* runs = diaryOf(version.id);
        QString best = runs ? QtText(ShownLapTime(runs->bestMs)) : QString();
        if (runs && version.id == fastest) best = AppText(kHistoryFastestLap).arg(best);
        QTableWidgetItem* bestCell = Cell(best, false);
        if (runs && version.id == fastest) {
          QFont bold = bestCell->font();
          bold.setBold(true);
          bestCell->setFont(bold);
        }
        table_->setItem(row, kBest, bestCell);
        table_->setItem(row, kRuns, Cell(runs ? QString::number(runs->runs) : QString(), false));
        table_->setItem(row, kNotes, Cell(runs ? QtText(NotesLine(runs->notes)) : QString(), false));
        if (version.id == selected) table_->selectRow(row);
      }
      if (*letGo > 0) {
        // A last row across the columns, which cannot be chosen: no version is behind it.
        auto* note = new QTableWidgetItem(QtText(LetGoLine(*letGo)));
        note->setFlags(Qt::ItemIsEnabled);
        table_->setItem(kept, kTime, note);
        table_->setSpan(kept, kTime, 1, kColumns);
      }
      table_->resizeColumnsToContents();
    }
  }
  filling_ = false;
  table_->horizontalHeader()->setSortIndicator(byBest_ ? kBest : kTime,
                                               byBest_ ? Qt::AscendingOrder : Qt::DescendingOrder);
  FillRuns();
  ShowState();
}

void HistoryWindow::SortBy(int column) {
  if (column == kBest) {
    byBest_ = true;
  } else if (column == kTime) {
    byBest_ = false;
  }
  Reload();
}

std::int64_t HistoryWindow::RunAt(int row) const {
  const QTableWidgetItem* logged = runs_->item(row, kRunLogged);
  return logged ? logged->data(kIdRole).toLongLong() : 0;
}

void HistoryWindow::FillRuns() {
  const int row = SelectedRow();
  const std::int64_t version = row >= 0 ? VersionAt(row) : 0;
  const bool wasFilling = std::exchange(filling_, true);
  runs_->setRowCount(0);
  for (const TrackRun& run : kept_) {
    if (version == 0 || run.version != version) continue;
    const int at = runs_->rowCount();
    runs_->insertRow(at);
    QTableWidgetItem* logged = Cell(TimeText(run.timeMs), false);
    logged->setData(kIdRole, QVariant::fromValue<qlonglong>(run.id));
    runs_->setItem(at, kRunLogged, logged);
    runs_->setItem(at, kRunBest, Cell(QtText(ShownLapTime(run.entry.bestMs)), true));
    runs_->setItem(at, kRunLaps, Cell(QtText(LapCountText(run.entry.laps)), true));
    runs_->setItem(at, kRunNote, Cell(QtText(run.entry.note), true));
  }
  runs_->resizeColumnsToContents();
  filling_ = wasFilling;
}

void HistoryWindow::RunEdited(QTableWidgetItem* item) {
  if (filling_) return;
  const std::int64_t id = RunAt(item->row());
  const auto found = std::find_if(kept_.begin(), kept_.end(), [id](const TrackRun& run) { return run.id == id; });
  if (found == kept_.end()) return;
  RunEntry entry = found->entry;
  std::string refused;
  const std::string text = item->text().toStdString();
  if (item->column() == kRunBest) {
    const auto best = ParseShownLapTime(text);
    if (best) entry.bestMs = *best; else refused = best.error();
  } else if (item->column() == kRunLaps) {
    if (item->text().trimmed().isEmpty()) {
      entry.laps = 0;
    } else if (const auto laps = ParseLapCount(text)) {
      entry.laps = *laps;
    } else {
      refused = laps.error();
    }
  } else if (item->column() == kRunNote) {
    entry.note = text;
  }
  if (entry == found->entry && refused.empty()) return;
  const TrackRun before = *found;
  if (refused.empty()) {
    // The store's report may read the list again before this returns.
    if (auto edited = history_.EditRun(id, entry)) {
      changes_.push_back({false, before});
      for (TrackRun& run : kept_) {
        if (run.id == id) run = *edited;
      }
      lastProblem_.clear();
      ShowState();
      return;
    } else {
      refused = edited.error().message;
    }
  }
  // Put back as it was.
  filling_ = true;
  if (item->column() == kRunBest) item->setText(QtText(ShownLapTime(before.entry.bestMs)));
  if (item->column() == kRunLaps) item->setText(QtText(LapCountText(before.entry.laps)));
  if (item->column() == kRunNote) item->setText(QtText(before.entry.note));
  filling_ = false;
  lastProblem_ = RunNotChangedText(QtText(refused));
  ShowState();
}

void HistoryWindow::DeleteRun() {
  const QList<QTableWidgetItem*> selected = runs_->selectedItems();
  if (selected.isEmpty()) return;
  const auto deleted = history_.DeleteRun(RunAt(selected.first()->row()));
  if (!deleted) {
    lastProblem_ = RunNotChangedText(QtText(deleted.error().message));
    ShowState();
    return;
  }
  changes_.push_back({true, *deleted});
  // The list is read again as the store reports the change.
  if (!isVisible()) Reload();
}

void HistoryWindow::UndoRunChange() {
  if (changes_.empty()) return;
  const RunChange change = changes_.back();
  const auto undone = change.deleted ? history_.PutBackRun(change.before)
                                     : history_.EditRun(change.before.id, change.before.entry);
  if (!undone) {
    lastProblem_ = RunNotChangedText(QtText(undone.error().message));
    ShowState();
    return;
  }
  changes_.pop_back();
  Reload();
}

void HistoryWindow::ShowState() {
  QStringList lines;
  if (const auto& failure = history_.Failure()) lines << HistoryOffText(QtText(failure->message));
  if (!lastProblem_.isEmpty()) lines << lastProblem_;
  problem_->setText(lines.join(u'\n'));
  problem_->setVisible(!lines.isEmpty());
  tryAgain_->setVisible(history_.Failure().has_value());
  const bool chosen = SelectedRow() >= 0;
  compare_->setEnabled(chosen);
  restore_->setEnabled(chosen);
  deleteRun_->setEnabled(!runs_->selectedItems().isEmpty());
  undo_->setEnabled(!changes_.empty());
}

void HistoryWindow::LabelEdited(QTableWidgetItem* item) {
  if (filling_ || item->column() != kLabel) return;
  const QString kept = item->data(kKeptLabelRole).toString();
  if (item->text() == kept) return;
  const auto labelled = history_.Label(VersionAt(item->row()), item->text().toStdString());
  filling_ = true;
  if (labelled) {
    item->setData(kKeptLabelRole, item->text());
    lastProblem_.clear();
  } else {
    item->setText(kept);
    lastProblem_ = LabelNotKeptText(QtText(labelled.error().message));
  }
  filling_ = false;
  ShowState();
}

int HistoryWindow::SelectedRow() const {
  const QList<QTableWidgetItem*> selected = table_->selectedItems();
  return selected.isEmpty() ? -1 : selected.first()->row();
}

std::optional<SetupContent> HistoryWindow::SelectedSetup(std::int64_t& id) {
  const int row = SelectedRow();
  if (row < 0) return std::nullopt;
  id = VersionAt(row);
  const auto version = history_.Get(id);
  if (!version) {
    lastProblem_ = HistoryUnreadableText(QtText(version.error().message));
    ShowState();
    return std::nullopt;
  }
  auto setup = DecodeSetup(version->bytes);
  if (!setup) {
    lastProblem_ = HistoryUnreadableText(QtText(setup.error().description));
    ShowState();
    return std::nullopt;
  }
  return std::move(*setup);
}

void HistoryWindow::Restore() {
  std::int64_t id = 0;
  if (const auto setup = SelectedSetup(id); setup && commands_.restore) commands_.restore(*setup);
}

void HistoryWindow::Compare() {
  std::int64_t id = 0;
  if (const auto setup = SelectedSetup(id); setup && commands_.compare) {
    commands_.compare(*setup, KeptVersionName(path_, id));
  }
}

void HistoryWindow::TryAgain() {
  if (commands_.tryAgain) commands_.tryAgain();
  Reload();
}

}  // namespace gridvane
