#pragma once
// The files and folders of a garage, watched for changes by a few watchers
// of a few hundred paths or more each: a QFileSystemWatcher looks each new
// path up in a plain list of those it holds, so one watcher of thousands
// takes quadratic time to fill, and the garage's first scan would end with
// the window held up while it does.

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QFileSystemWatcher;

namespace gridvane {

class WatchedPaths final : public QObject {
  Q_OBJECT

 public:
  explicit WatchedPaths(QObject* parent = nullptr);
  ~WatchedPaths() override;

  // Watches `paths` from now on: what is watched already stays watched,
  // what is no longer wanted is let go.
  void Set(const QStringList& paths);
  void Clear();
  // What is watched: the files, and the folders. A watcher lets go of a
  // path on its own when it goes.
  QStringList Files() const;
  QStringList Directories() const;
  qsizetype Count() const;

 signals:
  // A watched file or folder changed.
  void Changed();

 private:
  std::vector<std::unique_ptr<QFileSystemWatcher>> watchers_;
};

}  // namespace gridvane
