// The "Differences" window's list: its headers name the sign (other minus
// this), its rows follow the renewed fields, and every column sorts by
// number, not by text.

#include "app/differences_window.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "app/differences_model.h"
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

}  // namespace

class DifferencesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void headersNameTheSign();
  void rowsFollowTheRenewedFields();
  void sortsEveryColumnByNumber();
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
  const std::string other = "-250";
  const std::string weight = "1800";
  window.Renew(12, "1750", nullptr);  // not differing: no row
  QCOMPARE(window.ShownRows(), 0);
  window.Renew(12, "1750", &weight);
  window.Renew(5, "-270", &other);
  QCOMPARE(window.ShownRows(), 2);
  QCOMPARE(model.FieldOfRow(0), 5);  // in the order of the boxes
  QCOMPARE(model.FieldOfRow(1), 12);
  QCOMPARE(Column(window, DifferencesModel::kParameter), QStringList({"RF Camber", "Rear Weight"}));
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"+20", "+50"}));
  QCOMPARE(Column(window, DifferencesModel::kRealDifference), QStringList({"+0.20", ""}));

  // The same field again renews its row in place.
  window.Renew(5, "-200", &other);
  QCOMPARE(changed.count(), 1);
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"-50", "+50"}));
  QCOMPARE(Column(window, DifferencesModel::kThis), QStringList({"-200", "1750"}));

  window.Renew(5, "-250", nullptr);
  QCOMPARE(Column(window, DifferencesModel::kParameter), QStringList({"Rear Weight"}));
  window.Renew(12, "1800", nullptr);
  QCOMPARE(window.ShownRows(), 0);
}

void DifferencesWindowTest::sortsEveryColumnByNumber() {
  DifferencesWindow window(nullptr);
  const std::string others[] = {"50", "-250", "1850", "-500"};
  window.Renew(0, "55", &others[0]);     // LF Tire -5
  window.Renew(5, "-50", &others[1]);    // RF Camber -200 (-2.00)
  window.Renew(12, "1750", &others[2]);  // Rear Weight +100
  window.Renew(32, "1000", &others[3]);  // Stagger -1500 (-1.500)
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

  // A sorted list stays sorted as a row changes.
  table.sortByColumn(DifferencesModel::kDifference, Qt::AscendingOrder);
  const std::string far = "-1000";
  window.Renew(0, "55", &far);  // LF Tire -1055
  QCOMPARE(Column(window, DifferencesModel::kDifference), QStringList({"-1500", "-1055", "-200", "+100"}));
}

GRIDVANE_QTEST(DifferencesWindowTest)
#include "differences_window_test.moc"
