#pragma once
// The Garage window's rows as shown: filtered and sorted by the garage
// core's own rules (RowShown, RowBefore), so that the window shows the rows
// `gridvane-cli list` and the script show, in the same order. The search
// and the track come from the browser. The versions, the label and the
// best lap, which the rows do not hold, sort by the store's answers, then as
// the path does.

#include <QSortFilterProxyModel>

#include "garage/garage_browser.h"

namespace gridvane {

class GarageTableModel;

class GarageSortProxy final : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  GarageSortProxy(const GarageBrowser& browser, GarageTableModel& model, QObject* parent);

  // The browser's search or track changed: every row is filtered and
  // sorted again, told to the views as one change of layout (the selection
  // and the current row kept where still shown). Hiding the rows run by run
  // costs a view a walk of its header's sections for each run: seconds,
  // over a large garage, where the whole layout takes milliseconds.
  void FilterChanged() { invalidate(); }
  // While a scan fills an empty garage, the rows the model adds go after
  // those shown, a batch in one run, and are sorted once when it ends
  // (false), the selection kept: placed in order batch by batch, they would
  // land in scattered runs, each told to the view apart.
  void SetFilling(bool filling);

 protected:
  // Qt sorts descending by asking lessThan(right, left); RowBefore's
  // descending order (ties by path, unreadable rows last whichever the
  // direction) is not that reversal, so each direction asks the core its own.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  const GarageBrowser& browser_;
  const GarageTableModel& model_;
};

}  // namespace gridvane
