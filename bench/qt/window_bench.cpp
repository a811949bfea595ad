// The Qt window under the offscreen platform, timed with QBENCHMARK: one
// typed character from the key press to every widget updated, and one track
// change (a full validation and the widget updates), against the same key
// press on a bare QLineEdit. Closes with the table of ratios.
//
// Each benchmark alternates two key presses that undo each other (a digit,
// then Backspace), so every iteration is a real change. The "painted"
// variants also deliver the repaint the key press asked for.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "app/track_box.h"
#include "app/window_layout.h"
#include "bare_line_edit.h"
#include "key_press.h"
#include "qbench_results.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"

using namespace gridvane;
using gridvane::bench::Press;

namespace {

// Records the widgets of a window that are painted while it lives.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget& window) {
    window.installEventFilter(this);
    for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  }
  QList<QWidget*> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted.contains(watched)) painted.append(static_cast<QWidget*>(watched));
    return false;
  }
};

// The painted widgets that an update of `changed` alone does not explain:
// a widget is explained when it is one of them, inside one, holds one, or
// overlaps one on the window (Qt repaints what lies under a changed area).
QStringList UnexplainedPaints(const QList<QWidget*>& painted, const QList<QWidget*>& changed) {
  auto onWindow = [](const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
  QStringList unexplained;
  for (QWidget* p : painted) {
    bool explained = false;
    for (QWidget* c : changed) {
      explained = explained || p == c || c->isAncestorOf(p) || p->isAncestorOf(c) || onWindow(p).intersects(onWindow(c));
    }
    if (!explained) unexplained.append(p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName());
  }
  return unexplained;
}

// Presses `key` with everything earlier already painted, and checks that
// only `changed` (and what their repaint explains) is painted again.
void PressRepaintingOnly(QWidget& window, QWidget* target, Qt::Key key, const QList<QWidget*>& changed) {
  QCoreApplication::sendPostedEvents();
  PaintRecorder recorder(window);
  Press(target, key, true);
  const QStringList unexplained = UnexplainedPaints(recorder.painted, changed);
  QVERIFY2(unexplained.isEmpty(), qPrintable(QStringLiteral("repainted without a change: ") + unexplained.join(u' ')));
  for (QWidget* c : changed) QVERIFY2(recorder.painted.contains(c), qPrintable(c->objectName() + " not repainted"));
}

}  // namespace

class WindowBench : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void bareLineEdit_data();
  void bareLineEdit();
  void keystroke_data();
  void keystroke();
  void keystrokeComparing_data();
  void keystrokeComparing();
  void trackTyped_data();
  void trackTyped();
  void trackPicked_data();
  void trackPicked();

 private:
  SetupWindow& W() { return *window_; }
  void MakeWindow();

  QtToolkit toolkit_;
  // No dialog is opened while typing; a cancel, should one be. A path
  // queued beforehand answers one dialog (to save and compare a setup).
  testing::FakeDialog dialog_;
  SystemFileSystem files_;
  std::unique_ptr<SetupWindow> window_;
};


void WindowBench::cleanup() { window_.reset(); }

void WindowBench::MakeWindow() {
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QCoreApplication::sendPostedEvents();
}

static void AddPaintedColumn() {
  QTest::addColumn<bool>("painted");
}

void WindowBench::bareLineEdit_data() {
  AddPaintedColumn();
  QTest::newRow("to widgets updated") << false;
  QTest::newRow("painted") << true;
}

void WindowBench::bareLineEdit() {
  QFETCH(bool, painted);
  bench::TypeIntoBareLineEdit(painted);
}

void WindowBench::keystroke_data() {
  AddPaintedColumn();
  QTest::addColumn<int>("field");
  QTest::addColumn<bool>("recoloured");
  // The stagger, selected at start-up: "10005" no longer matches the
  // track's reference, so its box changes colour with every key.
  QTest::newRow("stagger, recoloured") << false << 32 << true;
  QTest::newRow("stagger, recoloured, painted") << true << 32 << true;
  // Cross weight "10", the caret before the 0: "150" is still in range.
  QTest::newRow("cross weight, same colour") << false << 14 << false;
  QTest::newRow("cross weight, same colour, painted") << true << 14 << false;
}

void WindowBench::keystroke() {
  QFETCH(bool, painted);
  QFETCH(int, field);
  QFETCH(bool, recoloured);
  MakeWindow();
  if (field != 32) {
    QTest::mouseClick(&W().Field(field), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();  // the queued Left-arrow press
  }
  QLineEdit& input = W().Input();
  QVERIFY(input.hasFocus());
  const QString before = input.text();
  const Colour colourBefore = W().State().FieldColour(field);

  // One pair outside the loop checks that the keys do what is measured.
  Press(&input, Qt::Key_5, painted);
  QVERIFY(input.text() != before);
  QCOMPARE(W().Field(field).text(), input.text());
  QCOMPARE(W().State().FieldColour(field) != colourBefore, recoloured);
  // Only the edit box, the field box and the hex view change on the screen.
  PressRepaintingOnly(W(), &input, Qt::Key_Backspace, {&input, &W().Field(field), &W().HexView()});
  QCOMPARE(input.text(), before);

  bool typed = false;
  QBENCHMARK {
    typed = !typed;
    Press(&input, typed ? Qt::Key_5 : Qt::Key_Backspace, painted);
  }
  QCOMPARE(W().Field(field).text(), W().Input().text());
  QCOMPARE(input.text() == before, !typed);
}

void WindowBench::keystrokeComparing_data() {
  AddPaintedColumn();
  QTest::newRow("to widgets updated") << false;
  QTest::newRow("painted") << true;
}

void WindowBench::keystrokeComparing() {
  // The stagger typed while compared with the setup as it started, the
  // "Differences" window open: every key sets or clears both of its
  // markers, its tooltip and its row of differences.
  QFETCH(bool, painted);
  MakeWindow();
  QTemporaryDir folder;
  QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("setups"))));
  const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("setups/compare.stg"))).toStdString();
  dialog_.answers.push_back(path);
  W().Menus().save->trigger();
  dialog_.answers.push_back(path);
  W().Menus().compare->trigger();
  QVERIFY(W().Session().Compared().has_value());
  QVERIFY(W().Differences().isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&W().Differences()));
  W().activateWindow();
  W().Input().setFocus();
  QCoreApplication::sendPostedEvents();
  QLineEdit& input = W().Input();
  const QString before = input.text();

  Press(&input, Qt::Key_5, painted);
  QVERIFY(W().Session().FieldDiffers(32));
  QCOMPARE(W().Differences().ShownRows(), 1);
  Press(&input, Qt::Key_Backspace, painted);
  QCOMPARE(W().Differences().ShownRows(), 0);

  bool typed = false;
  QBENCHMARK {
    typed = !typed;
    Press(&input, typed ? Qt::Key_5 : Qt::Key_Backspace, painted);
  }
  QCOMPARE(input.text() == before, !typed);
}

void WindowBench::trackTyped_data() {
  AddPaintedColumn();
  QTest::newRow("to widgets updated") << false;
  QTest::newRow("painted") << true;
}

void WindowBench::trackTyped() {
  // "Atlanta" -> "Atlant" -> "Atlanta": each a full validation, with the
  // front spoiler and the stagger changing colour.
  QFETCH(bool, painted);
  MakeWindow();
  QLineEdit* text = W().Track().lineEdit();
  text->setFocus();
  text->setCursorPosition(static_cast<int>(text->text().size()));
  const long validations = W().Core().ValidationCount();
  Press(text, Qt::Key_Backspace, painted);
  QCOMPARE(W().State().TrackText(), std::string("Atlant"));
  QVERIFY(W().Core().ValidationCount() - validations >= kFieldCount);
  // Only the track box and the two boxes judged against the track change
  // on the screen, though every field was validated.
  PressRepaintingOnly(W(), text, Qt::Key_A, {&W().Track(), &W().Field(23), &W().Field(32)});
  QCOMPARE(W().State().TrackText(), std::string("Atlanta"));

  bool shortened = false;
  QBENCHMARK {
    shortened = !shortened;
    Press(text, shortened ? Qt::Key_Backspace : Qt::Key_A, painted);
  }
  QCOMPARE(W().State().TrackText(), std::string(shortened ? "Atlant" : "Atlanta"));
}

void WindowBench::trackPicked_data() {
  AddPaintedColumn();
  QTest::newRow("to widgets updated") << false;
  QTest::newRow("painted") << true;
}

void WindowBench::trackPicked() {
  // Down and Up in the closed track box pick Bristol and Atlanta in turn.
  QFETCH(bool, painted);
  MakeWindow();
  TrackBox& track = W().Track();
  track.setFocus();
  const long validations = W().Core().ValidationCount();
  Press(&track, Qt::Key_Down, painted);
  QCOMPARE(W().State().TrackText(), std::string("Bristol"));
  QVERIFY(W().Core().ValidationCount() - validations >= kFieldCount);
  PressRepaintingOnly(W(), &track, Qt::Key_Up, {&W().Track(), &W().Field(23), &W().Field(32)});
  QCOMPARE(W().State().TrackText(), std::string("Atlanta"));

  bool down = false;
  QBENCHMARK {
    down = !down;
    Press(&track, down ? Qt::Key_Down : Qt::Key_Up, painted);
  }
  QCOMPARE(W().State().TrackText(), std::string(down ? "Bristol" : "Atlanta"));
}

namespace {

constexpr bench::QBenchRatio kRatios[] = {
    {"keystroke, stagger recoloured", "keystroke:stagger, recoloured", "bareLineEdit:to widgets updated", 3},
    {"keystroke, cross weight", "keystroke:cross weight, same colour", "bareLineEdit:to widgets updated", 3},
    {"keystroke, comparing", "keystrokeComparing:to widgets updated", "bareLineEdit:to widgets updated", 3},
    {"track typed", "trackTyped:to widgets updated", "bareLineEdit:to widgets updated", 20},
    {"track picked", "trackPicked:to widgets updated", "bareLineEdit:to widgets updated", 20},
    {"keystroke, stagger recoloured, painted", "keystroke:stagger, recoloured, painted", "bareLineEdit:painted", 3},
    {"keystroke, cross weight, painted", "keystroke:cross weight, same colour, painted", "bareLineEdit:painted", 3},
    {"keystroke, comparing, painted", "keystrokeComparing:painted", "bareLineEdit:painted", 3},
    {"track typed, painted", "trackTyped:painted", "bareLineEdit:painted", 20},
    {"track picked, painted", "trackPicked:painted", "bareLineEdit:painted", 20},
};

}  // namespace

int main(int argc, char* argv[]) {
  // The window is measured without a display server unless one is asked for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyLook();

  WindowBench bench;
  const bench::QBenchRun run = bench::ExecBench(bench);
  if (!run.child) {
    bench::PrintRatios("Ratios against the same key press on a bare QLineEdit:", run.results, kRatios, "key press");
  }
  return run.status;
}

#include "window_bench.moc"
