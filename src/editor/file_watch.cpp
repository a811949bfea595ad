#include "editor/file_watch.h"

#include <utility>

namespace gridvane {
namespace {

enum class Sight { Read, Missing, Unreadable };

// Reads the stamp of the file at `path` into `stamp`. A file that cannot be
// read is missing only when the path names no file any more; one that is
// there but cannot be read now tells nothing.
Sight Look(FileSystem& files, const std::string& path, FileStamp& stamp) {
  auto read = ReadStamp(files, path);
  if (read) {
    stamp = std::move(*read);
    return Sight::Read;
  }
  auto target = files.InspectTarget(path);
  return target && !target->exists ? Sight::Missing : Sight::Unreadable;
}

}  // namespace

void FileWatch::Remember(std::string path, FileStamp stamp) {
  path_ = std::move(path);
  stamp_ = std::move(stamp);
  raised_ = false;
  raisedState_.reset();
}

FileChange FileWatch::NewChange(FileSystem& files, FileStamp* found) {
  if (!stamp_) return FileChange::None;
  FileStamp read;
  const Sight sight = Look(files, path_, read);
  if (sight == Sight::Unreadable) return FileChange::None;  // looked at again next time
  std::optional<FileStamp> now;
  if (sight == Sight::Read) now = std::move(read);
  if (now == stamp_) {
    raised_ = false;
    raisedState_.reset();
    return FileChange::None;
  }
  if (raised_ && raisedState_ == now) return FileChange::None;
  raised_ = true;
  raisedState_ = now;
  if (!now) return FileChange::Gone;
  if (found) *found = std::move(*now);
  return FileChange::Changed;
}

bool FileWatch::SaveWouldReplaceChange(FileSystem& files, const std::string& path, FileStamp* found) const {
  if (!stamp_ || path != path_) return false;
  FileStamp now;
  if (Look(files, path_, now) != Sight::Read || now == *stamp_) return false;
  if (found) *found = std::move(now);
  return true;
}

}  // namespace gridvane
