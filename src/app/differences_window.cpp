#include "app/differences_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/comparison.h"
#include "model/field_table.h"
#include "model/field_table.h"

namespace gridvane {
namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

enum Column { kParameter, kThis, kOther, kDifference, kRealDifference, kColumns };

}  // namespace

DifferencesWindow::DifferencesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("differences"));
  setWindowTitle(QStringLiteral("Differences"));
  auto* layout = new QVBoxLayout(this);
  file_ = new QLabel(this);
  file_->setTextFormat(Qt::PlainText);
  layout->addWidget(file_);

  table_ = new QTableWidget(kFieldCount, kColumns, this);
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Parameter"), QStringLiteral("This value"), QStringLiteral("Other value"),
       QStringLiteral("Difference"), QStringLiteral("Real difference")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int field = 0; field < kFieldCount; ++field) {
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem();
      if (column != kParameter) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(field, column, item);
    }
    table_->item(field, kParameter)->setText(Text(std::string(kFieldRows[static_cast<std::size_t>(field)].name)));
    table_->setRowHidden(field, true);
  }
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_);

  comments_ = new QLabel(this);
  layout->addWidget(comments_);
  resize(520, 420);
}

void DifferencesWindow::SetFile(const QString& path) { file_->setText(QStringLiteral("Compared with: %1").arg(path)); }

void DifferencesWindow::Renew(int field, const std::string& thisText, const std::string* otherText) {
  if (!otherText) {
    table_->setRowHidden(field, true);
    return;
  }
  const FieldDifference difference = DifferenceOf(field, thisText, *otherText);
  table_->item(field, kThis)->setText(Text(thisText));
  table_->item(field, kOther)->setText(Text(*otherText));
  table_->item(field, kDifference)->setText(Text(difference.difference));
  table_->item(field, kRealDifference)->setText(Text(difference.realDifference));
  table_->setRowHidden(field, false);
}

void DifferencesWindow::RenewComments(bool differ) {
  comments_->setText(differ ? QStringLiteral("Comments differ") : QStringLiteral("Comments are the same"));
}

int DifferencesWindow::ShownRows() const {
  int shown = 0;
  for (int field = 0; field < kFieldCount; ++field) shown += table_->isRowHidden(field) ? 0 : 1;
  return shown;
}

}  // namespace gridvane
