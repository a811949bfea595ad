#pragma once
// Notes the time of the first paint of a view's viewport that shows rows.

#include <QElapsedTimer>
#include <QObject>

class QAbstractItemView;
class QEvent;

namespace gridvane::bench {

class FirstRowsPainted final : public QObject {
 public:
  FirstRowsPainted(QAbstractItemView& view, const QElapsedTimer& clock);
  // Nanoseconds on the clock; negative until then.
  qint64 At() const { return at_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView& view_;
  const QElapsedTimer& clock_;
  qint64 at_ = -1;
};

}  // namespace gridvane::bench
