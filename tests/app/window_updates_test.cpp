// The window writes to a widget only when what it shows has changed: a
// full validation runs every field through the work panel, yet a track
// change must leave untouched every widget whose content stays the same
// (its selection and caret included) and recolour only the boxes whose
// colour changed.

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/field_box.h"
#include "app/look.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "app/track_box.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/qt/event_counter.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

class WindowUpdatesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyLook(); }
  void init();
  void cleanup() { window_.reset(); }

  void trackChangeRewritesOnlyWhatChanged_data();
  void trackChangeRewritesOnlyWhatChanged();

 private:
  QtToolkit toolkit_;
  FakeDialog dialog_;
  SystemFileSystem files_;
  std::unique_ptr<SetupWindow> window_;
};

void WindowUpdatesTest::init() {
  window_ = std::make_unique<SetupWindow>(toolkit_, dialog_, files_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowUpdatesTest::trackChangeRewritesOnlyWhatChanged_data() {
  QTest::addColumn<bool>("picked");
  QTest::newRow("typed") << false;
  QTest::newRow("picked from the list") << true;
}

void WindowUpdatesTest::trackChangeRewritesOnlyWhatChanged() {
  QFETCH(bool, picked);
  SetupWindow& w = *window_;
  // After start-up the work panel shows the stagger; a track change
  // validates every field and leaves the stagger selected again, so the
  // edit box, the hex view and the part label end as they were.
  QCOMPARE(w.Core().CurrentField(), std::int16_t{32});
  const QString input = w.Input().text();
  const QString view = w.HexView().text();
  w.Input().setCursorPosition(1);
  w.HexView().selectAll();
  EventCounter recolours{QEvent::PaletteChange};
  for (int i = 0; i < kFieldCount; ++i) {
    w.Field(i).setCursorPosition(1);
    w.Field(i).installEventFilter(&recolours);
  }

  const long validations = w.Core().ValidationCount();
  TrackBox& track = w.Track();
  if (picked) {
    track.setFocus();
    QTest::keyClick(&track, Qt::Key_Down);  // Bristol
    QCOMPARE(w.State().TrackText(), std::string("Bristol"));
  } else {
    QLineEdit* text = track.lineEdit();
    text->setFocus();
    text->setCursorPosition(static_cast<int>(text->text().size()));
    QTest::keyClick(text, Qt::Key_Backspace);  // "Atlant" names no track
    QCOMPARE(w.State().TrackText(), std::string("Atlant"));
  }
  QVERIFY(w.Core().ValidationCount() - validations >= kFieldCount);

  QCOMPARE(w.Input().text(), input);
  QCOMPARE(w.Input().cursorPosition(), 1);
  QCOMPARE(w.HexView().text(), view);
  QVERIFY(w.HexView().hasSelectedText());
  // The front spoiler and the stagger are judged against the track; no
  // other box changes.
  for (int i = 0; i < kFieldCount; ++i) {
    const bool judgedByTrack = i == 23 || i == 32;
    QCOMPARE(recolours.count.value(&w.Field(i)), judgedByTrack ? 1 : 0);
    QCOMPARE(w.Field(i).cursorPosition(), 1);
  }
}

GRIDVANE_QTEST(WindowUpdatesTest)
#include "window_updates_test.moc"
