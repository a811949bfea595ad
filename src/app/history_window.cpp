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
#include <QVBoxLayout>
#include <utility>

#include "app/app_messages.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "app/window_history.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "history/change_summary.h"
#include "editor/history_messages.h"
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
                                     AppText(kHistorySummaryColumn), AppText(kHistoryLabelColumn)});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setItemDelegate(new CountingDelegate(editors_, table_));
  layout->addWidget(table_);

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
  buttons->addStretch();
  buttons->addWidget(tryAgain_);
  layout->addLayout(buttons);

  connect(table_, &QTableWidget::itemChanged, this, &HistoryWindow::LabelEdited);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::ShowState);
  connect(compare_, &QPushButton::clicked, this, &HistoryWindow::Compare);
  connect(restore_, &QPushButton::clicked, this, &HistoryWindow::Restore);
  connect(tryAgain_, &QPushButton::clicked, this, &HistoryWindow::TryAgain);
  // A reload would end a label's edit: it waits until the edit is over.
  connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    if (std::exchange(stale_, false)) QTimer::singleShot(0, this, &HistoryWindow::Reload);
  });
  connect(&history_, &WindowHistory::Written, this, [this] {
    if (isVisible()) Reload();
  });
  connect(&history_, &WindowHistory::Failed, this, &HistoryWindow::ShowState);
  resize(620, 360);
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
  path_ = commands_.setupPath ? commands_.setupPath() : std::string();
  lastProblem_.clear();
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
      const int kept = static_cast<int>(versions->size());
      table_->setRowCount(kept + (*letGo > 0 ? 1 : 0));
      for (int row = 0; row < kept; ++row) {
        const VersionInfo& version = versions->at(static_cast<std::size_t>(row));
        QTableWidgetItem* time = Cell(TimeText(version.timeMs), false);
        time->setData(kIdRole, QVariant::fromValue<qlonglong>(version.id));
        table_->setItem(row, kTime, time);
        table_->setItem(row, kSource, Cell(QtText(Tr("VersionSources", SourceName(version.source).data())), false));
        table_->setItem(row, kSummary, Cell(QtText(ShownChangeSummary(version.summary)), false));
        QTableWidgetItem* label = Cell(QtText(version.label), true);
        label->setData(kKeptLabelRole, label->text());
        table_->setItem(row, kLabel, label);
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
  ShowState();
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
