// Every text a window shows comes from the catalogues: run in the test
// language, whose every translation is its English source in brackets,
// each window (main, Garage, History, Differences, side by side) shows no
// caption, menu item, header, tooltip or accessible name without them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/garage_window.h"
#include "app/history_window.h"
#include "app/look.h"
#include "app/setup_window.h"
#include "app/side_by_side_window.h"
#include "common/notice.h"
#include "common/number_text.h"
#include "garage/side_by_side.h"
#include "history_desk.h"
#include "language/catalogues.h"
#include "language/languages.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// Texts that are no words to translate: numbers, signs, the program's name,
// the languages' own names in the Language menu.
bool NeedsNoTranslation(const QString& text) {
  if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) return true;
  if (text == QLatin1String(kApplicationTitle)) return true;
  static const QStringList names = {"English", "Português (Brasil)", "Deutsch", "Español", "Français", "Italiano"};
  return names.contains(text);
}

void Check(QStringList& unmarked, const QString& where, const QString& text) {
  if (text.isEmpty() || NeedsNoTranslation(text) || text.startsWith(u'[')) return;
  unmarked << where + QStringLiteral(": ") + text;
}

void CheckActions(QStringList& unmarked, const QString& where, const QList<QAction*>& actions) {
  for (const QAction* action : actions) {
    if (action->isSeparator()) continue;
    Check(unmarked, where + QStringLiteral(" menu item"), action->text());
    if (action->menu()) CheckActions(unmarked, where, action->menu()->actions());
  }
}

void CheckHeaders(QStringList& unmarked, const QString& where, const QAbstractItemModel& model) {
  for (int column = 0; column < model.columnCount(); ++column) {
    Check(unmarked, where + QStringLiteral(" column"), model.headerData(column, Qt::Horizontal).toString());
  }
}

// Every text of `window` and its children that a person or a screen reader
// meets, with no mark of the test language; `data` are texts that are the
// user's, not the program's (a setup's path or name).
QStringList Unmarked(QWidget& window, const QStringList& data = {}) {
  QStringList unmarked;
  const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                     : window.objectName();
  Check(unmarked, name + QStringLiteral(" title"), window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    const QString where = name + QStringLiteral("/") + widget->objectName();
    Check(unmarked, where + QStringLiteral(" tooltip"), widget->toolTip());
    Check(unmarked, where + QStringLiteral(" accessible name"), widget->accessibleName());
    Check(unmarked, where + QStringLiteral(" accessible description"), widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) Check(unmarked, where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(unmarked, where, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) Check(unmarked, where, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) Check(unmarked, where, edit->placeholderText());
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
      CheckHeaders(unmarked, where, *view->model());
    }
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) CheckActions(unmarked, where, bar->actions());
    if (auto* menu = qobject_cast<QMenu*>(widget)) CheckActions(unmarked, where, menu->actions());
  }
  QStringList program;
  for (const QString& text : unmarked) {
    if (!data.contains(text.section(QStringLiteral(": "), 1))) program << text;
  }
  return program;
}

// The values the window opens with: a setup every rule passes but the track's.
std::array<double, kFieldCount> DefaultValues() {
  std::array<double, kFieldCount> values{};
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = NumberReading(kFieldRows[k].defaultText);
  return values;
}

// Fails with every unmarked text, each on a line of its own.
#define ExpectAllMarked(...)                                      \
  do {                                                            \
    const QStringList unmarked = Unmarked(__VA_ARGS__);           \
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n'))); \
  } while (false)

}  // namespace

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theMainWindowShowsNoTextOutsideTheCatalogues();
  void theGarageShowsNoTextOutsideTheCatalogues();
  void theHistoryShowsNoTextOutsideTheCatalogues();
  void theDifferencesShowNoTextOutsideTheCatalogues();
  void sideBySideShowsNoTextOutsideTheCatalogues();
  void theWindowsProgramCarriesQtsOwnCatalogues();
};

void PseudoLanguageTest::initTestCase() {
  ApplyLook();
  // The test's environment names the language and the folder of its catalogue.
  QVERIFY(UseLanguage(QStringLiteral("pseudo"), true));
}

void PseudoLanguageTest::theMainWindowShowsNoTextOutsideTheCatalogues() {
  HistoryDesk desk;
  desk.Open(desk.WriteSetup(QStringLiteral("Atlanta/RACE.STG"), DefaultValues(), "a comment"));
  desk.window.show();
  QTest::mouseClick(&desk.window.Field(5), Qt::LeftButton);
  // The field box's context menu too.
  desk.window.FieldMenu(5);
  ExpectAllMarked(desk.window);
  QVERIFY(desk.window.findChild<QLabel*>(QStringLiteral("lblPart"))->text().startsWith(u'['));
}

void PseudoLanguageTest::theGarageShowsNoTextOutsideTheCatalogues() {
  HistoryDesk desk;
  desk.WriteSetup(QStringLiteral("garage/Atlanta/RACE.STG"), DefaultValues(), "");
  GarageWindow& garage = desk.window.Garage();
  garage.OpenFolder(desk.Path(QStringLiteral("garage")));
  garage.show();
  QTRY_VERIFY(!garage.Scanning());
  ExpectAllMarked(garage);
}

void PseudoLanguageTest::theHistoryShowsNoTextOutsideTheCatalogues() {
  HistoryDesk desk;
  const std::string path = desk.WriteSetup(QStringLiteral("Atlanta/RACE.STG"), DefaultValues(), "");
  desk.Open(path);
  // Every version handed in written, so that the list holds the first one.
  desk.history.Flush();
  HistoryWindow* history = desk.window.History();
  QVERIFY(history);
  history->Reload();
  history->show();
  ExpectAllMarked(*history, {QString::fromStdString(path)});
  // The kept version's summary, kept in English, is shown in the language.
  QVERIFY(history->Table().rowCount() > 0);
  QCOMPARE(history->Table().item(0, HistoryWindow::kSummary)->text(), QStringLiteral("[first version]"));
}

void PseudoLanguageTest::theDifferencesShowNoTextOutsideTheCatalogues() {
  DifferencesWindow window(nullptr);
  window.Renew(CompareParameter(5, -270, -250));
  window.show();
  ExpectAllMarked(window);
}

void PseudoLanguageTest::sideBySideShowsNoTextOutsideTheCatalogues() {
  FieldValues other{};
  other[5] = -250;
  SideBySideWindow window(SideBySide({{"A.STG", FieldValues{}, "one"}, {"B.STG", other, "two"}}), nullptr);
  window.show();
  ExpectAllMarked(window, {QStringLiteral("A.STG"), QStringLiteral("B.STG")});
}

void PseudoLanguageTest::theWindowsProgramCarriesQtsOwnCatalogues() {
#ifdef Q_OS_WIN
  for (const Language& language : kLanguages) {
    QTranslator qt;
    const QString file = QStringLiteral("qtbase_") + QString::fromUtf8(language.code.data(), language.code.size());
    QVERIFY2(qt.load(file, QStringLiteral(":/translations")), qPrintable(file));
    QVERIFY(!qt.isEmpty());
  }
#else
  QSKIP("Linux has Qt's catalogues in Qt's folder");
#endif
}

GRIDVANE_QTEST(PseudoLanguageTest)
#include "pseudo_language_test.moc"
