#include "app/side_by_side_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "app/side_by_side_bar_delegate.h"
#include "app/side_by_side_model.h"
#include "garage/side_by_side_csv.h"

namespace gridvane {

SideBySideWindow::SideBySideWindow(SideBySide grid, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("sideBySide"));
  setWindowTitle(QString::fromLatin1(kSideBySideTitle));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  auto* controls = new QHBoxLayout;
  differencesOnly_ = new QCheckBox(QString::fromLatin1(kDifferencesOnlySwitch), this);
  differencesOnly_->setObjectName(QStringLiteral("sideBySideDifferencesOnly"));
  copy_ = new QPushButton(QString::fromLatin1(kCopyAsCsvButton), this);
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
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_);

  connect(differencesOnly_, &QCheckBox::toggled, this, [this](bool only) { model_->SetDifferencesOnly(only); });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyAsCsv(); });
  resize(760, 560);
}

void SideBySideWindow::CopyAsCsv() const {
  QGuiApplication::clipboard()->setText(QtText(SideBySideCsv(model_->Grid(), model_->DifferencesOnly())));
}

}  // namespace gridvane
