// The window's everyday editing: full clicks, the field boxes' context
// menu, the Edit menu and its shortcuts wherever the focus is, the markers,
// the comparison and its "Differences" window, and what a screen reader
// reads. The file dialog answers with prepared paths in a temporary folder.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

#include "app/change_marks.h"
#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/qt/fake_qt_toolkit.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// Drives a real SetupWindow with simulated clicks and keys, then checks its boxes, menus, marks,
// tooltips and accessible texts. A test usually selects a box with Click, types through
// TypeIntoInput into the one shared edit box, and reads the result back from the window and its
// session. init gives a test a new folder, an emptied dialog and a new active window, so no edit
// carries over. File dialogs take their paths from dialog_.answers, which must be filled before
// the menu action that asks. BackOf and DifferenceRow turn what is painted or listed into values
// that can be compared.
Colour BackOf(const QWidget& box) {
  const QColor c = box.palette().color(QPalette::Base);
  // Red goes in the lowest byte, green in the next and blue in the third, so pure red (255, 0, 0)
  // becomes 0x0000FF, not 0xFF0000. Alpha is dropped.
  return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 | static_cast<Colour>(c.blue()) << 16;
}

// The texts of the Differences list's row for `parameter`, as shown.
QStringList DifferenceRow(const DifferencesWindow& differences, const QString& parameter) {
  const QAbstractItemModel& shown = *differences.Table().model();
  for (int row = 0; row < shown.rowCount(); ++row) {
    // Column 0 holds the parameter's name, which must match exactly; the first matching row is
    // taken.
    if (shown.index(row, 0).data().toString() != parameter) continue;
    QStringList texts;
    for (int column = 0; column < shown.columnCount(); ++column) texts << shown.index(row, column).data().toString();
    return texts;
  }
  // With no such row the list is empty, so a comparison with an expected row fails instead of
  // reading a bad index.
  return {};
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each run, data rows
// included. A slot ending in _data fills the table for the test of the same name.
class EverydayEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void init();
  // The window goes first, while the folder it saved into still exists; the folder lasts until the
  // next init replaces it.
  void cleanup() { window_.reset(); }

  void aClickIsAPressAndAReleaseOnTheBox();
  void rightClickOpensTheMenuWithoutSelecting();
  void undoAndRedoShortcutsWorkInTheEditBox();
  void undoShortcutInTheCommentsBoxTakesTheWindowsStep();
  void ctrlPageKeysSelectTheNeighbouringBoxes();
  void markersLeaveTheBackColours();
  void revertAllFromTheMenu();
  void comparisonMarksAndDifferencesFollowEdits();
  void closedDifferencesAreFilledAgainWhenShown();
  void accessibleNamesAndDescriptions();
  void everyControlHasAName_data();
  void everyControlHasAName();
  void captionsNameTheBoxTheyLabel_data();
  void captionsNameTheBoxTheyLabel();

 private:
  SetupWindow& W() { return *window_; }
  // Presses and releases at the middle of the box, then delivers posted events, so that work the
  // click queued is done before the test looks.
  void Click(int field) {
    QTest::mouseClick(&W().Field(field), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
  }
  // Selecting everything first makes the first key replace the old value instead of adding to it.
  // The keys arrive one at a time, so "1800" passes through "1", "18" and "180". The box edited is
  // whichever was selected last, so call Click first.
  void TypeIntoInput(const QString& keys) {
    W().Input().selectAll();
    QTest::keyClicks(&W().Input(), keys);
  }
  std::string Path(const QString& name) const { return folder_->filePath(name).toStdString(); }

  std::unique_ptr<QTemporaryDir> folder_;
  SystemFileSystem files_;
  FakeDialog dialog_;
  FakeQtToolkit toolkit_;
  // Declared last and so destroyed first, before the toolkit, dialog and file system it was
  // constructed with.
  std::unique_ptr<SetupWindow> window_;
};

void EverydayEditingTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // Drops unused answers and the record of dialogs shown, so a test that stopped early cannot feed
  // its path to the next.
  dialog_ = FakeDialog();
  toolkit_.messages.clear();
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  window_->activateWindow();
  // Focus and shortcuts depend on an active window, and activation may arrive later than the
  // request for it.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void EverydayEditingTest::aClickIsAPressAndAReleaseOnTheBox() {
  FieldBox& box = W().Field(4);
  QTest::mousePress(&box, Qt::LeftButton);
  // Field 32, the stagger, is what a new window has selected.
  QCOMPARE(W().Core().CurrentField(), 32);  // a press alone selects nothing
  QTest::mouseRelease(&box, Qt::LeftButton);
  QCOMPARE(W().Core().CurrentField(), 4);
  QCOMPARE(W().Input().text(), QString("80"));

  // Pressed on one box and released off it: no click.
  QTest::mousePress(&W().Field(8), Qt::LeftButton);
  // The point is relative to the box's top left corner, so it lies outside, while the release
  // still goes to the box that was pressed.
  QTest::mouseRelease(&W().Field(8), Qt::LeftButton, {}, QPoint(-20, -20));
  QCOMPARE(W().Core().CurrentField(), 4);
}

void EverydayEditingTest::rightClickOpensTheMenuWithoutSelecting() {
  // Changes field 23 so that there is something to revert, then moves to field 4 so that a
  // selection made by the right click would show.
  Click(23);
  TypeIntoInput("999");
  Click(4);
  QTest::mouseClick(&W().Field(23), Qt::RightButton);
  // The simulated right click sends just a press and a release; the context menu event normally
  // comes from the platform, so it is sent by hand.
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(3, 3), W().Field(23).mapToGlobal(QPoint(3, 3)));
  QApplication::sendEvent(&W().Field(23), &menuEvent);
  QCOMPARE(W().Core().CurrentField(), 4);

  QMenu* menu = W().FieldMenu(23);
  QTRY_VERIFY(menu->isVisible());
  QCOMPARE(menu->actions().size(), 1);
  QAction* revert = menu->actions().first();
  QCOMPARE(revert->text(), QString("Revert to Opened Value"));
  QVERIFY(revert->isEnabled());
  // Closes the popup before triggering, so that it does not stay open over the steps that follow;
  // the action works without it.
  menu->hide();
  revert->trigger();
  QCOMPARE(W().Field(23).text(), QString("350"));
  // Reverting selects the box, unlike opening its menu.
  QCOMPARE(W().Core().CurrentField(), 23);
  QCOMPARE(W().Input().text(), QString("350"));
  // 350 is 1 * 256 + 94, or 01 5E in hex, shown as four bytes with the highest first.
  QCOMPARE(W().HexView().text(), QString(" 00 00 01 5E"));
  QVERIFY(!W().FieldMenu(23)->actions().first()->isEnabled());  // no longer marked
}

void EverydayEditingTest::undoAndRedoShortcutsWorkInTheEditBox() {
  Click(12);
  TypeIntoInput("1800");
  QCOMPARE(W().Field(12).text(), QString("1800"));
  QCOMPARE(QApplication::focusWidget(), &W().Input());

  // One undo takes back all four typed digits, and the box and the edit line return to 1750
  // together. The redo count shows that the step was the session's, not the line edit's own text
  // undo.
  QTest::keyClick(&W().Input(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(W().Field(12).text(), QString("1750"));
  QCOMPARE(W().Input().text(), QString("1750"));
  QCOMPARE(W().Session().RedoCount(), std::size_t{1});
  QTest::keyClick(&W().Input(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(W().Field(12).text(), QString("1800"));
  QTest::keyClick(&W().Input(), Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second redo shortcut beside Ctrl+Y; the undo just before gives it a step to
  // redo.
  QTest::keyClick(&W().Input(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(W().Field(12).text(), QString("1800"));
  QCOMPARE(W().Input().text(), QString("1800"));
}

void EverydayEditingTest::undoShortcutInTheCommentsBoxTakesTheWindowsStep() {
  W().Memo().setFocus();
  QTest::keyClicks(&W().Memo(), "xy");
  QVERIFY(W().Session().MemoChanged());
  QVERIFY(W().MemoMarks().Opened());
  QTest::keyClick(&W().Memo(), Qt::Key_Z, Qt::ControlModifier);
  // The state keeps the comment with CR LF line ends, while the text box holds plain LF, hence the
  // two spellings of one text.
  QCOMPARE(W().State().MemoText(), std::string("a\r\na\r\n"));
  QCOMPARE(W().Memo().toPlainText(), QString("a\na\n"));
  QVERIFY(!W().MemoMarks().Opened());
  // Both letters formed a single step: one Ctrl+Z leaves nothing more to undo.
  QCOMPARE(W().Session().UndoCount(), std::size_t{0});
}

void EverydayEditingTest::ctrlPageKeysSelectTheNeighbouringBoxes() {
  QTest::keyClick(&W().Input(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(W().Core().CurrentField(), 0);  // from the stagger round to the first box
  QCOMPARE(W().Input().text(), QString("50"));
  QTest::keyClick(&W().Input(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(W().Core().CurrentField(), 1);
  W().Memo().setFocus();
  QTest::keyClick(&W().Memo(), Qt::Key_PageUp, Qt::ControlModifier);
  // Sent to whatever has the focus, because the first Page Up may have moved it out of the
  // comments. The two steps go from field 1 to 0 and then round to 32.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(W().Core().CurrentField(), 32);
  QCOMPARE(QApplication::focusWidget(), &W().Input());
}

void EverydayEditingTest::markersLeaveTheBackColours() {
  Click(5);
  TypeIntoInput("-250");
  Click(23);
  TypeIntoInput("999");
  QVERIFY(W().Field(5).Marks().Opened());
  QVERIFY(W().Field(5).Marks().isVisible());
  // A changed value whose colour is white stays white; the change shows in the marker alone, while
  // field 23 is red for its value of 999.
  QCOMPARE(BackOf(W().Field(5)), kWhite);
  QVERIFY(W().Field(23).Marks().Opened());
  QCOMPARE(BackOf(W().Field(23)), kRed);
  QVERIFY(!W().Field(4).Marks().isVisible());
  // The change is the present value less the opened one: -250 - (-270) = +20. The real value here
  // is a hundredth of the stored one.
  QVERIFY(W().Field(5).toolTip().contains("Opened value: -270 (real -2.70)\nChanged by: +20 (real +0.20)"));
  QVERIFY(!W().Field(4).toolTip().contains("Opened value"));
}

void EverydayEditingTest::revertAllFromTheMenu() {
  QVERIFY(!W().Menus().revertAll->isEnabled());
  QVERIFY(!W().Menus().undo->isEnabled());
  Click(0);
  TypeIntoInput("45");
  Click(26);
  TypeIntoInput("2000");
  // Selects a third, unchanged box, so that the check below can tell that reverting both others
  // leaves the selection alone.
  Click(9);
  QVERIFY(W().Menus().revertAll->isEnabled());
  W().Menus().revertAll->trigger();
  QCOMPARE(W().Field(0).text(), QString("50"));
  QCOMPARE(W().Field(26).text(), QString("2200"));
  QCOMPARE(W().Core().CurrentField(), 9);
  QVERIFY(!W().Field(0).Marks().isVisible());
  QVERIFY(!W().Menus().revertAll->isEnabled());
  // A single undo brings both edits back, so reverting all is one step however many boxes it
  // touched.
  W().Menus().undo->trigger();
  QCOMPARE(W().Field(0).text(), QString("45"));
  QCOMPARE(W().Field(26).text(), QString("2000"));
}

void EverydayEditingTest::comparisonMarksAndDifferencesFollowEdits() {
  Click(5);
  TypeIntoInput("-250");
  W().Memo().setFocus();
  QTest::keyClicks(&W().Memo(), "z");
  // Saves a setup with the camber at -250 and a "z" in the comment, then undoes both edits. The
  // window then differs from that file in precisely those two places.
  const std::string other = Path("setups/otherst.stg");
  QDir().mkpath(folder_->filePath("setups"));
  dialog_.answers.push_back(other);
  W().Menus().save->trigger();
  W().Menus().undo->trigger();  // the comment
  W().Menus().undo->trigger();  // camber back to -270

  QVERIFY(!W().Menus().stopCompare->isEnabled());
  dialog_.answers.push_back(other);
  W().Menus().compare->trigger();
  QCOMPARE(dialog_.shown.back().title, std::string("Compare With"));
  QVERIFY(W().Menus().stopCompare->isEnabled());
  QVERIFY(W().Field(5).Marks().Compared());
  QVERIFY(!W().Field(4).Marks().Compared());
  QVERIFY(W().MemoMarks().Compared());
  QCOMPARE(BackOf(W().Field(5)), kWhite);
  // The difference runs from the window's value to the compared one: -250 - (-270) = +20. "Changed
  // by" counts the other way, from the opened value to the window's.
  QVERIFY(W().Field(5).toolTip().contains("Compared value: -250 (real -2.50)\nDifference: +20 (real +0.20)"));

  DifferencesWindow& differences = W().Differences();
  QVERIFY(differences.isVisible());
  QVERIFY(!differences.isModal());
  QCOMPARE(differences.windowTitle(), QString("Differences"));
  // The comment differs as well, but it is reported in its own label and not counted as a row.
  QCOMPARE(differences.ShownRows(), 1);
  // The cells are the name, the window's value, the compared value, the difference and the real
  // difference. The last stays empty for the LF Tire below.
  QCOMPARE(DifferenceRow(differences, "RF Camber"), QStringList({"RF Camber", "-270", "-250", "+20", "+0.20"}));
  QCOMPARE(differences.Comments().text(), QString("Comments differ"));

  // Every edit at once: a new difference, and one that goes away.
  Click(0);
  TypeIntoInput("45");
  QCOMPARE(differences.ShownRows(), 2);
  QCOMPARE(DifferenceRow(differences, "LF Tire"), QStringList({"LF Tire", "45", "50", "+5", ""}));
  Click(5);
  TypeIntoInput("-250");
  // The camber now equals the compared value and drops out, which leaves the tire.
  QCOMPARE(differences.ShownRows(), 1);
  QVERIFY(!W().Field(5).Marks().Compared());
  // Saving made the saved values the base for the opened marks, so going back to -250 clears this
  // one too.
  QVERIFY(!W().Field(5).Marks().Opened());  // -250 is also what was saved
  QVERIFY(W().Field(0).Marks().Opened());

  W().Menus().stopCompare->trigger();
  QVERIFY(!differences.isVisible());
  // The tire still holds 45 against the file's 50, so the mark went because the comparison ended,
  // not because the values agree.
  QVERIFY(!W().Field(0).Marks().Compared());
  QVERIFY(!W().Menus().stopCompare->isEnabled());
}

void EverydayEditingTest::closedDifferencesAreFilledAgainWhenShown() {
  // A setup with the RF camber at -250 beside the default one.
  Click(5);
  TypeIntoInput("-250");
  const std::string other = Path("other.stg");
  dialog_.answers.push_back(other);
  W().Menus().save->trigger();
  // Puts the camber back to -270, leaving it as the one difference from the file just saved.
  W().Menus().undo->trigger();
  dialog_.answers.push_back(other);
  W().Menus().compare->trigger();
  DifferencesWindow& differences = W().Differences();
  QVERIFY(differences.isVisible());
  QCOMPARE(differences.ShownRows(), 1);

  // Closed, the list is left alone while the boxes change; the marks follow.
  differences.close();
  QVERIFY(!differences.isVisible());
  Click(0);
  TypeIntoInput("45");
  QVERIFY(W().Field(0).Marks().Compared());
  // Two values differ by now, but the closed list still holds its old single row.
  QCOMPARE(differences.ShownRows(), 1);

  // Shown again, it lists what the boxes hold now.
  W().Menus().differences->trigger();
  QVERIFY(differences.isVisible());
  QCOMPARE(differences.ShownRows(), 2);
  QCOMPARE(DifferenceRow(differences, "LF Tire"), QStringList({"LF Tire", "45", "50", "+5", ""}));
  // Open, it follows every edit at once again.
  Click(5);
  TypeIntoInput("-250");
  // The camber matches the file again, so the count falls from two to one, without reopening the
  // window.
  QCOMPARE(differences.ShownRows(), 1);
}

void EverydayEditingTest::accessibleNamesAndDescriptions() {
  QCOMPARE(W().Field(0).accessibleName(), QString("LF Tire"));
  QCOMPARE(W().Field(32).accessibleName(), QString("Stagger"));
  QCOMPARE(W().Field(0).accessibleDescription(), QString("Value 50, white"));
  QCOMPARE(W().Field(6).accessibleDescription(), QString("Value 0, light grey"));
  Click(0);
  TypeIntoInput("65");
  // The colour is given as a word, and the opened value is added once the box differs from it.
  QCOMPARE(W().Field(0).accessibleDescription(), QString("Value 65, red; opened value 50"));
}

void EverydayEditingTest::everyControlHasAName_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  const struct {
    const char* row;
    const char* control;
    const char* name;
  } controls[] = {
      {"edit box", "txtInput", "Decimal value"},
      {"hex view", "txtView", "Hex value"},
      {"+", "cmdUp", "Step up"},
      {"-", "cmdDown", "Step down"},
      {"track box", "cmbTrack", "Track"},
      {"comments box", "txtMemo", "Comments"},
      {"a field box", "txtF(14)", "Cross Weight"},
  };
  for (const auto& c : controls) QTest::newRow(c.row) << QString(c.control) << QString(c.name);
}

void EverydayEditingTest::everyControlHasAName() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  auto* widget = W().findChild<QWidget*>(control);
  // The lookup goes by object name and gives null when nothing matches; stopping here keeps the
  // next line from using a null pointer.
  QVERIFY(widget);
  QCOMPARE(widget->accessibleName(), name);
}

// The captions over a group of several boxes label none of them alone.
void EverydayEditingTest::captionsNameTheBoxTheyLabel_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("buddy");
  const struct {
    const char* caption;
    const char* text;
    const char* buddy;  // empty for none
  } captions[] = {
      {"lblTire", "Tires", ""},
      {"lblCamber", "Camber", ""},
      {"lblShock", "Shocks", ""},
      {"lblWeight", "Weights", ""},
      {"Label5", "Cross", "txtF(14)"},
      {"lblGears", "Gears", ""},
      {"Label3", "Tire Compound", ""},
      {"lblLock", "Steering Lock", "txtF(25)"},
      {"lblSpoiler", "Spoilers", ""},
      {"Label6", "Stagger", "txtF(32)"},
      {"lblFuel", "Fuel", "txtF(26)"},
      {"Label4", "Unknown ???", ""},
      {"lblTurbo", "Turbo", "txtF(21)"},
      {"lblTrack", "Track", "cmbTrack"},
      {"lblComment", "Comments", "txtMemo"},
      {"Label2", "Decimal", "txtInput"},
      {"Label1", "Hex", "txtView"},
  };
  // Rows are named by the caption's text, so a failure report shows the label as the user sees it.
  for (const auto& c : captions) QTest::newRow(c.text) << QString(c.caption) << QString(c.text) << QString(c.buddy);
}

void EverydayEditingTest::captionsNameTheBoxTheyLabel() {
  QFETCH(QString, caption);
  QFETCH(QString, text);
  QFETCH(QString, buddy);
  const auto* label = W().findChild<QLabel*>(caption);
  QVERIFY(label);
  QCOMPARE(label->text(), text);
  // A label without a buddy yields a null string, which compares equal to the empty text in the
  // table; the null check also keeps objectName from being called on nothing.
  QCOMPARE(label->buddy() ? label->buddy()->objectName() : QString(), buddy);
}

GRIDVANE_QTEST(EverydayEditingTest)
#include "everyday_editing_test.moc"
