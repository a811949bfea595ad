#include "app/garage_copy_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "model/catalogue.h"

namespace gridvane {

GarageCopyDialog::GarageCopyDialog(const QString& file, int ownTrack, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("garageCopy"));
  setWindowTitle(AppText(kCopyDialogTitle));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(AppText(kCopyDialogPrompt).arg(file), this);
  prompt->setTextFormat(Qt::PlainText);
  layout->addWidget(prompt);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("garageCopyTracks"));
  for (int track = 1; track <= kTrackCount; ++track) {
    auto* item = new QListWidgetItem(QtText(kCatalogue.TrackName(track)), list_);
    item->setData(Qt::UserRole, track);
    item->setCheckState(Qt::Unchecked);
    if (track == ownTrack) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
  }
  prompt->setBuddy(list_);
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setEnabled(false);
  // Copying to no track is no command.
  connect(list_, &QListWidget::itemChanged, this, [this, ok] { ok->setEnabled(!Tracks().empty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

std::vector<int> GarageCopyDialog::Tracks() const {
  std::vector<int> tracks;
  for (int k = 0; k < list_->count(); ++k) {
    const QListWidgetItem* item = list_->item(k);
    if (item->checkState() == Qt::Checked) tracks.push_back(item->data(Qt::UserRole).toInt());
  }
  return tracks;
}

}  // namespace gridvane
