#include "app/side_by_side_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "app/side_by_side_bar_delegate.h"
#include "app/side_by_side_model.h"
#include "garage/side_by_side_csv.h"

namespace gridvane {

SideBySideWindow::SideBySideWindow(SideBySide grid, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("sideBySide"));
  setWindowTitle(AppText(kSideBySideTitle));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  auto* controls = new QHBoxLayout;
  differencesOnly_ = new QCheckBox(AppText(kDifferencesOnlySwitch), this);
  differencesOnly_->setObjectName(QStringLiteral("sideBySideDifferencesOnly"));
  copy_ = new QPushButton(AppText(kCopyAsCsvButton), this);
  copy_->setObjectName(QStringLiteral("sideBySideCopyCsv"));
  controls->addWidget(differencesOnly_);
  controls->addStretch();
  controls->addWidget(copy_);
  layout->addLayout(controls);

  model_ = new SideBySideModel(std::move(grid), this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("sideBySideGrid"));
  table_->setModel(model_);
  table_->setItemDelegate(new SideBySideBarDelegate(table_));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(table_);
  FitColumns();

  connect(differencesOnly_, &QCheckBox::toggled, this, [this](bool only) {
    model_->SetDifferencesOnly(only);
    FitColumns();
  });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyAsCsv(); });
  resize(760, 560);
}

void SideBySideWindow::FitColumns() {
  // Each setup's column is as wide as the widest values and file name; a
  // long comment is cut short in its cell (its tooltip holds all of it)
  // rather than pushing the other setups out of sight.
  std::vector<int> commentRows;
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (model_->FieldOfRow(row) == kCommentRow) commentRows.push_back(row);
  }
  for (const int row : commentRows) table_->setRowHidden(row, true);
  table_->resizeColumnsToContents();
  for (const int row : commentRows) table_->setRowHidden(row, false);
  // One width for every setup, so that equal differences get equal bars.
  int widest = 0;
  for (int column = 0; column < model_->columnCount(); ++column) widest = std::max(widest, table_->columnWidth(column));
  for (int column = 0; column < model_->columnCount(); ++column) table_->setColumnWidth(column, widest);
}

void SideBySideWindow::CopyAsCsv() const {
  QGuiApplication::clipboard()->setText(QtText(SideBySideCsv(model_->Grid(), model_->DifferencesOnly())));
}

}  // namespace gridvane
