// Building the window's controls: each at its place in the layout table,
// in the design's colours and fonts, wired to the window's notifications.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/app_messages.h"
#include "app/colours.h"
#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_text.h"
#include "app/setup_window.h"
#include "app/track_box.h"
#include "app/window_layout.h"
#include "common/translation.h"
#include "model/field_texts.h"
#include "model/track_table.h"

namespace gridvane {
namespace {

constexpr Colour kWindowColour = 0xFFC0C0;  // light blue
constexpr Colour kPanelColour = 0x00FFFF;   // yellow
constexpr Colour kInputColour = 0xFF00FF;   // magenta
constexpr Colour kTrackColour = 0xC0FFC0;   // light green
constexpr Colour kBlack = 0x000000;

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

}  // namespace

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
    const CaptionPlace& caption = kCaptions[i];
    captions[i] = MakeLabel(*client, caption.name, QtText(Tr(kCaptionContext, caption.text.data())),
                            TwipsRect(caption.place), kWindowColour);
    captions[i]->setWordWrap(true);
  }

  cmbTrack_ = new TrackBox(client);
  cmbTrack_->setGeometry(TwipsRect(kTrackBoxPlace));
  cmbTrack_->setAccessibleName(AppText(kTrackBoxName));
  for (const TrackRow& track : kTrackRows) cmbTrack_->addItem(QtText(track.name));
  SetBackColour(*cmbTrack_, kTrackColour);
  connect(cmbTrack_->lineEdit(), &QLineEdit::textEdited, this, &SetupWindow::TrackEdited);
  connect(cmbTrack_, &QComboBox::activated, this, &SetupWindow::TrackPicked);
  connect(cmbTrack_, &TrackBox::listScrolled, this, [this] { Notify([this] { session_.ScrollTrack(); }); });

  for (int i = 0; i < kFieldCount; ++i) {
    auto* box = new FieldBox(i, client);
    box->setGeometry(TwipsRect(FieldBoxPlace(i)));
    box->setAccessibleName(QtText(FieldNameText(i)));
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
  txtMemo_->setGeometry(TwipsRect(kMemoPlace));
  txtMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtMemo_->setTabChangesFocus(true);
  txtMemo_->setAccessibleName(AppText(kCommentsBoxName));
  client->findChild<QLabel*>(QStringLiteral("lblTrack"))->setBuddy(cmbTrack_);
  client->findChild<QLabel*>(QStringLiteral("lblComment"))->setBuddy(txtMemo_);
  connect(txtMemo_, &QPlainTextEdit::textChanged, this, &SetupWindow::MemoEdited);

  // Files dropped anywhere open; the boxes that take dropped text would
  // otherwise insert the file's name.
  setAcceptDrops(true);
  for (QWidget* box :
       {static_cast<QWidget*>(txtInput_), static_cast<QWidget*>(cmbTrack_->lineEdit()), txtMemo_->viewport()}) {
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
  panel->setGeometry(TwipsRect(kWorkPanelPlace));
  SetBackColour(*panel, kPanelColour);
  boxWork_ = panel;

  // The panel's controls are placed from the inside of its border.
  const int inside = panel->frameWidth();
  auto place = [inside](const TwipsPlace& twips) { return TwipsRect(twips).translated(inside, inside); };

  lblPart_ = MakeLabel(*panel, "lblPart", QString(), place(kPartLabelPlace), kPanelColour);
  lblPart_->setFont(DesignFont(kSansSerifFamily, 7.8, true));
  SetTextColour(*lblPart_, kBlack);

  txtInput_ = new QLineEdit(panel);
  txtInput_->setObjectName(QStringLiteral("txtInput"));
  txtInput_->setGeometry(place(kInputPlace));
  txtInput_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtInput_->setFont(DesignFont(kArialFamily, 13.8, true));
  SetBackColour(*txtInput_, kInputColour);
  SetTextColour(*txtInput_, kBlack);
  txtInput_->setAccessibleName(AppText(kInputName));
  connect(txtInput_, &QLineEdit::textEdited, this, &SetupWindow::InputEdited);

  auto makeButton = [&](const char* name, const char* caption, const QRect& where) {
    auto* button = new QPushButton(QtText(caption), panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(where);
    button->setFont(DesignFont(kSansSerifFamily, 12.0, true));
    // The buttons step the value while the caret stays in the edit box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
  };
  cmdUp_ = makeButton("cmdUp", kStepUpCaption, place(kStepUpPlace));
  cmdUp_->setAccessibleName(AppText(kStepUpName));
  connect(cmdUp_, &QPushButton::clicked, this, [this] { Notify([this] { session_.PressUp(); }); });
  MakeLabel(*panel, "Label2", AppText(kDecimalCaption), place(kDecimalCaptionPlace), kPanelColour)->setBuddy(txtInput_);

  // The hex view reads as text printed on the panel: no border, the panel's
  // colour. Nothing reads it back, so it takes no typing.
  txtView_ = new QLineEdit(panel);
  txtView_->setObjectName(QStringLiteral("txtView"));
  txtView_->setGeometry(place(kHexViewPlace));
  txtView_->setFrame(false);
  txtView_->setReadOnly(true);
  txtView_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtView_->setFont(DesignFont(kSansSerifFamily, 12.0, true));
  SetBackColour(*txtView_, kPanelColour);
  txtView_->setAccessibleName(AppText(kHexViewName));

  cmdDown_ = makeButton("cmdDown", kStepDownCaption, place(kStepDownPlace));
  cmdDown_->setAccessibleName(AppText(kStepDownName));
  connect(cmdDown_, &QPushButton::clicked, this, [this] { Notify([this] { session_.PressDown(); }); });
  MakeLabel(*panel, "Label1", AppText(kHexCaption), place(kHexCaptionPlace), kPanelColour)->setBuddy(txtView_);
}

}  // namespace gridvane
