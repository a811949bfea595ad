#include "app/differences_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/differences_model.h"
#include "app/qt_text.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "validation/setup_comparison.h"

namespace gridvane {
namespace {

// Texts measured per column before the widths are measured afresh.
constexpr int kMostMeasuredTexts = 256;

}  // namespace

DifferencesWindow::DifferencesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("differences"));
  setWindowTitle(AppText(kDifferencesTitle));
  auto* layout = new QVBoxLayout(this);
  file_ = new QLabel(this);
  file_->setTextFormat(Qt::PlainText);
  layout->addWidget(file_);

  model_ = new DifferencesModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(DifferencesModel::kSortRole);
  // Sorted when a header is clicked or a setup compared, not as the user
  // types: a dynamic sort would move the typed row and lay out the whole
  // list again at every keystroke.
  sorted_->setDynamicSortFilter(false);
  table_ = new QTableView(this);
  table_->setModel(sorted_);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Sorted by parameter at first: the order of the boxes in the main window.
  table_->sortByColumn(DifferencesModel::kParameter, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  // The columns keep the widths they are given (fitted to a new comparison,
  // widened for a renewed row): a header sizing itself to its contents would
  // measure every cell and repaint at every keystroke.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(table_);

  comments_ = new QLabel(this);
  layout->addWidget(comments_);
  resize(520, 420);
}

void DifferencesWindow::ShowComparison(const QString& path, const SetupComparison& comparison) {
  file_->setText(ComparedWithText(path));
  model_->Show(comparison);
  sorted_->sort(sorted_->sortColumn(), sorted_->sortOrder());
  RenewComments(comparison.commentsDiffer);
  table_->resizeColumnsToContents();
  WidenToColumns();
}

void DifferencesWindow::Renew(const ParameterComparison& parameter) {
  if (!model_->Renew(parameter)) return;
  const int row = model_->RowOfField(parameter.field);
  if (row >= 0) WidenColumnsFor(row);
}

void DifferencesWindow::RenewComments(bool differ) {
  comments_->setText(QtText(Tr("FileMessages", differ ? kCommentsDiffer : kCommentsSame)));
}

int DifferencesWindow::ShownRows() const { return model_->rowCount(); }

void DifferencesWindow::WidenColumnsFor(int row) {
  // Measures this row's cells alone, as resizeColumnsToContents() measures
  // each cell (its size hint, and the grid line beside it).
  QHeaderView& header = *table_->horizontalHeader();
  const int grid = table_->showGrid() ? 1 : 0;
  for (int column = 0; column < DifferencesModel::kColumns; ++column) {
    const QModelIndex cell = sorted_->mapFromSource(model_->index(row, column));
    QHash<QString, int>& widths = measured_[static_cast<std::size_t>(column)];
    const QString text = cell.data().toString();
    auto known = widths.constFind(text);
    if (known == widths.cend()) {
      if (widths.size() >= kMostMeasuredTexts) widths.clear();
      known = widths.insert(text, table_->sizeHintForIndex(cell).width() + grid);
    }
    if (*known > header.sectionSize(column)) header.resizeSection(column, *known);
  }
}

void DifferencesWindow::WidenToColumns() {
  // The columns, the table's frame, room for a vertical scroll bar (33 rows
  // rarely fit) and the spacing a style may put before it, and the layout's
  // margins.
  const QMargins margins = layout()->contentsMargins();
  const int scrollBar = table_->verticalScrollBar()->sizeHint().width() +
                        table_->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, table_);
  const int wanted =
      margins.left() + table_->horizontalHeader()->length() + 2 * table_->frameWidth() + scrollBar + margins.right();
  if (width() < wanted) resize(wanted, height());
}

}  // namespace gridvane
