#pragma once
// The "Differences" window: beside the main window, not modal, it lists
// every parameter whose box differs from the compared setup, sortable by
// any column, and whether the comments differ. The main window renews only
// the rows that changed.

#include <QWidget>
#include <string>

class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace gridvane {

class DifferencesModel;

class DifferencesWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit DifferencesWindow(QWidget* parent);

  // The compared file's path, shown above the list.
  void SetFile(const QString& path);
  // Field `field` holds `thisText`; `otherText` is the compared setup's
  // text for it, or null when it does not differ (the row goes).
  void Renew(int field, const std::string& thisText, const std::string* otherText);
  void RenewComments(bool differ);

  // The list as shown, sorted by the column the user chose.
  QTableView& Table() const { return *table_; }
  DifferencesModel& Model() const { return *model_; }
  QLabel& Comments() const { return *comments_; }
  // How many parameters the list shows.
  int ShownRows() const;

 private:
  QLabel* file_ = nullptr;
  DifferencesModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* comments_ = nullptr;
};

}  // namespace gridvane
