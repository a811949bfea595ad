// Setup codes in the window: Edit > Paste Setup (and Ctrl+V outside the text
// boxes, and a dropped text) puts every generated setup into the boxes, and
// Save as writes it back byte for byte with its new name field; Edit > Copy
// Setup Code and Copy Setup Link copy it again. A paste is one step to undo,
// marks what changed and writes nothing; a refused code or a text without
// one shows one message and changes nothing; the edit box and the comments
// box keep their own Ctrl+V; a gridvane: link on the command line opens its
// setup unsaved.

#include <QApplication>
#include <QFile>
#include <QUrl>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_text.h"
#include "history_desk.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "sharing/setup_code.h"
#include "support/code_setups.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// The bytes a save to `path` writes for the setup `bytes` holds.
std::string SavedAs(std::string bytes, const std::string& path) {
  bytes.replace(kNameOffset, kNameLength, SaveNameField(path).value());
  return bytes;
}

void Trigger(SetupWindow& window, const char* item) {
  auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
  QVERIFY2(action, item);
  action->trigger();
}

}  // namespace

class SetupCodeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void everySetupPastedAndSavedComesBackByteForByte();
  void aPasteIsOneStepToUndoMarksWhatChangedAndWritesNothing();
  void aRefusedPasteShowsOneMessageAndChangesNothing();
  void ctrlVPastesASetupOutsideTheTextBoxesOnly();
  void aDroppedTextHoldingACodeIsPasted();
  void aLinkOnTheCommandLineOpensItsSetupUnsaved();
  void copySetupLinkCopiesTheSchemeAndTheCode();
  void theDesktopEntryStartsTheWindowWithALinkOrAFile();
};

void SetupCodeWindowTest::everySetupPastedAndSavedComesBackByteForByte() {
  HistoryDesk desk;
  int count = 0;
  for (const CodeSetup& setup : CodeSetups()) {
    if (!CommentsBoxKeeps(setup)) continue;
    QGuiApplication::clipboard()->setText(QtText("Setup code: " + SetupCode(setup.bytes) + "\n"));
    Trigger(desk.window, "mnuPasteSetup");
    QVERIFY2(desk.toolkit.messages.empty(), setup.what.c_str());
    const std::string path = desk.Path(QStringLiteral("SAVED%1.STG").arg(count++));
    desk.Save(path);
    QVERIFY2(desk.toolkit.messages.empty(), setup.what.c_str());
    const std::string expected = SavedAs(setup.bytes, path);
    QVERIFY2(ReadBytes(PathFromUtf8(path)) == expected, setup.what.c_str());
    Trigger(desk.window, "mnuCopySetupCode");
    QCOMPARE(QGuiApplication::clipboard()->text(), QtText(SetupCode(expected)));
  }
  QVERIFY(count > 0);
}

void SetupCodeWindowTest::aPasteIsOneStepToUndoMarksWhatChangedAndWritesNothing() {
  HistoryDesk desk;
  const std::string setup = desk.WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 45}}), "soft");
  desk.Open(setup);
  const std::string onDisk = ReadBytes(PathFromUtf8(setup));
  // The opened setup with LF Tire 55 and another comment.
  std::string shared = EncodeSetup(Values({{0, 55}}), "from a friend", "").value();
  QGuiApplication::clipboard()->setText(QtText("Try: " + SetupCode(shared)));
  Trigger(desk.window, "mnuPasteSetup");
  QVERIFY(desk.toolkit.messages.empty());
  QCOMPARE(desk.window.State().FieldText(0), std::string("55"));
  QCOMPARE(desk.window.State().MemoText(), std::string("from a friend"));
  QCOMPARE(desk.window.Session().UndoCount(), std::size_t{1});
  QVERIFY(desk.window.Session().FieldChanged(0));
  QVERIFY(!desk.window.Session().FieldChanged(1));
  QVERIFY(desk.window.Session().MemoChanged());
  QCOMPARE(ReadBytes(PathFromUtf8(setup)), onDisk);
  QCOMPARE(desk.window.Session().SetupPath(), setup);  // still the opened file's, unsaved
  desk.window.Menus().undo->trigger();
  QCOMPARE(desk.window.State().FieldText(0), std::string("45"));
  QCOMPARE(desk.window.State().MemoText(), std::string("soft"));
  QVERIFY(!desk.window.Session().AnyChanged());
}

void SetupCodeWindowTest::aRefusedPasteShowsOneMessageAndChangesNothing() {
  HistoryDesk desk;
  std::string code = SetupCode(EncodeSetup(Values({{0, 55}}), "x", "").value());
  code[12] = code[12] == '7' ? '8' : '7';
  const std::pair<std::string, std::string> cases[] = {
      {"Setup code: " + code,
       "The text holds a setup code that is damaged: a character in it was changed, added or lost."},
      {"just words", "The text holds no setup code (a word that begins with GV1)."},
  };
  for (const auto& [text, message] : cases) {
    const std::string before = desk.window.State().FieldText(0);
    QGuiApplication::clipboard()->setText(QtText(text));
    Trigger(desk.window, "mnuPasteSetup");
    QCOMPARE(desk.toolkit.messages.size(), std::size_t{1});
    QCOMPARE(desk.toolkit.messages[0].text, message);
    QCOMPARE(desk.toolkit.messages[0].title, std::string("Paste Setup"));
    desk.toolkit.messages.clear();
    QCOMPARE(desk.window.State().FieldText(0), before);
    QCOMPARE(desk.window.Session().UndoCount(), std::size_t{0});
  }
}

void SetupCodeWindowTest::ctrlVPastesASetupOutsideTheTextBoxesOnly() {
  HistoryDesk desk;
  desk.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
  const std::string code = SetupCode(EncodeSetup(Values({{0, 55}}), "pasted", "").value());
  QGuiApplication::clipboard()->setText(QtText(code));
  const std::string before = desk.window.State().FieldText(0);

  // In the comments box and the edit box, Ctrl+V pastes the text.
  desk.window.Memo().setFocus();
  desk.window.Memo().selectAll();
  QTest::keyClick(&desk.window.Memo(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(desk.window.Memo().toPlainText(), QtText(code));
  QCOMPARE(desk.window.State().FieldText(0), before);
  QTest::mouseClick(&desk.window.Field(3), Qt::LeftButton);
  desk.window.Input().setFocus();
  desk.window.Input().selectAll();
  QTest::keyClick(&desk.window.Input(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(desk.window.State().FieldText(0), before);

  // On a field box it is Paste Setup.
  desk.window.Field(7).setFocus();
  QTest::keyClick(&desk.window.Field(7), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(desk.window.State().FieldText(0), std::string("55"));
  QCOMPARE(desk.window.State().MemoText(), std::string("pasted"));
  QVERIFY(desk.toolkit.messages.empty());
}

void SetupCodeWindowTest::aDroppedTextHoldingACodeIsPasted() {
  HistoryDesk desk;
  const std::string code = SetupCode(EncodeSetup(Values({{0, 55}}), "dropped", "").value());
  QMimeData data;
  data.setText(QtText("from the chat: " + code));
  const QPoint middle = desk.window.rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&desk.window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(middle), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&desk.window, &drop);
  QVERIFY(drop.isAccepted());
  QCOMPARE(drop.dropAction(), Qt::CopyAction);
  QTRY_COMPARE(desk.window.State().FieldText(0), std::string("55"));
  QCOMPARE(desk.window.State().MemoText(), std::string("dropped"));
  QCOMPARE(desk.window.Session().UndoCount(), std::size_t{1});
}

void SetupCodeWindowTest::aLinkOnTheCommandLineOpensItsSetupUnsaved() {
  const std::string bytes = EncodeSetup(Values({{0, 55}, {12, 1800}}), "linked", "").value();
  {
    HistoryDesk desk;
    desk.window.OpenFromCommandLine({QStringLiteral("gridvane"), QtText("gridvane:" + SetupCode(bytes))});
    QVERIFY(desk.toolkit.messages.empty());
    QCOMPARE(desk.window.State().FieldText(12), std::string("1800"));
    QCOMPARE(desk.window.State().MemoText(), std::string("linked"));
    QVERIFY(desk.window.Session().FieldChanged(12));
    QCOMPARE(desk.window.Session().UndoCount(), std::size_t{1});
    QVERIFY(desk.window.Session().SetupPath().empty());  // unsaved, no file
    QCOMPARE(QDir(desk.folder.path()).entryList(QDir::Files).size(), 0);
  }
  const std::pair<std::string, std::string> refused[] = {
      {"gridvane:" + SetupCode(bytes).substr(0, 20), "The link holds a setup code that is cut short: 20 of its " +
                                                        std::to_string(SetupCode(bytes).size()) + " characters."},
      {"GRIDVANE:" + std::string(60000, 'A'), "The link holds a setup code longer than any setup's (at most " +
                                                  std::to_string(MostSetupCodeCharacters()) + " characters)."},
  };
  for (const auto& [link, message] : refused) {
    HistoryDesk desk;
    desk.window.OpenFromCommandLine({QStringLiteral("gridvane"), QtText(link)});
    QCOMPARE(desk.toolkit.messages.size(), std::size_t{1});
    QCOMPARE(desk.toolkit.messages[0].text, message);
    QCOMPARE(desk.toolkit.messages[0].title, std::string("Open Link"));
    QCOMPARE(desk.window.Session().UndoCount(), std::size_t{0});
  }
}

void SetupCodeWindowTest::copySetupLinkCopiesTheSchemeAndTheCode() {
  HistoryDesk desk;
  Trigger(desk.window, "mnuCopySetupLink");
  const QString link = QGuiApplication::clipboard()->text();
  QVERIFY(link.startsWith(QStringLiteral("gridvane:GV1")));
  Trigger(desk.window, "mnuCopySetupCode");
  QCOMPARE(link, QStringLiteral("gridvane:") + QGuiApplication::clipboard()->text());
}

// The entry's Exec line with %u as a browser or a file manager expands it.
QStringList ExecLine(const QString& url) {
  QFile entry(QStringLiteral(GRIDVANE_DESKTOP_ENTRY));
  if (!entry.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(entry.readAll());
  const qsizetype start = text.indexOf(QStringLiteral("\nExec=")) + 6;
  QStringList words = text.mid(start, text.indexOf(QLatin1Char('\n'), start) - start).split(QLatin1Char(' '));
  for (QString& word : words) word.replace(QStringLiteral("%u"), url);
  return words;
}

void SetupCodeWindowTest::theDesktopEntryStartsTheWindowWithALinkOrAFile() {
  QFile entry(QStringLiteral(GRIDVANE_DESKTOP_ENTRY));
  QVERIFY(entry.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(entry.readAll());
  QVERIFY(text.contains(QStringLiteral("\nMimeType=application/x-gridvane-setup;x-scheme-handler/gridvane;\n")));
  {
    HistoryDesk desk;
    const std::string bytes = EncodeSetup(Values({{0, 55}}), "linked", "").value();
    const QStringList line = ExecLine(QtText("gridvane:" + SetupCode(bytes)));
    QCOMPARE(line.first(), QStringLiteral("gridvane"));
    desk.window.OpenFromCommandLine(line);
    QVERIFY(desk.toolkit.messages.empty());
    QCOMPARE(desk.window.State().FieldText(0), std::string("55"));
  }
  // A file manager may give a setup as a file: URL.
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("BRISTOL/race.stg"), Values({{0, 45}}), "soft");
  desk.window.OpenFromCommandLine(ExecLine(QUrl::fromLocalFile(QtPath(path)).toString()));
  QVERIFY(desk.toolkit.messages.empty());
  QCOMPARE(desk.window.State().FieldText(0), std::string("45"));
  QCOMPARE(desk.window.Session().SetupPath(), path);
}

GRIDVANE_QTEST(SetupCodeWindowTest)
#include "setup_code_window_test.moc"
