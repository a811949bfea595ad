#include "app/setup_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <string_view>

#include "app/change_marks.h"
#include "app/colours.h"
#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/input_caret.h"
#include "app/look.h"
#include "app/memo_text.h"
#include "app/path_text.h"
#include "app/qt_toolkit.h"
#include "app/track_box.h"
#include "app/twips.h"
#include "common/full_path.h"
#include "model/track_table.h"

// The icon lives in this static library; naming its resource here links it
// into every program that makes the window. (Outside any namespace, as Qt
// requires.)
static void InitWindowResources() { Q_INIT_RESOURCE(gridvane); }

namespace gridvane {
namespace {

constexpr Colour kWindowColour = 0xFFC0C0;  // light blue
constexpr Colour kPanelColour = 0x00FFFF;   // yellow
constexpr Colour kInputColour = 0xFF00FF;   // magenta
constexpr Colour kTrackColour = 0xC0FFC0;   // light green
constexpr Colour kBlack = 0x000000;

constexpr int kClientWidth = 8760;
constexpr int kClientHeight = 3108;
constexpr int kFieldHeight = 288;

// Where each field box stands (twips), by field index.
struct FieldPlace {
  int left;
  int top;
  int width;
};
constexpr std::array<FieldPlace, kFieldCount> kFieldPlaces{{
    {120, 960, 372},   {480, 960, 372},   {120, 1200, 372},  {480, 1200, 372},   // tires
    {1080, 960, 492},  {1560, 960, 492},  {1080, 1200, 492}, {1560, 1200, 492},  // camber
    {2280, 960, 372},  {2640, 960, 372},  {2280, 1200, 372}, {2640, 1200, 372},  // shocks
    {3120, 360, 492},  {3120, 600, 492},  {3120, 1200, 492},                     // weights
    {3960, 480, 492},  {3960, 720, 492},  {3960, 960, 492},                      // gears 1-3
    {4440, 480, 492},  {4440, 720, 492},  {4440, 960, 492},                      // gears 4-6
    {4200, 2640, 372},                                                           // turbo
    {4920, 2400, 372},                                                           // unknown 1
    {7080, 600, 492},  {7080, 840, 492},                                         // spoilers
    {6120, 600, 372},                                                            // steering lock
    {4200, 1800, 492},                                                           // fuel
    {4920, 2640, 372},                                                           // unknown 2
    {5040, 600, 372},  {5400, 600, 372},  {5040, 840, 372},  {5400, 840, 372},   // tire compound
    {8040, 720, 492},                                                            // stagger
}};

// The captions: plain text on the window's colour. Like the classic
// toolkit's labels they break between words when the caption is wider than
// the label: "Tire Compound" and "Steering Lock" by design, "Unknown ???"
// because its caption does not fit on one line in any sans serif at 8 pt.
// A caption over a group of boxes is the group's name in the field table; a
// caption that labels one box alone names it as its buddy.
constexpr int kNoBox = -1;
struct Caption {
  const char* name;
  std::string_view text;
  int left;
  int top;
  int width;
  int height;
  int box;  // the field box the caption labels alone, or kNoBox
};
constexpr std::string_view GroupOf(int field) { return kFieldRows[static_cast<std::size_t>(field)].group; }
constexpr std::array<Caption, 15> kCaptions{{
    {"lblTire", GroupOf(0), 120, 600, 492, 252, kNoBox},
    {"lblCamber", GroupOf(4), 1080, 600, 612, 252, kNoBox},
    {"lblShock", GroupOf(8), 2280, 600, 612, 252, kNoBox},
    {"lblWeight", GroupOf(12), 3120, 120, 612, 252, kNoBox},
    {"Label5", "Cross", 3120, 960, 492, 252, 14},
    {"lblGears", GroupOf(15), 3960, 120, 612, 252, kNoBox},
    {"Label3", GroupOf(28), 5040, 120, 852, 492, kNoBox},
    {"lblLock", GroupOf(25), 6120, 120, 612, 372, 25},
    {"lblSpoiler", GroupOf(23), 7080, 360, 612, 252, kNoBox},
    {"Label6", GroupOf(32), 7920, 240, 732, 252, 32},
    {"lblFuel", GroupOf(26), 4200, 1560, 492, 252, 26},
    {"Label4", GroupOf(22), 4800, 1920, 732, 372, kNoBox},
    {"lblTurbo", GroupOf(21), 4200, 2400, 492, 252, 21},
    {"lblTrack", "Track", 360, 120, 492, 252, kNoBox},
    {"lblComment", "Comments", 5880, 1080, 852, 252, kNoBox},
}};

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A label as the classic toolkit draws one: text from the top left, cut at
// its edges, in its own back colour.
QLabel* MakeLabel(QWidget& parent, const char* name, const QString& text, const QRect& place, Colour back) {
  auto* label = new QLabel(text, &parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);  // the part labels line up with runs of blanks
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  SetBackColour(*label, back);
  return label;
}

// The path of the one local file a drag carries; empty for anything else
// (text, a web address, several files), which the window does not take.
QString SingleLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  return urls.first().toLocalFile();
}

// Takes a drag of one local file as a copy: the window only reads the
// file, and a source that moved it would delete it.
bool TakeFileDrag(QDropEvent& event) {
  if (SingleLocalFile(event.mimeData()).isEmpty() || !(event.possibleActions() & Qt::CopyAction)) return false;
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

WindowChanges Everything() {
  WindowChanges all;
  all.fieldText.set();
  all.fieldColour.set();
  all.input = all.view = all.part = all.track = all.memo = true;
  return all;
}

}  // namespace

SetupWindow::SetupWindow(QtToolkit& toolkit, FileDialog& dialog, FileSystem& files, QWidget* parent)
    : QMainWindow(parent),
      state_(),
      editor_(state_, toolkit, dialog, files),
      session_(state_, editor_, toolkit, dialog, files) {
  InitWindowResources();
  setObjectName(QStringLiteral("frmSetup"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  toolkit.Attach(this);

  BuildMenu();
  BuildControls();
  resize(ClientSize().width(), ClientSize().height() + menuBar()->sizeHint().height());

  // The window state starts with the designed values; the load
  // notification then places the window and validates the default setup.
  // Nothing is shown before it has run, so the widgets are written once,
  // with what the window first shows, not first with the designed values
  // and then again with the validated ones.
  session_.Start();
  (void)state_.TakeChanges();
  (void)session_.TakeMarkChanges();
  Apply(Everything());
  MarkChanges allMarks;
  allMarks.marks.set();
  allMarks.comparison = true;
  ApplyMarks(Everything(), allMarks);
  // The work panel shows the stagger after start-up; typing goes there.
  txtInput_->setFocus(Qt::OtherFocusReason);
}

SetupWindow::~SetupWindow() {
  // Qt deletes child widgets only after the members are gone, and a dying
  // widget can still signal (the track box reports its edit as finished).
  // Take the controls down first, with every handler shut off.
  tearingDown_ = true;
  delete takeCentralWidget();
}

QSize SetupWindow::ClientSize() { return {TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight)}; }

void SetupWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  auto item = [this](QMenu* menu, const char* name, const char* text, QList<QKeySequence> keys,
                     std::function<void()> handler) {
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { Notify(handler); });
    return action;
  };
  openAction_ = item(file, "mnuOpen", "&Open", {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { session_.Open(); });
  compareAction_ = item(file, "mnuCompare", "Compare &With...", {QKeySequence(Qt::CTRL | Qt::Key_D)},
                        [this] { session_.CompareWith(); });
  stopCompareAction_ = item(file, "mnuStopCompare", "Stop &Comparing", {}, [this] { session_.StopComparing(); });
  differencesAction_ = item(file, "mnuDifferences", "&Differences", {}, [this] {
    Differences().show();
    Differences().raise();
  });
  saveAction_ = item(file, "mnuSave", "&Save as",
                     {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                     [this] { session_.Save(); });
  file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
  // No shortcut ends the program.
  exitAction_ = item(file, "mnuExit", "E&xit", {}, [this] { session_.Exit(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  undoAction_ = item(edit, "mnuUndo", "&Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { session_.Undo(); });
  redoAction_ = item(edit, "mnuRedo", "&Redo",
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                     [this] { session_.Redo(); });
  revertAllAction_ = item(edit, "mnuRevertAll", "Revert &All", {}, [this] { session_.RevertAll(); });
  edit->addSeparator();
  nextFieldAction_ = item(edit, "mnuNextField", "&Next Field", {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                          [this] { SelectNeighbour(+1); });
  previousFieldAction_ = item(edit, "mnuPreviousField", "&Previous Field", {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                              [this] { SelectNeighbour(-1); });

  fieldMenu_ = new QMenu(this);
  fieldMenu_->setObjectName(QStringLiteral("mnuField"));
  revertFieldAction_ =
      item(fieldMenu_, "mnuRevertField", "Revert to Opened Value", {}, [this] { session_.Revert(fieldMenuIndex_); });
}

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

QMenu* SetupWindow::FieldMenu(int field) {
  fieldMenuIndex_ = field;
  revertFieldAction_->setEnabled(session_.FieldChanged(field));
  return fieldMenu_;
}

void SetupWindow::ShowFieldMenu(int field, const QPoint& globalPos) {
  if (tearingDown_ || editor_.Ended()) return;
  FieldMenu(field)->popup(globalPos);
}

void SetupWindow::SelectNeighbour(int direction) {
  const int current = editor_.CurrentField();
  int next = current < 0 ? (direction > 0 ? 0 : kFieldCount - 1) : (current + direction + kFieldCount) % kFieldCount;
  session_.ClickField(static_cast<std::int16_t>(next));
}

bool SetupWindow::IsWindowShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (const QAction* action :
       {openAction_, compareAction_, saveAction_, undoAction_, redoAction_, nextFieldAction_, previousFieldAction_}) {
    for (const QKeySequence& shortcut : action->shortcuts()) {
      if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
    }
  }
  return false;
}

void SetupWindow::BuildControls() {
  // Controls stand at fixed places on the client area; no layout moves them
  // when the window is resized.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFont(DesignFont(kSansSerifFamily, 8.0, false));
  SetBackColour(*client, kWindowColour);
  setCentralWidget(client);

  // Captions first, so that a field box lying over a caption's edge is
  // drawn above it.
  std::array<QLabel*, kCaptions.size()> captions{};
  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    const Caption& caption = kCaptions[i];
    captions[i] = MakeLabel(*client, caption.name, Latin1(caption.text),
                            TwipsRect(caption.left, caption.top, caption.width, caption.height), kWindowColour);
    captions[i]->setWordWrap(true);
  }

  cmbTrack_ = new TrackBox(client);
  cmbTrack_->setGeometry(TwipsRect(960, 120, 1692, kFieldHeight));
  cmbTrack_->setAccessibleName(QStringLiteral("Track"));
  for (const TrackRow& track : kTrackRows) cmbTrack_->addItem(Text(std::string(track.name)));
  SetBackColour(*cmbTrack_, kTrackColour);
  connect(cmbTrack_->lineEdit(), &QLineEdit::textEdited, this, &SetupWindow::TrackEdited);
  connect(cmbTrack_, &QComboBox::activated, this, &SetupWindow::TrackPicked);
  connect(cmbTrack_, &TrackBox::listScrolled, this, [this] { Notify([this] { session_.ScrollTrack(); }); });

  for (int i = 0; i < kFieldCount; ++i) {
    const FieldPlace& place = kFieldPlaces[static_cast<std::size_t>(i)];
    auto* box = new FieldBox(i, client);
    box->setGeometry(TwipsRect(place.left, place.top, place.width, kFieldHeight));
    box->setAccessibleName(Text(std::string(kFieldRows[static_cast<std::size_t>(i)].name)));
    connect(box, &FieldBox::clicked, this,
            [this](int index) { Notify([this, index] { session_.ClickField(static_cast<std::int16_t>(index)); }); });
    connect(box, &FieldBox::menuRequested, this, &SetupWindow::ShowFieldMenu);
    box->installEventFilter(this);
    fields_[static_cast<std::size_t>(i)] = box;
  }

  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    if (kCaptions[i].box != kNoBox) captions[i]->setBuddy(&Field(kCaptions[i].box));
  }

  BuildWorkPanel(*client);

  txtMemo_ = new QPlainTextEdit(client);
  txtMemo_->setObjectName(QStringLiteral("txtMemo"));
  txtMemo_->setGeometry(TwipsRect(5520, 1320, 3132, 1572));
  txtMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtMemo_->setTabChangesFocus(true);
  txtMemo_->setAccessibleName(QStringLiteral("Comments"));
  client->findChild<QLabel*>(QStringLiteral("lblTrack"))->setBuddy(cmbTrack_);
  client->findChild<QLabel*>(QStringLiteral("lblComment"))->setBuddy(txtMemo_);
  connect(txtMemo_, &QPlainTextEdit::textChanged, this, &SetupWindow::MemoEdited);

  // Files dropped anywhere open; the boxes that take dropped text would
  // otherwise insert the file's name.
  setAcceptDrops(true);
  for (QWidget* box : {static_cast<QWidget*>(txtInput_), static_cast<QWidget*>(cmbTrack_->lineEdit()),
                       txtMemo_->viewport()}) {
    box->installEventFilter(this);
  }
  // The text boxes' own undo would take the window's shortcuts.
  txtMemo_->installEventFilter(this);
}

void SetupWindow::BuildWorkPanel(QWidget& client) {
  auto* panel = new QFrame(&client);
  panel->setObjectName(QStringLiteral("boxWork"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setGeometry(TwipsRect(120, 1680, 3972, 1332));
  SetBackColour(*panel, kPanelColour);
  boxWork_ = panel;

  // The panel's controls are placed from the inside of its border.
  const int inside = panel->frameWidth();
  auto place = [inside](int left, int top, int width, int height) {
    return TwipsRect(left, top, width, height).translated(inside, inside);
  };

  lblPart_ = MakeLabel(*panel, "lblPart", QString(), place(120, 120, 3732, 252), kPanelColour);
  lblPart_->setFont(DesignFont(kSansSerifFamily, 7.8, true));
  SetTextColour(*lblPart_, kBlack);

  txtInput_ = new QLineEdit(panel);
  txtInput_->setObjectName(QStringLiteral("txtInput"));
  txtInput_->setGeometry(place(120, 480, 2652, 396));
  txtInput_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtInput_->setFont(DesignFont(kArialFamily, 13.8, true));
  SetBackColour(*txtInput_, kInputColour);
  SetTextColour(*txtInput_, kBlack);
  txtInput_->setAccessibleName(QStringLiteral("Decimal value"));
  connect(txtInput_, &QLineEdit::textEdited, this, &SetupWindow::InputEdited);

  auto makeButton = [&](const char* name, const char* caption, const QRect& where) {
    auto* button = new QPushButton(QString::fromLatin1(caption), panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(where);
    button->setFont(DesignFont(kSansSerifFamily, 12.0, true));
    // The buttons step the value while the caret stays in the edit box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
  };
  cmdUp_ = makeButton("cmdUp", "+", place(2760, 480, 372, 324));
  cmdUp_->setAccessibleName(QStringLiteral("Step up"));
  connect(cmdUp_, &QPushButton::clicked, this, [this] { Notify([this] { session_.PressUp(); }); });
  MakeLabel(*panel, "Label2", QStringLiteral("Decimal"), place(3240, 600, 612, 252), kPanelColour)->setBuddy(txtInput_);

  // The hex view reads as text printed on the panel: no border, the panel's
  // colour. Nothing reads it back, so it takes no typing.
  txtView_ = new QLineEdit(panel);
  txtView_->setObjectName(QStringLiteral("txtView"));
  txtView_->setGeometry(place(120, 840, 2652, 372));
  txtView_->setFrame(false);
  txtView_->setReadOnly(true);
  txtView_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtView_->setFont(DesignFont(kSansSerifFamily, 12.0, true));
  SetBackColour(*txtView_, kPanelColour);
  txtView_->setAccessibleName(QStringLiteral("Hex value"));

  cmdDown_ = makeButton("cmdDown", "-", place(2760, 840, 372, 324));
  cmdDown_->setAccessibleName(QStringLiteral("Step down"));
  connect(cmdDown_, &QPushButton::clicked, this, [this] { Notify([this] { session_.PressDown(); }); });
  MakeLabel(*panel, "Label1", QStringLiteral("Hex"), place(3240, 960, 372, 252), kPanelColour)->setBuddy(txtView_);
}

bool SetupWindow::Listening() const { return !updating_ && !tearingDown_; }

void SetupWindow::Notify(const std::function<void()>& handler) {
  if (tearingDown_ || editor_.Ended()) return;
  // Nothing may leave a notification: Qt cannot carry an exception through
  // its event loop and would end the program, losing the user's edits.
  try {
    try {
      handler();
    } catch (const std::exception& failure) {
      editor_.ReportUnexpected(failure.what());
    } catch (...) {
      editor_.ReportUnexpected("unknown failure");
    }
  } catch (...) {
    // Not even the message could be shown (no memory left for it): the
    // window carries on without it.
  }
  ShowChanges();
}

void SetupWindow::ShowChanges() {
  const WindowChanges changes = state_.TakeChanges();
  const MarkChanges marks = session_.TakeMarkChanges();
  Apply(changes);
  ApplyMarks(changes, marks);
}

void SetupWindow::Apply(const WindowChanges& changes) {
  if (!changes.Any()) return;
  const bool wasUpdating = updating_;
  updating_ = true;
  for (int i = 0; i < kFieldCount; ++i) {
    const auto bit = static_cast<std::size_t>(i);
    FieldBox& box = Field(i);
    if (changes.fieldText[bit]) {
      box.setText(Text(state_.FieldText(i)));
      box.setCursorPosition(0);  // a long value shows its start
    }
    if (changes.fieldColour[bit]) SetBackColour(box, state_.FieldColour(i));
  }
  if (changes.input) {
    const QString text = Text(state_.InputText());
    if (txtInput_->text() != text) txtInput_->setText(text);
  }
  // A full validation passes every field through the work panel and ends
  // where it began; a view that shows the same is left alone, selection
  // and all.
  if (changes.view) {
    const QString text = Text(state_.ViewText());
    if (txtView_->text() != text) txtView_->setText(text);
  }
  if (changes.part) lblPart_->setText(Text(state_.PartCaption()));
  if (changes.track) {
    const QString text = Text(state_.TrackText());
    if (cmbTrack_->currentText() != text) cmbTrack_->setEditText(text);
  }
  if (changes.memo && MemoFromDisplay(txtMemo_->document()->toRawText()) != state_.MemoText()) {
    txtMemo_->setPlainText(MemoForDisplay(state_.MemoText()));
  }
  updating_ = wasUpdating;
}

void SetupWindow::ApplyMarks(const WindowChanges& changes, const MarkChanges& marks) {
  const auto& compared = session_.Compared();
  const std::optional<SetupComparison> comparison = session_.Comparison();
  if (marks.comparison) {
    stopCompareAction_->setEnabled(compared.has_value());
    differencesAction_->setEnabled(compared.has_value());
    if (compared) Differences().ShowComparison(QtPath(compared->file), *comparison);
  }
  for (int i = 0; i < kFieldCount; ++i) {
    const auto bit = static_cast<std::size_t>(i);
    const bool renew = changes.fieldText[bit] || marks.marks[bit];
    if (!renew && !changes.fieldColour[bit]) continue;
    FieldBox& box = Field(i);
    if (renew) {
      const QString tip = Text(session_.Tooltip(i));
      if (box.toolTip() != tip) box.setToolTip(tip);
      box.ShowMarks(session_.FieldChanged(i), session_.FieldDiffers(i));
      if (comparison) Differences().Renew(comparison->parameters[bit]);
    }
    const QString description = Text(session_.Description(i));
    if (box.accessibleDescription() != description) box.setAccessibleDescription(description);
  }
  if (marks.marks[kMemoTarget]) {
    if (memoMarks_ || session_.MemoChanged() || session_.MemoDiffers()) {
      MemoMarks().Show(session_.MemoChanged(), session_.MemoDiffers());
    }
    if (comparison) Differences().RenewComments(comparison->commentsDiffer);
  }
  undoAction_->setEnabled(session_.UndoCount() > 0);
  redoAction_->setEnabled(session_.RedoCount() > 0);
  revertAllAction_->setEnabled(session_.AnyChanged());
  if (marks.comparison) {
    // A new comparison shows its differences at once; the end of one hides them.
    if (compared) {
      Differences().show();
    } else if (differences_) {
      differences_->hide();
    }
  }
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

void SetupWindow::OpenFromCommandLine(const QStringList& arguments) {
  if (arguments.size() < 2) return;
  OpenOutside(arguments.at(1));
}

void SetupWindow::OpenOutside(const QString& path) {
  // Made whole, since the track is recognised from the folders too.
  const std::string bytes = FullPath(CorePath(path));
  Notify([this, &bytes] { session_.OpenPath(bytes); });
}

void SetupWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeFileDrag(*event)) event->ignore();
}

void SetupWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!TakeFileDrag(*event)) event->ignore();
}

void SetupWindow::dropEvent(QDropEvent* event) {
  if (!TakeFileDrag(*event)) {
    event->ignore();
    return;
  }
  // Opened once the drop is over: the open may show message boxes, and the
  // program the file came from waits until the drop is answered.
  const QString path = SingleLocalFile(event->mimeData());
  QTimer::singleShot(0, this, [this, path] { OpenOutside(path); });
}

void SetupWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Run once the activation is over: the handler may ask a question, and a
  // modal box must not open inside the window system's activation.
  QTimer::singleShot(0, this, [this] { Notify([this] { session_.Activate(); }); });
}

bool SetupWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Left unaccepted, the key goes to the window's shortcut.
      if (IsWindowShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (TakeFileDrag(*static_cast<QDropEvent*>(event))) return true;
      break;
    case QEvent::Drop:
      if (!SingleLocalFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) {
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace gridvane
