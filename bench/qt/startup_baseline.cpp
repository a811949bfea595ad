// The baseline for Gridvane's start-up: a bare QMainWindow with the same
// widgets as the Gridvane window (35 line edits, 18 labels, the panel, two
// push buttons, the editable combo box with 16 entries, a QPlainTextEdit, a
// menu with three items and a separator), in the same style, fonts,
// colours, places and texts, showing what the Gridvane window shows after
// start-up, and ending after its first paint in the same way. It runs no
// editor, no catalogue and no validation: it is the least this toolkit
// does to put that window on the screen. The places, captions and menu
// texts are the window's own (window_layout.h, app_messages.h).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "app/app_messages.h"
#include "app/colours.h"
#include "app/look.h"
#include "app/window_layout.h"
#include "first_paint.h"

// The icon's resource lives in the window's library.
static void InitResources() { Q_INIT_RESOURCE(gridvane); }

namespace {

using gridvane::Colour;
using gridvane::DesignFont;
using gridvane::SetBackColour;
using gridvane::TwipsRect;
using gridvane::kSansSerifFamily;

struct Box {
  const char* text;
  Colour colour;
};
constexpr Colour W = 0xFFFFFF;  // white
constexpr Colour G = 0xC0C0C0;  // light grey
// The field boxes as the Gridvane window shows them after start-up, by
// field index.
// clang-format off
constexpr std::array<Box, 33> kBoxes{{
    {"50", W},   {"50", W},   {"50", W},  {"50", W},  // tires
    {"80", W},   {"-270", W}, {"0", G},   {"0", G},   // camber
    {"90", W},   {"90", W},   {"90", W},  {"90", W},  // shocks
    {"1750", W}, {"1900", W}, {"10", W},              // weights
    {"980", W},  {"780", W},  {"450", W},             // gears 1-3
    {"370", W},  {"320", G},  {"280", G},             // gears 4-6
    {"5", G},                                         // turbo
    {"0", G},                                         // unknown 1
    {"350", W},  {"4000", W},                         // spoilers
    {"9", W},                                         // steering lock
    {"2200", W},                                      // fuel
    {"0", G},                                         // unknown 2
    {"1", G},    {"1", G},    {"0", G},   {"0", G},   // tire compound
    {"1000", G},                                      // stagger
}};
// clang-format on

constexpr const char* kTracks[] = {"Atlanta",      "Bristol",  "Charlotte", "Darlington", "Dover",     "Loudon",
                                   "Martinsville", "Michigan", "N. Wilkes", "Phoenix",    "Pocono",    "Richmond",
                                   "Rockingham",   "Sears Point", "Talladega", "Watkins Glen"};

QLabel* Label(QWidget& parent, std::string_view text, const QRect& place, Colour back) {
  auto* label = new QLabel(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), &parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  SetBackColour(*label, back);
  return label;
}

}  // namespace

int main(int argc, char* argv[]) {
  gridvane::bench::StartClock();
  const bool report = gridvane::bench::ReportAsked(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gridvane"));
  InitResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/gridvane/gridvane.png")));
  gridvane::ApplyLook();

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Gridvane"));
  QMenu* file = window.menuBar()->addMenu(QString::fromLatin1(gridvane::kFileMenu));
  file->addAction(QString::fromLatin1(gridvane::kOpenItem))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  file->addAction(QString::fromLatin1(gridvane::kCompareItem))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  file->addAction(QString::fromLatin1(gridvane::kStopComparingItem));
  file->addAction(QString::fromLatin1(gridvane::kDifferencesItem));
  file->addAction(QString::fromLatin1(gridvane::kSaveItem))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  file->addSeparator();
  file->addAction(QString::fromLatin1(gridvane::kExitItem));
  QMenu* edit = window.menuBar()->addMenu(QString::fromLatin1(gridvane::kEditMenu));
  edit->addAction(QString::fromLatin1(gridvane::kUndoItem))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  edit->addAction(QString::fromLatin1(gridvane::kRedoItem))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addAction(QString::fromLatin1(gridvane::kRevertAllItem));
  edit->addSeparator();
  edit->addAction(QString::fromLatin1(gridvane::kNextFieldItem))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  edit->addAction(QString::fromLatin1(gridvane::kPreviousFieldItem))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));

  auto* client = new QWidget(&window);
  client->setFont(DesignFont(kSansSerifFamily, 8.0, false));
  SetBackColour(*client, 0xFFC0C0);
  window.setCentralWidget(client);
  for (const gridvane::CaptionPlace& c : gridvane::kCaptions) {
    Label(*client, c.text, TwipsRect(c.place), 0xFFC0C0)->setWordWrap(true);
  }

  auto* track = new QComboBox(client);
  track->setEditable(true);
  track->setInsertPolicy(QComboBox::NoInsert);
  track->setCompleter(nullptr);
  track->setGeometry(TwipsRect(gridvane::kTrackBoxPlace));
  for (const char* name : kTracks) track->addItem(QString::fromLatin1(name));
  SetBackColour(*track, 0xC0FFC0);

  for (int i = 0; i < gridvane::kFieldCount; ++i) {
    const Box& b = kBoxes[static_cast<std::size_t>(i)];
    auto* box = new QLineEdit(QString::fromLatin1(b.text), client);
    box->setReadOnly(true);
    box->setGeometry(TwipsRect(gridvane::FieldBoxPlace(i)));
    box->setCursorPosition(0);
    SetBackColour(*box, b.colour);
  }

  auto* panel = new QFrame(client);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setGeometry(TwipsRect(gridvane::kWorkPanelPlace));
  SetBackColour(*panel, 0x00FFFF);
  const int inside = panel->frameWidth();
  auto place = [inside](const gridvane::TwipsPlace& twips) { return TwipsRect(twips).translated(inside, inside); };
  QLabel* part = Label(*panel, "Stagger      (3 decimal places not shown)", place(gridvane::kPartLabelPlace), 0x00FFFF);
  part->setFont(DesignFont(kSansSerifFamily, 7.8, true));
  gridvane::SetTextColour(*part, 0x000000);

  auto* input = new QLineEdit(QStringLiteral("1000"), panel);
  input->setGeometry(place(gridvane::kInputPlace));
  input->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  input->setFont(DesignFont(gridvane::kArialFamily, 13.8, true));
  SetBackColour(*input, 0xFF00FF);
  gridvane::SetTextColour(*input, 0x000000);

  auto button = [&](const char* caption, const QRect& where) {
    auto* b = new QPushButton(QString::fromLatin1(caption), panel);
    b->setGeometry(where);
    b->setFont(DesignFont(kSansSerifFamily, 12.0, true));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
  };
  button(gridvane::kStepUpCaption, place(gridvane::kStepUpPlace));
  Label(*panel, gridvane::kDecimalCaption, place(gridvane::kDecimalCaptionPlace), 0x00FFFF);
  auto* view = new QLineEdit(QStringLiteral(" 00 00 03 E8"), panel);
  view->setGeometry(place(gridvane::kHexViewPlace));
  view->setFrame(false);
  view->setReadOnly(true);
  view->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  view->setFont(DesignFont(kSansSerifFamily, 12.0, true));
  SetBackColour(*view, 0x00FFFF);
  button(gridvane::kStepDownCaption, place(gridvane::kStepDownPlace));
  Label(*panel, gridvane::kHexCaption, place(gridvane::kHexCaptionPlace), 0x00FFFF);

  auto* memo = new QPlainTextEdit(QStringLiteral("a\na\n"), client);
  memo->setGeometry(TwipsRect(gridvane::kMemoPlace));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setTabChangesFocus(true);

  window.resize(gridvane::TwipsToPixels(gridvane::kClientWidth),
                gridvane::TwipsToPixels(gridvane::kClientHeight) + window.menuBar()->sizeHint().height());
  window.move(gridvane::TwipsToPixels(10), gridvane::TwipsToPixels(10));
  input->setFocus(Qt::OtherFocusReason);

  gridvane::bench::QuitAfterFirstPaint(window, report);
  window.show();
  return QApplication::exec();
}
