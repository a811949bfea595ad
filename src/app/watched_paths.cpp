#include "app/watched_paths.h"

#include <QFileSystemWatcher>
#include <QSet>
#include <algorithm>

namespace gridvane {
namespace {

// Paths a watcher is given, at least: adding one costs a look through
// those it holds. Each watcher is one of the system's notification
// instances (on Linux 128 a user by default), so there are at most a few,
// each taking its share of a larger tree.
constexpr qsizetype kPathsPerWatcher = 256;
constexpr std::size_t kMostWatchers = 8;

qsizetype Held(const QFileSystemWatcher& watcher) { return watcher.files().size() + watcher.directories().size(); }

}  // namespace

WatchedPaths::WatchedPaths(QObject* parent) : QObject(parent) {}

WatchedPaths::~WatchedPaths() = default;

void WatchedPaths::Set(const QStringList& paths) {
  const QSet<QString> wanted(paths.cbegin(), paths.cend());
  QSet<QString> held;
  for (const auto& watcher : watchers_) {
    QStringList gone;
    for (const QString& path : watcher->files() + watcher->directories()) {
      if (wanted.contains(path)) {
        held.insert(path);
      } else {
        gone << path;
      }
    }
    if (!gone.isEmpty()) watcher->removePaths(gone);
  }
  QStringList fresh;
  for (const QString& path : paths) {
    if (held.contains(path)) continue;
    held.insert(path);
    fresh << path;
  }
  // Each watcher filled up to its share, in order, then new ones: together
  // the shares hold every path wanted.
  const qsizetype share =
      std::max(kPathsPerWatcher, (paths.size() + qsizetype{kMostWatchers} - 1) / qsizetype{kMostWatchers});
  for (std::size_t k = 0; !fresh.isEmpty() && k < kMostWatchers; ++k) {
    if (k == watchers_.size()) {
      auto& watcher = watchers_.emplace_back(std::make_unique<QFileSystemWatcher>());
      connect(watcher.get(), &QFileSystemWatcher::directoryChanged, this, &WatchedPaths::Changed);
      connect(watcher.get(), &QFileSystemWatcher::fileChanged, this, &WatchedPaths::Changed);
    }
    QFileSystemWatcher& watcher = *watchers_[k];
    const qsizetype room = std::min(share - Held(watcher), fresh.size());
    if (room <= 0) continue;
    // A path the system refuses to watch (gone since it was listed) is left out.
    watcher.addPaths(fresh.first(room));
    fresh.remove(0, room);
  }
}

void WatchedPaths::Clear() {
  for (const auto& watcher : watchers_) {
    const QStringList watched = watcher->files() + watcher->directories();
    if (!watched.isEmpty()) watcher->removePaths(watched);
  }
}

QStringList WatchedPaths::Files() const {
  QStringList files;
  for (const auto& watcher : watchers_) files += watcher->files();
  return files;
}

QStringList WatchedPaths::Directories() const {
  QStringList folders;
  for (const auto& watcher : watchers_) folders += watcher->directories();
  return folders;
}

qsizetype WatchedPaths::Count() const {
  qsizetype count = 0;
  for (const auto& watcher : watchers_) count += Held(*watcher);
  return count;
}

}  // namespace gridvane
