// The Qt window driven as a user drives it: clicks, keys, the track list,
// the menu. The file dialog is a fake that answers with prepared paths, the
// message boxes are recorded instead of shown, the files are real files in
// a temporary folder.

#include "app/setup_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/settings_recent_store.h"
#include "app/track_box.h"
#include "app/window_layout.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/qt/event_counter.h"
#include "support/qt/fake_qt_toolkit.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

Colour ColourOf(const QWidget& widget, QPalette::ColorRole role) {
  const QColor c = widget.palette().color(role);
  return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 | static_cast<Colour>(c.blue()) << 16;
}

Colour BackOf(const FieldBox& box) { return ColourOf(box, QPalette::Base); }

}  // namespace

class SetupWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startUpGeometry_data();
  void startUpGeometry();
  void everyBoxAndCaptionStandsWhereTheLayoutPutsIt();
  void startUpWindow();
  void startUpColours();
  void startUpWorkPanel();
  void startUpTrackMemoAndMenu();
  void fonts();

  void clickSelectsFieldAndQueuesLeftArrow();
  void typedLetterVanishes();
  void valuePastRangeTurnsBoxRed();
  void emptiedEditBoxShowsZero();
  void correctionAtStorageLimitShowsOnWidgets();
  void upAndDownStepWithoutTakingFocus();
  void fieldBoxRefusesTyping();
  void onlyChangedWidgetsAreUpdated();

  void pickingBristolRecoloursSpoilerAndStagger();
  void typingInTrackBoxRevalidates();
  void scrollingTrackListRevalidates();
  void memoEditsReachCore();

  void saveThenOpenShowsFileAndTrack();
  void openRecentListsTheSetupsAndOpensOne();
  void recentSetupsAreKeptInTheSettings();
  void openWithoutTrackKeyShowsMessage();
  void cancelledDialogChangesNothing();
  void exitEndsProgram();
  void failureInANotificationIsToldAndTheWindowCarriesOn();

 private:
  void MakeWindow();
  void Click(int field);
  SetupWindow& W() { return *window_; }

  std::unique_ptr<QTemporaryDir> folder_;
  SystemFileSystem files_;
  FakeDialog dialog_;
  FakeQtToolkit toolkit_;
  std::unique_ptr<SetupWindow> window_;
};

void SetupWindowTest::initTestCase() { ApplyLook(); }

void SetupWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  dialog_ = FakeDialog();
  toolkit_.messages.clear();
  toolkit_.ends = 0;
  toolkit_.breakNextFocus = false;
  MakeWindow();
}

void SetupWindowTest::cleanup() { window_.reset(); }

void SetupWindowTest::MakeWindow() {
  window_.reset();
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void SetupWindowTest::Click(int field) {
  QTest::mouseClick(&W().Field(field), Qt::LeftButton);
  QCoreApplication::sendPostedEvents();  // the queued Left-arrow press
}

void SetupWindowTest::startUpGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");

  // Twips at 15 a pixel; the work panel's controls sit inside its 1-pixel border.
  QTest::newRow("LF tire") << "txtF(0)" << QRect(8, 64, 25, 19);
  QTest::newRow("RR camber") << "txtF(7)" << QRect(104, 80, 33, 19);
  QTest::newRow("turbo") << "txtF(21)" << QRect(280, 176, 25, 19);
  QTest::newRow("stagger") << "txtF(32)" << QRect(536, 48, 33, 19);
  QTest::newRow("tire compound caption") << "Label3" << QRect(336, 8, 57, 33);
  QTest::newRow("track box") << "cmbTrack" << QRect(64, 8, 113, 19);
  QTest::newRow("comments box") << "txtMemo" << QRect(368, 88, 209, 105);
  QTest::newRow("work panel") << "boxWork" << QRect(8, 112, 265, 89);
  QTest::newRow("part label") << "lblPart" << QRect(9, 9, 249, 17);
  QTest::newRow("edit box") << "txtInput" << QRect(9, 33, 177, 26);
  QTest::newRow("plus") << "cmdUp" << QRect(185, 33, 25, 22);
  QTest::newRow("hex view") << "txtView" << QRect(9, 57, 177, 25);
  QTest::newRow("minus") << "cmdDown" << QRect(185, 57, 25, 22);
  QTest::newRow("Hex caption") << "Label1" << QRect(217, 65, 25, 17);
}

void SetupWindowTest::startUpGeometry() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  const auto* widget = W().findChild<QWidget*>(name);
  QVERIFY2(widget, qPrintable(name));
  QCOMPARE(widget->geometry(), pixels);
}

void SetupWindowTest::everyBoxAndCaptionStandsWhereTheLayoutPutsIt() {
  for (int i = 0; i < kFieldCount; ++i) QCOMPARE(W().Field(i).geometry(), TwipsRect(FieldBoxPlace(i)));
  for (const CaptionPlace& caption : kCaptions) {
    const auto* label = W().findChild<QLabel*>(caption.name);
    QVERIFY2(label, caption.name);
    QCOMPARE(label->geometry(), TwipsRect(caption.place));
    QCOMPARE(label->text(), QString::fromUtf8(caption.text.data(), static_cast<qsizetype>(caption.text.size())));
    if (caption.box != kNoBox) QCOMPARE(label->buddy(), static_cast<QWidget*>(&W().Field(caption.box)));
  }
  QCOMPARE(W().Track().geometry(), TwipsRect(kTrackBoxPlace));
  QCOMPARE(W().Memo().geometry(), TwipsRect(kMemoPlace));
  QCOMPARE(W().WorkPanel().geometry(), TwipsRect(kWorkPanelPlace));
}

void SetupWindowTest::startUpWindow() {
  QCOMPARE(W().windowTitle(), QString("Gridvane"));
  QCOMPARE(W().centralWidget()->size(), QSize(584, 207));
  QCOMPARE(W().centralWidget()->y(), W().menuBar()->height());
  QVERIFY(!W().windowIcon().isNull());
  // 10 twips from the screen's top-left corner, rounded to the pixel.
  const QPoint screenCorner = W().screen()->geometry().topLeft();
  QCOMPARE(W().frameGeometry().topLeft(), screenCorner + QPoint(1, 1));

  // A larger window leaves every control where it was.
  const QRect stagger = W().Field(32).geometry();
  const QRect memo = W().Memo().geometry();
  W().resize(W().width() + 200, W().height() + 100);
  QCoreApplication::processEvents();
  QCOMPARE(W().Field(32).geometry(), stagger);
  QCOMPARE(W().Memo().geometry(), memo);
}

void SetupWindowTest::startUpColours() {
  for (int i = 0; i < kFieldCount; ++i) {
    const bool grey = i == 6 || i == 7 || (i >= 19 && i <= 22) || i >= 27;
    QCOMPARE(BackOf(W().Field(i)), grey ? kLightGrey : kWhite);
    QCOMPARE(W().Field(i).text(), QString::fromUtf8(kFieldRows[static_cast<std::size_t>(i)].defaultText.data(),
                                                    static_cast<qsizetype>(kFieldRows[static_cast<std::size_t>(i)].defaultText.size())));
  }
  QCOMPARE(ColourOf(*W().centralWidget(), QPalette::Window), Colour{0xFFC0C0});
  QCOMPARE(ColourOf(W().WorkPanel(), QPalette::Window), Colour{0x00FFFF});
  QCOMPARE(ColourOf(W().Input(), QPalette::Base), Colour{0xFF00FF});
  QCOMPARE(ColourOf(W().HexView(), QPalette::Base), Colour{0x00FFFF});
  QCOMPARE(ColourOf(W().Track(), QPalette::Base), Colour{0xC0FFC0});
  QCOMPARE(ColourOf(*W().findChild<QLabel*>("lblTire"), QPalette::Window), Colour{0xFFC0C0});
}

void SetupWindowTest::startUpWorkPanel() {
  QCOMPARE(W().Core().CurrentField(), std::int16_t{32});
  QCOMPARE(W().Input().text(), QString("1000"));
  QCOMPARE(W().HexView().text(), QString(" 00 00 03 E8"));
  QCOMPARE(W().PartLabel().text(), QString("Stagger      (3 decimal places not shown)"));
  QVERIFY(W().Input().hasFocus());
  QVERIFY(W().Input().alignment() & Qt::AlignRight);
  QVERIFY(W().HexView().alignment() & Qt::AlignRight);
  QVERIFY(!W().HexView().hasFrame());
  QCOMPARE(W().UpButton().text(), QString("+"));
  QCOMPARE(W().DownButton().text(), QString("-"));
  QCOMPARE(W().findChild<QLabel*>("Label2")->text(), QString("Decimal"));
  QCOMPARE(W().findChild<QLabel*>("Label1")->text(), QString("Hex"));
}

void SetupWindowTest::startUpTrackMemoAndMenu() {
  QCOMPARE(W().Track().currentText(), QString("Atlanta"));
  QVERIFY(W().Track().isEditable());
  QStringList names;
  for (int i = 0; i < W().Track().count(); ++i) names << W().Track().itemText(i);
  QCOMPARE(names, QStringList({"Atlanta", "Bristol", "Charlotte", "Darlington", "Dover", "Loudon", "Martinsville",
                               "Michigan", "N. Wilkes", "Phoenix", "Pocono", "Richmond", "Rockingham", "Sears Point",
                               "Talladega", "Watkins Glen"}));

  QCOMPARE(W().Memo().toPlainText(), QString("a\na\n"));
  QCOMPARE(W().Memo().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(W().State().MemoText(), std::string("a\r\na\r\n"));

  // "&File" keeps its items in their order, with the comparison after
  // "&Open" and the garage after the differences; "&Edit" follows, then
  // "&Language". No shortcut ends the program.
  const QList<QAction*> menus = W().menuBar()->actions();
  QCOMPARE(menus.size(), 3);
  QCOMPARE(menus[0]->text(), QString("&File"));
  QCOMPARE(menus[1]->text(), QString("&Edit"));
  QCOMPARE(menus[2]->text(), QString("&Language"));
  const QList<QAction*> items = menus.first()->menu()->actions();
  QCOMPARE(items.size(), 14);
  QCOMPARE(items[0]->text(), QString("&Open"));
  QCOMPARE(items[1]->text(), QString("Open &Recent"));
  QVERIFY(items[1]->menu());
  QVERIFY(!items[1]->isEnabled());  // nothing opened or saved yet
  QCOMPARE(items[2]->text(), QString("Compare &With..."));
  QCOMPARE(items[3]->text(), QString("Stop &Comparing"));
  QCOMPARE(items[4]->text(), QString("&Differences"));
  QCOMPARE(items[5]->text(), QString("&Garage..."));
  QCOMPARE(items[6]->text(), QString("&Save as"));
  QCOMPARE(items[7]->text(), QString("&History..."));
  QCOMPARE(items[8]->text(), QString("&Log a Run..."));
  QCOMPARE(items[9]->text(), QString("&Import..."));
  QCOMPARE(items[10]->text(), QString("&Export"));
  QVERIFY(items[10]->menu());
  QStringList formats;
  for (const QAction* format : items[10]->menu()->actions()) formats << format->text();
  QCOMPARE(formats, QStringList({"Setup Sheet...", "Chat Text...", "Setup Code...", "JSON...", "CSV..."}));
  QCOMPARE(items[11]->text(), QString("&Print..."));
  QVERIFY(items[12]->isSeparator());
  QCOMPARE(items[13]->text(), QString("E&xit"));
  QCOMPARE(items[0]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+O")}));
  QCOMPARE(items[2]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+D")}));
  QCOMPARE(items[5]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+G")}));
  QCOMPARE(items[6]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+S"), QKeySequence("Ctrl+Shift+S")}));
  QCOMPARE(items[7]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+H")}));
  QVERIFY(!items[7]->isEnabled());  // this window keeps no history
  QCOMPARE(items[8]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+L")}));
  QVERIFY(!items[8]->isEnabled());
  QCOMPARE(items[11]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+P")}));
  QVERIFY(items[13]->shortcuts().isEmpty());
  QVERIFY(!items[3]->isEnabled());
  const QList<QAction*> edit = menus[1]->menu()->actions();
  QCOMPARE(edit[0]->text(), QString("&Undo"));
  QCOMPARE(edit[0]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
  QCOMPARE(edit[1]->text(), QString("&Redo"));
  QCOMPARE(edit[1]->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  QCOMPARE(edit[2]->text(), QString("Revert &All"));
  QCOMPARE(edit[3]->text(), QString("Copy as &Text"));
}

void SetupWindowTest::fonts() {
  struct Expected {
    QWidget* widget;
    double points;
    bool bold;
  };
  const Expected rows[] = {
      {&W().PartLabel(), 7.8, true},  {&W().Input(), 13.8, true},        {&W().UpButton(), 12.0, true},
      {&W().DownButton(), 12.0, true}, {&W().HexView(), 12.0, true},      {&W().Field(0), 8.0, false},
      {&W().Memo(), 8.0, false},       {W().findChild<QLabel*>("lblTire"), 8.0, false},
  };
#ifdef _WIN32
  // Windows has Arial; a Wine prefix maps it to Liberation Sans.
  const QString installed =
      QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
#else
  const QString installed = QStringLiteral("Liberation Sans");
#endif
  for (const Expected& row : rows) {
    const QFontInfo info(row.widget->font());
    QCOMPARE(info.family(), installed);  // installed, not a fallback
    QCOMPARE(row.widget->font().pointSizeF(), row.points);
    QCOMPARE(info.bold(), row.bold);
    QVERIFY(!info.italic());
  }
}

void SetupWindowTest::clickSelectsFieldAndQueuesLeftArrow() {
  Click(12);
  QCOMPARE(W().Core().CurrentField(), std::int16_t{12});
  QCOMPARE(W().PartLabel().text(), QString("Rear Weight"));
  QCOMPARE(W().Input().text(), QString("1750"));
  QCOMPARE(W().HexView().text(), QString(" 00 00 06 D6"));
  QVERIFY(W().Input().hasFocus());
  // The program's text leaves the caret at its end; the queued Left-arrow
  // press then moves it one character back.
  QCOMPARE(W().Input().cursorPosition(), 3);
}

void SetupWindowTest::typedLetterVanishes() {
  Click(0);
  QCOMPARE(W().Input().text(), QString("50"));
  W().Input().setCursorPosition(2);
  QTest::keyClicks(&W().Input(), "x");
  QCOMPARE(W().Input().text(), QString("50"));
  QCOMPARE(W().Input().cursorPosition(), 2);
  // In the middle: the caret stays after the digit before the letter.
  W().Input().setCursorPosition(1);
  QTest::keyClicks(&W().Input(), "q");
  QCOMPARE(W().Input().text(), QString("50"));
  QCOMPARE(W().Input().cursorPosition(), 1);
  QCOMPARE(W().State().InputText(), std::string("50"));
  QCOMPARE(W().Field(0).text(), QString("50"));
  QCOMPARE(BackOf(W().Field(0)), kWhite);
}

void SetupWindowTest::valuePastRangeTurnsBoxRed() {
  Click(0);  // LF tire, 30 to 60
  W().Input().setCursorPosition(2);
  QTest::keyClicks(&W().Input(), "1");
  QCOMPARE(W().Input().text(), QString("501"));
  QCOMPARE(W().Field(0).text(), QString("501"));
  QCOMPARE(BackOf(W().Field(0)), kRed);
  QCOMPARE(W().HexView().text(), QString(" 00 00 01 F5"));
  QTest::keyClick(&W().Input(), Qt::Key_Backspace);
  QCOMPARE(W().Field(0).text(), QString("50"));
  QCOMPARE(BackOf(W().Field(0)), kWhite);
}

void SetupWindowTest::emptiedEditBoxShowsZero() {
  Click(25);  // steering lock "9", 5 to 30
  W().Input().setCursorPosition(1);
  QTest::keyClick(&W().Input(), Qt::Key_Backspace);
  QCOMPARE(W().Input().text(), QString("0"));
  QCOMPARE(W().Input().cursorPosition(), 1);
  QCOMPARE(W().Field(25).text(), QString("0"));
  QCOMPARE(BackOf(W().Field(25)), kRed);
}

void SetupWindowTest::correctionAtStorageLimitShowsOnWidgets() {
  Click(28);  // LF compound, a 2-byte field
  W().Input().selectAll();
  QTest::keyClicks(&W().Input(), "65536");
  QCOMPARE(W().Input().text(), QString("0"));
  QCOMPARE(W().Field(28).text(), QString("0"));
  QCOMPARE(BackOf(W().Field(28)), kDarkGrey);
  QCOMPARE(W().HexView().text(), QString(" 00 00"));
}

void SetupWindowTest::upAndDownStepWithoutTakingFocus() {
  Click(14);  // cross weight "10", step 5
  QTest::mouseClick(&W().UpButton(), Qt::LeftButton);
  QCOMPARE(W().Input().text(), QString("15"));
  QCOMPARE(W().Field(14).text(), QString("15"));
  QCOMPARE(BackOf(W().Field(14)), kWhite);
  QVERIFY(W().Input().hasFocus());

  Click(21);  // turbo "5", 1 to 9: the buttons do not stop at the range
  for (int i = 0; i < 5; ++i) QTest::mouseClick(&W().UpButton(), Qt::LeftButton);
  QCOMPARE(W().Field(21).text(), QString("10"));
  QCOMPARE(BackOf(W().Field(21)), kRed);
  QTest::mouseClick(&W().DownButton(), Qt::LeftButton);
  QCOMPARE(W().Input().text(), QString("9"));
  QCOMPARE(BackOf(W().Field(21)), kDarkGrey);
  QVERIFY(W().Input().hasFocus());
  QCOMPARE(W().UpButton().focusPolicy(), Qt::NoFocus);
  QCOMPARE(W().DownButton().focusPolicy(), Qt::NoFocus);
}

void SetupWindowTest::fieldBoxRefusesTyping() {
  FieldBox& box = W().Field(3);
  box.setFocus();
  const long validations = W().Core().ValidationCount();
  QTest::keyClicks(&box, "77x");
  QTest::keyClick(&box, Qt::Key_Backspace);
  QCOMPARE(box.text(), QString("50"));
  QCOMPARE(W().State().FieldText(3), std::string("50"));
  QCOMPARE(W().Core().ValidationCount(), validations);
  QCOMPARE(W().Core().CurrentField(), std::int16_t{32});
  QVERIFY(box.isReadOnly());
}

void SetupWindowTest::onlyChangedWidgetsAreUpdated() {
  // A box whose text is rewritten shows its start again; a box whose colour
  // is set again receives a palette change. Neither may happen to a box
  // that the edit did not change.
  EventCounter recolours{QEvent::PaletteChange};
  for (int i = 0; i < kFieldCount; ++i) {
    W().Field(i).setCursorPosition(1);
    W().Field(i).installEventFilter(&recolours);
  }
  W().Memo().selectAll();
  Click(0);
  QTest::keyClicks(&W().Input(), "1");  // "510" (the caret stood before the 0): red
  QTest::mouseClick(&W().UpButton(), Qt::LeftButton);
  QCOMPARE(W().Field(0).text(), QString("511"));
  QCOMPARE(recolours.count.value(&W().Field(0)), 1);
  for (int i = 1; i < kFieldCount; ++i) {
    QCOMPARE(recolours.count.value(&W().Field(i)), 0);
    QCOMPARE(W().Field(i).cursorPosition(), 1);
  }
  QVERIFY(W().Memo().textCursor().hasSelection());
}

void SetupWindowTest::pickingBristolRecoloursSpoilerAndStagger() {
  Click(0);
  TrackBox& track = W().Track();
  track.showPopup();
  QAbstractItemView* list = track.view();
  QTRY_VERIFY(list->isVisible());
  const long validations = W().Core().ValidationCount();
  const QRect bristol = list->visualRect(list->model()->index(1, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bristol.center());
  QTRY_VERIFY(!list->isVisible());

  QCOMPARE(track.currentText(), QString("Bristol"));
  QCOMPARE(W().State().TrackText(), std::string("Bristol"));
  // Judged against Bristol's 400 and 1500: 350 and 1000 no longer match.
  QCOMPARE(BackOf(W().Field(23)), kRed);
  QCOMPARE(BackOf(W().Field(32)), kDarkGrey);
  QVERIFY(W().Core().ValidationCount() - validations >= kFieldCount);
  QCOMPARE(W().Core().CurrentField(), std::int16_t{32});
  QCOMPARE(W().Input().text(), QString("1000"));

  // And back to Atlanta.
  track.showPopup();
  QTRY_VERIFY(list->isVisible());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  QCOMPARE(BackOf(W().Field(23)), kWhite);
  QCOMPARE(BackOf(W().Field(32)), kLightGrey);
}

void SetupWindowTest::typingInTrackBoxRevalidates() {
  QLineEdit* text = W().Track().lineEdit();
  text->setFocus();
  text->setCursorPosition(text->text().size());
  QTest::keyClick(text, Qt::Key_Backspace);  // "Atlant" names no track
  QCOMPARE(W().State().TrackText(), std::string("Atlant"));
  QCOMPARE(BackOf(W().Field(23)), kRed);
  QCOMPARE(BackOf(W().Field(32)), kDarkGrey);
  QTest::keyClicks(text, "a");
  QCOMPARE(W().Track().currentText(), QString("Atlanta"));
  QCOMPARE(BackOf(W().Field(23)), kWhite);
  QCOMPARE(BackOf(W().Field(32)), kLightGrey);
  QCOMPARE(W().Track().count(), kTrackCount);  // typing adds no entry
}

void SetupWindowTest::scrollingTrackListRevalidates() {
  Click(4);
  TrackBox& track = W().Track();
  const long beforeOpening = W().Core().ValidationCount();
  track.showPopup();
  QAbstractItemView* list = track.view();
  QTRY_VERIFY(list->isVisible());
  QCOMPARE(W().Core().ValidationCount(), beforeOpening);  // opening is no scroll
  QCOMPARE(W().Core().CurrentField(), std::int16_t{4});

  QScrollBar* bar = list->verticalScrollBar();
  QVERIFY(bar->maximum() > 0);
  bar->setValue(bar->maximum());
  QVERIFY(W().Core().ValidationCount() - beforeOpening >= kFieldCount);
  QCOMPARE(W().Core().CurrentField(), std::int16_t{32});
  QCOMPARE(W().Input().text(), QString("1000"));
  track.hidePopup();
  QCOMPARE(track.currentText(), QString("Atlanta"));
}

void SetupWindowTest::memoEditsReachCore() {
  QPlainTextEdit& memo = W().Memo();
  memo.setFocus();
  memo.moveCursor(QTextCursor::End);
  QTest::keyClicks(&memo, "b");
  QTest::keyClick(&memo, Qt::Key_Return);
  QTest::keyClicks(&memo, "c");
  QCOMPARE(W().State().MemoText(), std::string("a\r\na\r\nb\r\nc"));
  QCOMPARE(memo.toPlainText(), QString("a\na\nb\nc"));
}

void SetupWindowTest::saveThenOpenShowsFileAndTrack() {
  QVERIFY(QDir(folder_->path()).mkpath("BRISTOL"));
  const std::string path = QFile::encodeName(folder_->filePath("BRISTOL/ROUND.STG")).toStdString();

  // Edit the rear weight past its range and the comment, then save.
  Click(12);
  W().Input().selectAll();
  QTest::keyClicks(&W().Input(), "1950");
  QCOMPARE(BackOf(W().Field(12)), kRed);
  W().Memo().moveCursor(QTextCursor::End);
  QTest::keyClicks(&W().Memo(), "saved");
  dialog_.answers.push_back(path);
  W().Menus().save->trigger();
  QVERIFY(toolkit_.messages.empty());
  QVERIFY(QFile::exists(QString::fromStdString(path)));
  QCOMPARE(dialog_.shown.back().action, FileRequest::Action::Save);
  QCOMPARE(dialog_.shown.back().target, FileRequest::Target::File);
  QCOMPARE(dialog_.shown.back().title, std::string());
  QCOMPARE(W().Core().CurrentField(), std::int16_t{32});

  // A fresh window opens it: the boxes, the comment and the track follow.
  MakeWindow();
  dialog_.answers.push_back(path);
  W().Menus().open->trigger();
  QCOMPARE(dialog_.shown.back().action, FileRequest::Action::Open);
  QCOMPARE(dialog_.shown.back().target, FileRequest::Target::File);
  QCOMPARE(dialog_.shown.back().start, std::string());  // the proposal is the window's, not the dialog's
  QVERIFY(toolkit_.messages.empty());
  QCOMPARE(W().Field(12).text(), QString("1950"));
  QCOMPARE(BackOf(W().Field(12)), kRed);
  QCOMPARE(W().Memo().toPlainText(), QString("a\na\nsaved"));
  QCOMPARE(W().Track().currentText(), QString("Bristol"));
  QCOMPARE(BackOf(W().Field(23)), kRed);
  QCOMPARE(BackOf(W().Field(32)), kDarkGrey);
  QCOMPARE(W().Input().text(), QString("1000"));

  // "&Save as" then proposes the opened file.
  dialog_.answers.push_back(std::nullopt);
  W().Menus().save->trigger();
  QCOMPARE(dialog_.shown.back().start, path);
}

void SetupWindowTest::openRecentListsTheSetupsAndOpensOne() {
  QVERIFY(QDir(folder_->path()).mkpath("BRISTOL"));
  const QString first = folder_->filePath("BRISTOL/FIRST.STG");
  const QString second = folder_->filePath("BRISTOL/SECOND.STG");
  QMenu& recent = *W().Menus().openRecent;
  QVERIFY(!recent.menuAction()->isEnabled());

  // The default setup saved, then with LF tire 45 under another name.
  dialog_.answers.push_back(QFile::encodeName(first).toStdString());
  W().Menus().save->trigger();
  Click(0);
  W().Input().selectAll();
  QTest::keyClicks(&W().Input(), "45");
  dialog_.answers.push_back(QFile::encodeName(second).toStdString());
  W().Menus().save->trigger();
  QVERIFY(recent.menuAction()->isEnabled());
  emit recent.aboutToShow();
  QList<QAction*> entries = recent.actions();
  QCOMPARE(entries.size(), 2);
  QCOMPARE(entries[0]->text(), "&1 " + second);
  QCOMPARE(entries[1]->text(), "&2 " + first);

  // Choosing one opens it as "&Open" does, and it comes first.
  entries[1]->trigger();
  QVERIFY(toolkit_.messages.empty());
  QCOMPARE(W().Field(0).text(), QString("50"));
  QCOMPARE(W().Track().currentText(), QString("Bristol"));
  QCOMPARE(W().Session().SetupPath(), QFile::encodeName(first).toStdString());
  emit recent.aboutToShow();
  entries = recent.actions();
  QCOMPARE(entries.size(), 2);
  QCOMPARE(entries[0]->text(), "&1 " + first);

  // One that has gone gets the open's message and leaves the list.
  QVERIFY(QFile::remove(second));
  entries[1]->trigger();
  QCOMPARE(toolkit_.messages.size(), std::size_t{1});
  QCOMPARE(toolkit_.messages[0].title, std::string("Open File Error"));
  QCOMPARE(W().Field(0).text(), QString("50"));
  emit recent.aboutToShow();
  QCOMPARE(recent.actions().size(), 1);
  QCOMPARE(recent.actions()[0]->text(), "&1 " + first);
}

void SetupWindowTest::recentSetupsAreKeptInTheSettings() {
  // Never the user's own settings (on Windows, the registry).
  QTemporaryDir settings;
  QVERIFY(settings.isValid());
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  SettingsRecentStore store;
  const std::vector<std::string> kept{"/sim/BRISTOL/caf\xC3\xA9.stg", "/sim/race.stg"};
  store.Keep(kept);
  QCOMPARE(SettingsRecentStore().Load(), kept);

  // A window keeping its list there shows it, and what it saves goes first.
  W().KeepRecentIn(store);
  QVERIFY(W().Menus().openRecent->menuAction()->isEnabled());
  const std::string saved = QFile::encodeName(folder_->filePath("saved.stg")).toStdString();
  dialog_.answers.push_back(saved);
  W().Menus().save->trigger();
  QCOMPARE(SettingsRecentStore().Load(), std::vector<std::string>({saved, kept[0], kept[1]}));
  window_.reset();
}

void SetupWindowTest::openWithoutTrackKeyShowsMessage() {
  const std::string path = QFile::encodeName(folder_->filePath("PLAIN.STG")).toStdString();
  dialog_.answers.push_back(path);
  W().Menus().save->trigger();
  QVERIFY(toolkit_.messages.empty());

  dialog_.answers.push_back(path);
  W().Menus().open->trigger();
  QCOMPARE(toolkit_.messages.size(), std::size_t{1});
  QCOMPARE(toolkit_.messages[0].title, std::string("Unknown Track"));
  QCOMPARE(toolkit_.messages[0].text,
           std::string("Track name not found!  Please set the Track Name in upper left corner!"));
  QCOMPARE(toolkit_.messages[0].icon, NoticeIcon::Information);
  QCOMPARE(W().Track().currentText(), QString("Atlanta"));

  // A name the save rule refuses: its message, and nothing written.
  dialog_.answers.push_back(QFile::encodeName(folder_->filePath("notes.txt")).toStdString());
  W().Menus().save->trigger();
  QCOMPARE(toolkit_.messages.size(), std::size_t{2});
  QCOMPARE(toolkit_.messages[1].title, std::string("File Extention Error"));
  QVERIFY(!QFile::exists(folder_->filePath("notes.txt")));
}

void SetupWindowTest::cancelledDialogChangesNothing() {
  Click(9);
  const long validations = W().Core().ValidationCount();
  W().Menus().open->trigger();  // no answer prepared: the user cancels
  W().Menus().save->trigger();
  QCOMPARE(dialog_.shown.size(), std::size_t{2});
  QVERIFY(toolkit_.messages.empty());
  QCOMPARE(W().Core().ValidationCount(), validations);
  QCOMPARE(W().Core().CurrentField(), std::int16_t{9});
  QCOMPARE(W().PartLabel().text(), QString("RF Shock"));
}

void SetupWindowTest::exitEndsProgram() {
  Click(0);
  QTest::keyClicks(&W().Input(), "7");
  // Asked about the change first (the close question's own tests are
  // unsaved_changes_test.cpp's): Discard lets it go.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->button(QMessageBox::Discard)->click();
    }
  });
  W().Menus().exit->trigger();
  QCOMPARE(toolkit_.ends, 1);
  QVERIFY(!W().isVisible());
  QVERIFY(W().Core().Ended());
  // Nothing reaches the core any more.
  const long validations = W().Core().ValidationCount();
  W().Menus().open->trigger();
  QCOMPARE(dialog_.shown.size(), std::size_t{0});
  QCOMPARE(W().Core().ValidationCount(), validations);
}

void SetupWindowTest::failureInANotificationIsToldAndTheWindowCarriesOn() {
  const QString path = folder_->filePath("ATLANTA.STG");
  const std::string file = QFile::encodeName(path).toStdString();
  dialog_.answers.push_back(file);
  W().Menus().save->trigger();
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray before = saved.readAll();
  saved.close();
  toolkit_.messages.clear();

  toolkit_.breakNextFocus = true;
  Click(12);
  QCOMPARE(toolkit_.messages.size(), std::size_t{1});
  QCOMPARE(toolkit_.messages[0].text, std::string("Unexpected error: the edit box is gone"));
  QCOMPARE(toolkit_.messages[0].title, std::string("Gridvane"));
  QVERIFY(toolkit_.messages[0].icon == NoticeIcon::Exclamation);
  QVERIFY(W().isVisible());
  QCOMPARE(toolkit_.ends, 0);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), before);
  saved.close();

  // The window goes on: a click, "+", and a save that writes the new value.
  Click(13);
  QTest::mouseClick(&W().UpButton(), Qt::LeftButton);
  QCOMPARE(W().Field(13).text(), QString("1905"));
  dialog_.answers.push_back(file);
  W().Menus().save->trigger();
  QCOMPARE(toolkit_.messages.size(), std::size_t{1});
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QVERIFY(saved.readAll() != before);
}

GRIDVANE_QTEST(SetupWindowTest)
#include "setup_window_test.moc"
