#include "editor/file_watch.h"

#include <utility>

namespace gridvane {
namespace {

// What the file at `path` holds now; nothing when it cannot be read.
std::optional<FileStamp> CurrentStamp(FileSystem& files, const std::string& path) {
  auto stamp = ReadStamp(files, path);
  if (!stamp) return std::nullopt;
  return std::move(*stamp);
}

}  // namespace

void FileWatch::Remember(std::string path, FileStamp stamp) {
  path_ = std::move(path);
  stamp_ = std::move(stamp);
  raised_ = false;
  raisedState_.reset();
}

void FileWatch::RememberSaved(FileSystem& files, const std::string& path) {
  auto stamp = ReadStamp(files, path);
  if (!stamp) {
    *this = FileWatch();
    return;
  }
  Remember(path, std::move(*stamp));
}

FileChange FileWatch::NewChange(FileSystem& files) {
  if (!stamp_) return FileChange::None;
  std::optional<FileStamp> now = CurrentStamp(files, path_);
  if (now == stamp_) {
    raised_ = false;
    raisedState_.reset();
    return FileChange::None;
  }
  if (raised_ && raisedState_ == now) return FileChange::None;
  raised_ = true;
  raisedState_ = now;
  return now ? FileChange::Changed : FileChange::Gone;
}

bool FileWatch::SaveWouldReplaceChange(FileSystem& files, const std::string& path) const {
  if (!stamp_ || path != path_) return false;
  const std::optional<FileStamp> now = CurrentStamp(files, path_);
  return now && now != stamp_;
}

}  // namespace gridvane
