#include "app/differences_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/differences_model.h"
#include "editor/setup_comparison.h"

namespace gridvane {

DifferencesWindow::DifferencesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("differences"));
  setWindowTitle(QStringLiteral("Differences"));
  auto* layout = new QVBoxLayout(this);
  file_ = new QLabel(this);
  file_->setTextFormat(Qt::PlainText);
  layout->addWidget(file_);

  model_ = new DifferencesModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(DifferencesModel::kSortRole);
  table_ = new QTableView(this);
  table_->setModel(sorted_);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Sorted by parameter at first: the order of the boxes in the main window.
  table_->sortByColumn(DifferencesModel::kParameter, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_);

  comments_ = new QLabel(this);
  layout->addWidget(comments_);
  resize(520, 420);
}

void DifferencesWindow::SetFile(const QString& path) { file_->setText(QStringLiteral("Compared with: %1").arg(path)); }

void DifferencesWindow::Renew(int field, const std::string& thisText, const std::string* otherText) {
  if (!otherText) {
    model_->Renew(field, nullptr);
    return;
  }
  const ParameterComparison comparison = CompareParameter(field, BoxValue(thisText), BoxValue(*otherText));
  model_->Renew(field, &comparison);
}

void DifferencesWindow::RenewComments(bool differ) {
  comments_->setText(differ ? QStringLiteral("Comments differ") : QStringLiteral("Comments are the same"));
}

int DifferencesWindow::ShownRows() const { return model_->rowCount(); }

}  // namespace gridvane
