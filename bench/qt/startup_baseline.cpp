// The baseline for Gridvane's start-up: a bare QMainWindow with the same
// widgets as the Gridvane window (35 line edits, 18 labels, the panel, two
// push buttons, the editable combo box with 16 entries, a QPlainTextEdit, a
// menu with three items and a separator), in the same style, fonts,
// colours, places and texts, showing what the Gridvane window shows after
// start-up, and ending after its first paint in the same way. It runs no
// editor, no catalogue and no validation: it is the least this toolkit
// does to put that window on the screen.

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

#include "app/colours.h"
#include "app/look.h"
#include "app/twips.h"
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
  int left, top, width;
  const char* text;
  Colour colour;
};
constexpr Colour W = 0xFFFFFF;  // white
constexpr Colour G = 0xC0C0C0;  // light grey
// The field boxes as the Gridvane window shows them after start-up.
constexpr std::array<Box, 33> kBoxes{{
    {120, 960, 372, "50", W},     {480, 960, 372, "50", W},     {120, 1200, 372, "50", W},
    {480, 1200, 372, "50", W},    {1080, 960, 492, "80", W},    {1560, 960, 492, "-270", W},
    {1080, 1200, 492, "0", G},    {1560, 1200, 492, "0", G},    {2280, 960, 372, "90", W},
    {2640, 960, 372, "90", W},    {2280, 1200, 372, "90", W},   {2640, 1200, 372, "90", W},
    {3120, 360, 492, "1750", W},  {3120, 600, 492, "1900", W},  {3120, 1200, 492, "10", W},
    {3960, 480, 492, "980", W},   {3960, 720, 492, "780", W},   {3960, 960, 492, "450", W},
    {4440, 480, 492, "370", W},   {4440, 720, 492, "320", G},   {4440, 960, 492, "280", G},
    {4200, 2640, 372, "5", G},    {4920, 2400, 372, "0", G},    {7080, 600, 492, "350", W},
    {7080, 840, 492, "4000", W},  {6120, 600, 372, "9", W},     {4200, 1800, 492, "2200", W},
    {4920, 2640, 372, "0", G},    {5040, 600, 372, "1", G},     {5400, 600, 372, "1", G},
    {5040, 840, 372, "0", G},     {5400, 840, 372, "0", G},     {8040, 720, 492, "1000", G},
}};

struct Caption {
  const char* text;
  int left, top, width, height;
};
constexpr std::array<Caption, 15> kCaptions{{
    {"Tires", 120, 600, 492, 252},          {"Camber", 1080, 600, 612, 252},
    {"Shocks", 2280, 600, 612, 252},        {"Weights", 3120, 120, 612, 252},
    {"Cross", 3120, 960, 492, 252},         {"Gears", 3960, 120, 612, 252},
    {"Tire Compound", 5040, 120, 852, 492}, {"Steering Lock", 6120, 120, 612, 372},
    {"Spoilers", 7080, 360, 612, 252},      {"Stagger", 7920, 240, 732, 252},
    {"Fuel", 4200, 1560, 492, 252},         {"Unknown ???", 4800, 1920, 732, 372},
    {"Turbo", 4200, 2400, 492, 252},        {"Track", 360, 120, 492, 252},
    {"Comments", 5880, 1080, 852, 252},
}};

constexpr const char* kTracks[] = {"Atlanta",      "Bristol",  "Charlotte", "Darlington", "Dover",     "Loudon",
                                   "Martinsville", "Michigan", "N. Wilkes", "Phoenix",    "Pocono",    "Richmond",
                                   "Rockingham",   "Sears Point", "Talladega", "Watkins Glen"};

QLabel* Label(QWidget& parent, const char* text, const QRect& place, Colour back) {
  auto* label = new QLabel(QString::fromLatin1(text), &parent);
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
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  file->addAction(QStringLiteral("Compare &With..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  file->addAction(QStringLiteral("Stop &Comparing"));
  file->addAction(QStringLiteral("&Differences"));
  file->addAction(QStringLiteral("&Save as"))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"));
  QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("&Undo"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  edit->addAction(QStringLiteral("&Redo"))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addAction(QStringLiteral("Revert &All"));
  edit->addSeparator();
  edit->addAction(QStringLiteral("&Next Field"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  edit->addAction(QStringLiteral("&Previous Field"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));

  auto* client = new QWidget(&window);
  client->setFont(DesignFont(kSansSerifFamily, 8.0, false));
  SetBackColour(*client, 0xFFC0C0);
  window.setCentralWidget(client);
  for (const Caption& c : kCaptions) {
    Label(*client, c.text, TwipsRect(c.left, c.top, c.width, c.height), 0xFFC0C0)->setWordWrap(true);
  }

  auto* track = new QComboBox(client);
  track->setEditable(true);
  track->setInsertPolicy(QComboBox::NoInsert);
  track->setCompleter(nullptr);
  track->setGeometry(TwipsRect(960, 120, 1692, 288));
  for (const char* name : kTracks) track->addItem(QString::fromLatin1(name));
  SetBackColour(*track, 0xC0FFC0);

  for (const Box& b : kBoxes) {
    auto* box = new QLineEdit(QString::fromLatin1(b.text), client);
    box->setReadOnly(true);
    box->setGeometry(TwipsRect(b.left, b.top, b.width, 288));
    box->setCursorPosition(0);
    SetBackColour(*box, b.colour);
  }

  auto* panel = new QFrame(client);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setGeometry(TwipsRect(120, 1680, 3972, 1332));
  SetBackColour(*panel, 0x00FFFF);
  const int inside = panel->frameWidth();
  auto place = [inside](int left, int top, int width, int height) {
    return TwipsRect(left, top, width, height).translated(inside, inside);
  };
  QLabel* part = Label(*panel, "Stagger      (3 decimal places not shown)", place(120, 120, 3732, 252), 0x00FFFF);
  part->setFont(DesignFont(kSansSerifFamily, 7.8, true));
  gridvane::SetTextColour(*part, 0x000000);

  auto* input = new QLineEdit(QStringLiteral("1000"), panel);
  input->setGeometry(place(120, 480, 2652, 396));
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
  button("+", place(2760, 480, 372, 324));
  Label(*panel, "Decimal", place(3240, 600, 612, 252), 0x00FFFF);
  auto* view = new QLineEdit(QStringLiteral(" 00 00 03 E8"), panel);
  view->setGeometry(place(120, 840, 2652, 372));
  view->setFrame(false);
  view->setReadOnly(true);
  view->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  view->setFont(DesignFont(kSansSerifFamily, 12.0, true));
  SetBackColour(*view, 0x00FFFF);
  button("-", place(2760, 840, 372, 324));
  Label(*panel, "Hex", place(3240, 960, 372, 252), 0x00FFFF);

  auto* memo = new QPlainTextEdit(QStringLiteral("a\na\n"), client);
  memo->setGeometry(TwipsRect(5520, 1320, 3132, 1572));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setTabChangesFocus(true);

  window.resize(gridvane::TwipsToPixels(8760), gridvane::TwipsToPixels(3108) + window.menuBar()->sizeHint().height());
  window.move(gridvane::TwipsToPixels(10), gridvane::TwipsToPixels(10));
  input->setFocus(Qt::OtherFocusReason);

  gridvane::bench::QuitAfterFirstPaint(window, report);
  window.show();
  return QApplication::exec();
}
