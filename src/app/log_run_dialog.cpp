#include "app/log_run_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "history/lap_time.h"

namespace gridvane {
namespace {

QLabel* Problem(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->hide();
  return label;
}

// A refusal beside its field, or none.
void Show(QLabel& problem, const std::string& text) {
  problem.setText(QtText(text));
  problem.setVisible(!text.empty());
}

}  // namespace

LogRunDialog::LogRunDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("logRun"));
  setWindowTitle(AppText(kLogRunTitle));
  auto* grid = new QGridLayout();
  time_ = new QLineEdit(this);
  time_->setObjectName(QStringLiteral("txtBestLap"));
  time_->setPlaceholderText(AppText(kLogRunTimeHint));
  laps_ = new QLineEdit(this);
  laps_->setObjectName(QStringLiteral("txtLaps"));
  note_ = new QLineEdit(this);
  note_->setObjectName(QStringLiteral("txtNote"));
  timeProblem_ = Problem(this);
  timeProblem_->setObjectName(QStringLiteral("lblBestLapProblem"));
  lapsProblem_ = Problem(this);
  lapsProblem_->setObjectName(QStringLiteral("lblLapsProblem"));
  auto* timeLabel = new QLabel(AppText(kLogRunTimeLabel), this);
  timeLabel->setBuddy(time_);
  auto* lapsLabel = new QLabel(AppText(kLogRunLapsLabel), this);
  lapsLabel->setBuddy(laps_);
  auto* noteLabel = new QLabel(AppText(kLogRunNoteLabel), this);
  noteLabel->setBuddy(note_);
  grid->addWidget(timeLabel, 0, 0);
  grid->addWidget(time_, 0, 1);
  grid->addWidget(timeProblem_, 0, 2);
  grid->addWidget(lapsLabel, 1, 0);
  grid->addWidget(laps_, 1, 1);
  grid->addWidget(lapsProblem_, 1, 2);
  grid->addWidget(noteLabel, 2, 0);
  grid->addWidget(note_, 2, 1, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &LogRunDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LogRunDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  time_->setFocus();
}

void LogRunDialog::Clear() {
  time_->clear();
  laps_->clear();
  note_->clear();
  Show(*timeProblem_, {});
  Show(*lapsProblem_, {});
  time_->setFocus();
}

void LogRunDialog::accept() {
  const auto best = ParseShownLapTime(time_->text().toStdString());
  Show(*timeProblem_, best ? std::string() : best.error());
  std::int64_t laps = 0;
  bool lapsRead = true;
  if (!laps_->text().trimmed().isEmpty()) {
    const auto count = ParseLapCount(laps_->text().toStdString());
    lapsRead = count.has_value();
    Show(*lapsProblem_, count ? std::string() : count.error());
    if (count) laps = *count;
  } else {
    Show(*lapsProblem_, {});
  }
  if (!best) {
    time_->setFocus();
    time_->selectAll();
    return;
  }
  if (!lapsRead) {
    laps_->setFocus();
    laps_->selectAll();
    return;
  }
  entry_ = RunEntry{*best, laps, note_->text().toStdString()};
  QDialog::accept();
}

}  // namespace gridvane
