// The window's text rules that need no window: where the caret goes after
// the edit box was rewritten, how the comments box's line ends look in Qt,
// and the dialog's filters in Qt's form.

#include <QTest>

#include "app/input_caret.h"
#include "app/memo_text.h"
#include "app/qt_file_dialog.h"
#include "editor/file_messages.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;

class TextRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void caretAfterEdit_data();
  void caretAfterEdit();
  void memoForDisplay_data();
  void memoForDisplay();
  void memoFromDisplay_data();
  void memoFromDisplay();
  void memoRoundTripKeepsCrLfLines();
  void nameFilters();
};

// The caret is an index into the typed text and the expected one an index into the shown text.
// Where the shown text is the typed one with characters dropped, the caret moves back by the
// number dropped before it: "1a2b3" with the caret at 5 loses two letters, which gives 3.
void TextRulesTest::caretAfterEdit_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("expected");

  QTest::newRow("letter typed at the end") << "50x" << 3 << "50" << 2;
  QTest::newRow("letter typed in the middle") << "5x0" << 2 << "50" << 1;
  QTest::newRow("letter typed first") << "x50" << 1 << "50" << 0;
  QTest::newRow("minus kept in first place") << "-50" << 1 << "-50" << 1;
  QTest::newRow("minus typed after a digit") << "5-0" << 2 << "50" << 1;
  QTest::newRow("pasted mix, caret after it") << "1a2b3" << 5 << "123" << 3;
  QTest::newRow("emptied box became 0") << "" << 0 << "0" << 1;
  QTest::newRow("only dropped characters") << "abc" << 3 << "0" << 1;
  // The shown text is a replacement here, not the typed text with characters removed, so the caret
  // goes to its end: 1 for "0", and 10 for the ten digits in the next row.
  QTest::newRow("corrected at the storage limit") << "65536" << 5 << "0" << 1;
  QTest::newRow("correction to a longer text") << "-2147483649" << 11 << "2147483647" << 10;
}

void TextRulesTest::caretAfterEdit() {
  QFETCH(QString, typed);
  QFETCH(int, caret);
  QFETCH(QString, shown);
  QFETCH(int, expected);
  QCOMPARE(CaretAfterEdit(typed, caret, shown), expected);
}

void TextRulesTest::memoForDisplay_data() {
  QTest::addColumn<QByteArray>("memo");
  QTest::addColumn<QString>("shown");

  QTest::newRow("designed text") << QByteArray("a\r\na\r\n") << "a\na\n";
  QTest::newRow("empty") << QByteArray("") << "";
  // The carriage return makes the line break and line feeds add nothing, so both of them vanish
  // and one break remains. The same rule explains the two rows that follow.
  QTest::newRow("stored CR LF read back as CR LF LF") << QByteArray("x\r\n\ny") << "x\ny";
  QTest::newRow("lone line feed is no line end") << QByteArray("x\ny") << "xy";
  QTest::newRow("lone carriage return ends a line") << QByteArray("x\ry") << "x\ny";
  // The memo is UTF-8: the bytes C3 A9 are one letter and C2 A0 one no-break space, so each pair
  // must become a single character.
  QTest::newRow("Latin-1 letters as UTF-8") << QByteArray("caf\xc3\xa9\r\n\xc2\xa0") << QString::fromUtf8("café\n\u00a0");
}

void TextRulesTest::memoForDisplay() {
  QFETCH(QByteArray, memo);
  QFETCH(QString, shown);
  QCOMPARE(MemoForDisplay(memo.toStdString()), shown);
}

void TextRulesTest::memoFromDisplay_data() {
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QByteArray>("memo");

  QTest::newRow("newlines") << "a\nb\n" << QByteArray("a\r\nb\r\n");
  QTest::newRow("paragraph separator of the raw text") << QString::fromUtf8("a\u2029b") << QByteArray("a\r\nb");
  QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << QByteArray("a\r\nb");
  // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
  QTest::newRow("no-break space kept") << QString::fromUtf8("a\u00a0b") << QByteArray("a\xc2\xa0" "b");
  QTest::newRow("empty") << "" << QByteArray("");
}

void TextRulesTest::memoFromDisplay() {
  QFETCH(QString, shown);
  QFETCH(QByteArray, memo);
  QCOMPARE(QByteArray::fromStdString(MemoFromDisplay(shown)), memo);
}

// Holds only for memos whose line ends are all CR LF; a lone line feed is lost on display and
// cannot come back. The sample includes an empty line and a last line without an end, so neither
// may be added or dropped.
void TextRulesTest::memoRoundTripKeepsCrLfLines() {
  const std::string memo = "first line\r\nsecond\r\n\r\nlast";
  QCOMPARE(MemoFromDisplay(MemoForDisplay(memo)), memo);
}

// The filter text alternates descriptions and patterns, separated by bars. Several patterns are
// split by semicolons there and by spaces in Qt's form, and a last description with no pattern
// after it, such as "Odd", yields no entry.
void TextRulesTest::nameFilters() {
  // Qt's "*.*" would hide files whose names have no dot; "All Files" are all.
  QCOMPARE(QtFileDialog::NameFilters(kSetupFilter),
           QStringList({"STG Files (*.stg)", "All Files (*)", "St1 Files (*.st1)"}));
  // A description without its patterns gets them in Qt's form.
  QCOMPARE(QtFileDialog::NameFilters("Setups|*.stg;*.st1|Odd"), QStringList({"Setups (*.stg *.st1)"}));
  QCOMPARE(QtFileDialog::NameFilters("Everything (*.*)|*.*"), QStringList({"Everything (*)"}));
  // Empty text must give an empty list, not a list holding one empty filter.
  QCOMPARE(QtFileDialog::NameFilters(""), QStringList());
}

GRIDVANE_QTEST(TextRulesTest)
#include "text_rules_test.moc"
