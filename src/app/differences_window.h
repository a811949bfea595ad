#pragma once
// The "Differences" window: beside the main window, not modal, it lists
// every parameter whose box differs from the compared setup, and whether
// the comments differ. The main window renews only the rows that changed.

#include <QWidget>
#include <string>

class QLabel;
class QTableWidget;

namespace gridvane {

class DifferencesWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit DifferencesWindow(QWidget* parent);

  // The compared file's path, shown above the list.
  void SetFile(const QString& path);
  // Field `field` holds `thisText`; `otherText` is the compared setup's
  // text for it, or null when it does not differ (the row is hidden).
  void Renew(int field, const std::string& thisText, const std::string* otherText);
  void RenewComments(bool differ);

  QTableWidget& Table() const { return *table_; }
  QLabel& Comments() const { return *comments_; }
  // How many parameters the list shows.
  int ShownRows() const;

 private:
  QLabel* file_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* comments_ = nullptr;
};

}  // namespace gridvane
