#include "app/setup_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <exception>

#include "app/change_marks.h"
#include "app/colours.h"
#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/garage_window.h"
#include "app/input_caret.h"
#include "app/memo_text.h"
#include "app/path_text.h"
#include "app/qt_text.h"
#include "app/qt_toolkit.h"
#include "app/track_box.h"
#include "app/window_history.h"
#include "app/window_layout.h"
#include "common/translation.h"

// The icon lives in this static library; naming its resource here links it
// into every program that makes the window. (Outside any namespace, as Qt
// requires.)
static void InitWindowResources() { Q_INIT_RESOURCE(gridvane); }

namespace gridvane {
namespace {

WindowChanges Everything() {
  WindowChanges all;
  all.fieldText.set();
  all.fieldColour.set();
  all.input = all.view = all.part = all.track = all.memo = true;
  return all;
}

}  // namespace

SetupWindow::SetupWindow(QtToolkit& toolkit, FileDialog& dialog, FileSystem& files, QWidget* parent)
    : QMainWindow(parent), toolkit_(toolkit), dialog_(dialog), files_(files), session_(toolkit, dialog, files) {
  Build();
}

SetupWindow::SetupWindow(QtToolkit& toolkit, FileDialog& dialog, FileSystem& files, WindowHistory& history,
                         QWidget* parent)
    : QMainWindow(parent),
      toolkit_(toolkit),
      dialog_(dialog),
      files_(files),
      history_(&history),
      session_(toolkit, dialog, files, history) {
  Build();
}

void SetupWindow::Build() {
  InitWindowResources();
  setObjectName(QStringLiteral("frmSetup"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  toolkit_.Attach(this);

  BuildMenus();
  BuildLanguageMenu();
  BuildControls();
  resize(ClientSize().width(), ClientSize().height() + menuBar()->sizeHint().height());

  // The window state starts with the designed values; the load
  // notification then places the window and validates the default setup.
  // Nothing is shown before it has run, so the widgets are written once,
  // with what the window first shows, not first with the designed values
  // and then again with the validated ones.
  session_.Start();
  (void)session_.Window().TakeChanges();
  (void)session_.TakeMarkChanges();
  Apply(Everything());
  MarkChanges allMarks;
  allMarks.marks.set();
  allMarks.comparison = true;
  ApplyMarks(Everything(), allMarks);
  // The work panel shows the stagger after start-up; typing goes there.
  txtInput_->setFocus(Qt::OtherFocusReason);
  if (history_) connect(history_, &WindowHistory::Failed, this, &SetupWindow::ShowHistoryOff);
}

SetupWindow::~SetupWindow() {
  // Qt deletes child widgets only after the members are gone, and a dying
  // widget can still signal (the track box reports its edit as finished).
  // Take the controls down first, with every handler shut off.
  tearingDown_ = true;
  delete takeCentralWidget();
}

QSize SetupWindow::ClientSize() { return {TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight)}; }

ChangeMarks& SetupWindow::MemoMarks() {
  if (!memoMarks_) {
    // Over the text area, clear of the scroll bar.
    memoMarks_ = new ChangeMarks(*txtMemo_);
    memoMarks_->setGeometry(txtMemo_->viewport()->geometry());
  }
  return *memoMarks_;
}

DifferencesWindow& SetupWindow::Differences() {
  if (!differences_) differences_ = new DifferencesWindow(this);
  return *differences_;
}

GarageWindow& SetupWindow::Garage() {
  if (!garage_) {
    // Opening a row is a notification of this window, on its session.
    garage_ = new GarageWindow(
        toolkit_, dialog_, files_,
        [this](const GarageBrowser& browser, std::size_t row) {
          Notify([&] { browser.Open(session_, row); });
        },
        this, history_);
  }
  return *garage_;
}

bool SetupWindow::Listening() const { return !updating_ && !tearingDown_; }

void SetupWindow::Notify(const std::function<void()>& handler) {
  if (tearingDown_ || session_.Core().Ended()) return;
  // Nothing may leave a notification: Qt cannot carry an exception through
  // its event loop and would end the program, losing the user's edits.
  try {
    try {
      handler();
    } catch (const std::exception& failure) {
      session_.Core().ReportUnexpected(failure.what());
    } catch (...) {
      session_.Core().ReportUnexpected("unknown failure");
    }
  } catch (...) {
    // Not even the message could be shown (no memory left for it): the
    // window carries on without it.
  }
  ShowChanges();
}

void SetupWindow::ShowChanges() {
  const WindowChanges changes = session_.Window().TakeChanges();
  const MarkChanges marks = session_.TakeMarkChanges();
  Apply(changes);
  ApplyMarks(changes, marks);
  FollowSetupInHistory();
  if (recent_->Follow(session_)) EnableRecentMenu();
}

void SetupWindow::Apply(const WindowChanges& changes) {
  if (!changes.Any()) return;
  const WindowState& state = session_.Window();
  const bool wasUpdating = updating_;
  updating_ = true;
  for (int i = 0; i < kFieldCount; ++i) {
    const auto bit = static_cast<std::size_t>(i);
    FieldBox& box = Field(i);
    if (changes.fieldText[bit]) {
      box.setText(QtText(state.FieldText(i)));
      box.setCursorPosition(0);  // a long value shows its start
    }
    if (changes.fieldColour[bit]) SetBackColour(box, state.FieldColour(i));
  }
  if (changes.input) {
    const QString text = QtText(state.InputText());
    if (txtInput_->text() != text) txtInput_->setText(text);
  }
  // A full validation passes every field through the work panel and ends
  // where it began; a view that shows the same is left alone, selection
  // and all.
  if (changes.view) {
    const QString text = QtText(state.ViewText());
    if (txtView_->text() != text) txtView_->setText(text);
  }
  if (changes.part) lblPart_->setText(QtText(Tr("FieldLabels", state.PartCaption().c_str())));
  if (changes.track) {
    const QString text = QtText(state.TrackText());
    if (cmbTrack_->currentText() != text) cmbTrack_->setEditText(text);
  }
  if (changes.memo && MemoFromDisplay(txtMemo_->document()->toRawText()) != state.MemoText()) {
    txtMemo_->setPlainText(MemoForDisplay(state.MemoText()));
  }
  updating_ = wasUpdating;
}

void SetupWindow::ApplyMarks(const WindowChanges& changes, const MarkChanges& marks) {
  const auto& compared = session_.Compared();
  // The comparison is built only for a Differences window that shows it: a
  // new one is shown at once, and one the user has closed is filled afresh
  // when File > Differences shows it again.
  const bool fillDifferences = compared && (marks.comparison || (differences_ && differences_->isVisible()));
  if (compared && !fillDifferences) differencesStale_ = true;
  std::optional<SetupComparison> comparison;
  auto differences = [&]() -> const SetupComparison& {
    if (!comparison) comparison = session_.Comparison();
    return *comparison;
  };
  if (marks.comparison) {
    menus_.stopCompare->setEnabled(compared.has_value());
    menus_.differences->setEnabled(compared.has_value());
    if (compared) {
      Differences().ShowComparison(QtPath(compared->file), differences());
      differencesStale_ = false;
    }
  }
  for (int i = 0; i < kFieldCount; ++i) {
    const auto bit = static_cast<std::size_t>(i);
    const bool renew = changes.fieldText[bit] || marks.marks[bit];
    if (!renew && !changes.fieldColour[bit]) continue;
    FieldBox& box = Field(i);
    if (renew) {
      const QString tip = QtText(session_.Tooltip(i));
      if (box.toolTip() != tip) box.setToolTip(tip);
      box.ShowMarks(session_.FieldChanged(i), session_.FieldDiffers(i));
      // The one box's row: comparing all 33 at every keystroke showed in a
      // profile of typing while comparing.
      if (fillDifferences) Differences().Renew(*session_.ComparedParameter(i));
    }
    const QString description = QtText(session_.Description(i));
    if (box.accessibleDescription() != description) box.setAccessibleDescription(description);
  }
  if (marks.marks[kMemoTarget]) {
    if (memoMarks_ || session_.MemoChanged() || session_.MemoDiffers()) {
      MemoMarks().Show(session_.MemoChanged(), session_.MemoDiffers());
    }
    if (fillDifferences) Differences().RenewComments(differences().commentsDiffer);
  }
  menus_.undo->setEnabled(session_.UndoCount() > 0);
  menus_.redo->setEnabled(session_.RedoCount() > 0);
  menus_.revertAll->setEnabled(session_.AnyChanged());
  if (marks.comparison) {
    // A new comparison shows its differences at once; the end of one hides them.
    if (compared) {
      Differences().show();
    } else if (differences_) {
      differences_->hide();
    }
  }
}

void SetupWindow::ShowDifferences() {
  const auto& compared = session_.Compared();
  if (compared && differencesStale_) {
    Differences().ShowComparison(QtPath(compared->file), *session_.Comparison());
    differencesStale_ = false;
  }
  Differences().show();
  Differences().raise();
}

void SetupWindow::SetTopTwips(int twips) {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  const int screenTop = shown ? shown->geometry().top() : 0;
  move(pos().x(), screenTop + TwipsToPixels(twips));
}

void SetupWindow::SetLeftTwips(int twips) {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  const int screenLeft = shown ? shown->geometry().left() : 0;
  move(screenLeft + TwipsToPixels(twips), pos().y());
}

void SetupWindow::InputEdited(const QString& text) {
  if (!Listening()) return;
  const int caret = txtInput_->cursorPosition();
  Notify([this, &text] { session_.TypeInput(text.toStdString()); });
  const QString shown = txtInput_->text();
  if (shown != text) txtInput_->setCursorPosition(CaretAfterEdit(text, caret, shown));
}

void SetupWindow::TrackEdited(const QString& text) {
  if (!Listening()) return;
  Notify([this, &text] { session_.TypeTrack(text.toStdString()); });
}

void SetupWindow::TrackPicked(int index) {
  if (!Listening() || index < 0) return;
  const std::string name = cmbTrack_->itemText(index).toStdString();
  Notify([this, &name] { session_.PickTrack(name); });
}

void SetupWindow::MemoEdited() {
  if (!Listening()) return;
  Notify([this] { session_.EditMemo(MemoFromDisplay(txtMemo_->document()->toRawText())); });
}

void SetupWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Run once the activation is over: the handler may ask a question, and a
  // modal box must not open inside the window system's activation.
  QTimer::singleShot(0, this, [this] { Notify([this] { session_.Activate(); }); });
}

void SetupWindow::closeEvent(QCloseEvent* event) {
  // Ending the program closes the window from inside Exit: by then there is
  // nothing left to ask.
  Notify([this] { session_.Exit(); });
  if (session_.Core().Ended() || tearingDown_) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool SetupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (LeaveShortcutToWindow(watched, *event) || TakeDropFromBox(*event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace gridvane
