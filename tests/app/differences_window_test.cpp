// The "Differences" window's list: its headers name the sign (other minus
// this), its rows follow the renewed fields, every column sorts by number,
// not by text, an edit renews its row where it stands, and the window opens
// wide enough for every column.

#include "app/differences_window.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <initializer_list>

#include "app/differences_model.h"
#include "validation/setup_comparison.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;

namespace {

// The shown texts of one column, top to bottom.
QStringList Column(const DifferencesWindow& window, int column) {
  const QAbstractItemModel& shown = *window.Table().model();
  QStringList texts;
  for (int row = 0; row < shown.rowCount(); ++row) texts << shown.index(row, column).data().toString();
  return texts;
}

// A comparison in which only the given parameters differ.
SetupComparison Comparing(std::initializer_list<ParameterComparison> differing) {
  SetupComparison comparison = CompareSetups(FieldValues{}, "", FieldValues{}, "");
  for (const ParameterComparison& parameter : differing) {
    comparison.parameters[static_cast<std::size_t>(parameter.field)] = parameter;
  }
  return comparison;
}

// A click in the middle of a column's header, as the user sorts by it.
void ClickHeader(QTableView& table, int column) {
  QHeaderView& header = *table.horizontalHeader();
  const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
  QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

// Whether every column is at least as wide as its texts and its header need.
bool EveryColumnFits(const QTableView& table) {
  const QHeaderView& header = *table.horizontalHeader();
  // QTableView hides its own sizeHintForColumn; the view's public one is it.
  const QAbstractItemView& view = table;
  for (int column = 0; column < DifferencesModel::kColumns; ++column) {
    const int needed = std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
    if (table.columnWidth(column) < needed) return false;
  }
  return true;
}

}  // namespace

class DifferencesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void headersNameTheSign();
  void rowsFollowTheRenewedFields();
  void sortsEveryColumnByNumber();
  void anEditRenewsItsRowWhereItStands();
  void opensWideEnoughForEveryColumn();
  void aLongerValueWidensItsColumn();
};

void DifferencesWindowTest::headersNameTheSign() {
  DifferencesWindow window(nullptr);
  const QAbstractItemModel& shown = *window.Table().model();
  QStringList headers;
  for (int column = 0; column < shown.columnCount(); ++column) {
    headers << shown.headerData(column, Qt::Horizontal).toString();
  }
  QCOMPARE(headers, QStringList({"Parameter", "This value", "Other value", "Other - This", "Other - This (real)"}));
  QVERIFY(window.Table().isSortingEnabled());
}

void DifferencesWindowTest::rowsFollowTheRenewedFields() {
  DifferencesWindow window(nullptr);
  DifferencesModel& model = window.Model();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  window.Renew(CompareParameter(12, 1750, 1750));  // not differing: no row
  QCOMPARE(window.ShownRows(), 0);
  window.Renew(CompareParameter(12, 1750, 1800));
  window.Renew(CompareParameter(5, -270, -250));
  QCOMPARE(window.ShownRows(), 2);
  QCOMPARE(model.FieldOfRow(0), 5);  // in the order of the boxes
  QCOMPARE(model.FieldOfRow(1), 12);
  QCOMPARE(Column(window, DifferencesModel::kParameter), QStringList({"RF Camber", "Rear Weight"}));
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"+20", "+50"}));
  QCOMPARE(Column(window, DifferencesModel::kRealDifference), QStringList({"+0.20", ""}));

  // The same field again renews its row in place.
  window.Renew(CompareParameter(5, -200, -250));
  QCOMPARE(changed.count(), 1);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"-50", "+50"}));
  QCOMPARE(Column(window, DifferencesModel::kThis), QStringList({"-200", "1750"}));

  window.Renew(CompareParameter(5, -250, -250));
  QCOMPARE(Column(window, DifferencesModel::kParameter), QStringList({"Rear Weight"}));
  window.Renew(CompareParameter(12, 1800, 1800));
  QCOMPARE(window.ShownRows(), 0);
}

void DifferencesWindowTest::sortsEveryColumnByNumber() {
  DifferencesWindow window(nullptr);
  window.Renew(CompareParameter(0, 55, 50));       // LF Tire -5
  window.Renew(CompareParameter(5, -50, -250));    // RF Camber -200 (-2.00)
  window.Renew(CompareParameter(12, 1750, 1850));  // Rear Weight +100
  window.Renew(CompareParameter(32, 1000, -500));  // Stagger -1500 (-1.500)
  QTableView& table = window.Table();

  QCOMPARE(Column(window, DifferencesModel::kParameter),
           QStringList({"LF Tire", "RF Camber", "Rear Weight", "Stagger"}));
  // As text these would sort "+100", "-1500", "-200", "-5".
  table.sortByColumn(DifferencesModel::kDifference, Qt::AscendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"-1500", "-200", "-5", "+100"}));
  table.sortByColumn(DifferencesModel::kDifference, Qt::DescendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"+100", "-5", "-200", "-1500"}));
  // In real units the tyre's 5 is more than the camber's 2.00 and the
  // stagger's 1.500.
  table.sortByColumn(DifferencesModel::kRealDifference, Qt::AscendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kParameter),
           QStringList({"LF Tire", "RF Camber", "Stagger", "Rear Weight"}));
  table.sortByColumn(DifferencesModel::kThis, Qt::AscendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kThis), QStringList({"-50", "55", "1000", "1750"}));
  table.sortByColumn(DifferencesModel::kOther, Qt::AscendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kOther), QStringList({"-500", "-250", "50", "1850"}));
  // The parameter column sorts by the boxes' order, not by name.
  table.sortByColumn(DifferencesModel::kParameter, Qt::DescendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kParameter),
           QStringList({"Stagger", "Rear Weight", "RF Camber", "LF Tire"}));
}

void DifferencesWindowTest::anEditRenewsItsRowWhereItStands() {
  DifferencesWindow window(nullptr);
  window.ShowComparison(QStringLiteral("other.stg"),
                        Comparing({CompareParameter(0, 55, 50), CompareParameter(5, -50, -250),
                                   CompareParameter(12, 1750, 1850), CompareParameter(32, 1000, -500)}));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTableView& table = window.Table();
  table.sortByColumn(DifferencesModel::kDifference, Qt::AscendingOrder);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"-1500", "-200", "-5", "+100"}));

  // A keystroke renews the tyre's row alone: no new layout, no reset, and
  // the row stays where it stands while the user types.
  const QAbstractItemModel& shown = *table.model();
  QSignalSpy changed(&shown, &QAbstractItemModel::dataChanged);
  QSignalSpy laidOut(&shown, &QAbstractItemModel::layoutChanged);
  QSignalSpy reset(&shown, &QAbstractItemModel::modelReset);
  window.Renew(CompareParameter(0, 55, -1000));  // LF Tire -1055
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 2);
  QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 2);
  QCOMPARE(laidOut.count(), 0);
  QCOMPARE(reset.count(), 0);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"-1500", "-200", "-1055", "+100"}));
  window.Renew(CompareParameter(0, 55, -1000));  // the same values: nothing to renew
  QCOMPARE(changed.count(), 1);

  // A click on the header sorts again, the other way round.
  ClickHeader(table, DifferencesModel::kDifference);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"+100", "-200", "-1055", "-1500"}));
  // So does a new comparison, by the column the user chose.
  window.ShowComparison(QStringLiteral("third.stg"),
                        Comparing({CompareParameter(5, -270, -300), CompareParameter(12, 1750, 1800)}));
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"+50", "-30"}));
}

void DifferencesWindowTest::opensWideEnoughForEveryColumn() {
  // Every parameter differs, by the widest values four bytes hold.
  FieldValues these{};
  FieldValues others{};
  these.fill(2147483647);
  others.fill(-2147483648LL);
  DifferencesWindow window(nullptr);
  window.ShowComparison(QStringLiteral("/setups/race/qualify.stg"), CompareSetups(these, "", others, ""));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();  // the table's delayed layout
  QCOMPARE(window.ShownRows(), kFieldCount);
  QVERIFY(EveryColumnFits(window.Table()));
  QVERIFY(!window.Table().horizontalScrollBar()->isVisible());
}

void DifferencesWindowTest::aLongerValueWidensItsColumn() {
  DifferencesWindow window(nullptr);
  window.ShowComparison(QStringLiteral("other.stg"), Comparing({CompareParameter(12, 1750, 1800)}));
  QTableView& table = window.Table();
  const int before = table.columnWidth(DifferencesModel::kThis);
  window.Renew(CompareParameter(12, -9000000000000000000LL, 1800));
  QVERIFY(table.columnWidth(DifferencesModel::kThis) > before);
  QVERIFY(EveryColumnFits(table));
}

GRIDVANE_QTEST(DifferencesWindowTest)
#include "differences_window_test.moc"
