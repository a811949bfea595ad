/*
 * Keeps whole files in a map from path to bytes and hands out numbered handles to them. A reading
 * handle works on a copy taken when it was opened, while a writing handle only names a path, and
 * WriteAt changes the map's bytes directly. Put, Rename and OpenForWriting each count as one write
 * of the path, which is what Writes reports. Flushing and copying identity succeed without doing
 * anything, as there is no disk behind the map.
 */
#include "memory_file_system.h"

#include <utility>

namespace gridvane::testing {
namespace {

Unexpected<FileError> NoSuchFile() { return Unexpected{FileError{FileErrorKind::System, "No such file or directory"}}; }

// "/sim/race.stg" gives "/sim", and a bare "race.stg" gives ".", the current folder.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

void MemoryFileSystem::Put(const std::string& path, std::string bytes) {
  files_[path] = std::move(bytes);
  ++writes_[path];
}

void MemoryFileSystem::Take(const std::string& path, const std::optional<std::string>& to) {
  auto found = files_.find(path);
  if (found == files_.end()) return;
  // Put may insert into the map while `found` is still in use. Inserting into a std::map leaves
  // its iterators valid, so the erase below still hits the old entry.
  if (to) Put(*to, std::move(found->second));
  files_.erase(found);
}

std::optional<std::string> MemoryFileSystem::Bytes(const std::string& path) const {
  auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

int MemoryFileSystem::Writes(const std::string& path) const {
  auto found = writes_.find(path);
  return found == writes_.end() ? 0 : found->second;
}

// Handles only count up and are not reused, so a closed handle stays unknown and at() throws on
// it.
Expected<int, FileError> MemoryFileSystem::Opened(Open open) {
  open_[nextHandle_] = std::move(open);
  return nextHandle_++;
}

Expected<int, FileError> MemoryFileSystem::OpenForReading(const std::string& path) {
  auto found = files_.find(path);
  // Checked before the denial, so a denied file that has since been deleted is reported as
  // missing.
  if (found == files_.end()) return NoSuchFile();
  if (denied_[path]) return Unexpected{FileError{FileErrorKind::System, "Permission denied"}};
  return Opened(Open{path, found->second, false});
}

Expected<std::string, FileError> MemoryFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  const std::string& bytes = open_.at(handle).bytes;
  // Reading at or past the end gives an empty string, not an error; substr would throw for an
  // offset beyond the size. A read that starts inside is cut at the end: 4 bytes at offset 8 of a
  // 10-byte file give 2.
  if (offset >= bytes.size()) return std::string();
  return bytes.substr(offset, count);
}

Expected<std::uint64_t, FileError> MemoryFileSystem::SizeOf(int handle) { return open_.at(handle).bytes.size(); }

void MemoryFileSystem::Close(int handle) { open_.erase(handle); }

Expected<TargetInfo, FileError> MemoryFileSystem::InspectTarget(const std::string& path) {
  TargetInfo info;
  info.path = path;
  info.folder = FolderOf(path);
  info.exists = files_.count(path) > 0;
  info.folderWritable = true;
  info.links = info.exists ? 1 : 0;
  return info;
}

Expected<int, FileError> MemoryFileSystem::OpenForWriting(const std::string& path) {
  if (files_.count(path) == 0) return NoSuchFile();
  // The write is counted on opening, so several WriteAt calls through one handle still make one.
  // The old bytes stay until they are written over.
  ++writes_[path];
  return Opened(Open{path, "", true});
}

Expected<int, FileError> MemoryFileSystem::CreateTemporary(const std::string& folder, std::string& createdPath) {
  createdPath = folder + "/.temporary-" + std::to_string(++temporaries_);
  // Creates the empty entry at once, because WriteAt looks the path up with at() and would throw
  // without it.
  files_[createdPath].clear();
  return Opened(Open{createdPath, "", true});
}

Expected<Done, FileError> MemoryFileSystem::CopyIdentity(int, int) { return Done{}; }

Expected<Done, FileError> MemoryFileSystem::WriteAt(int handle, std::size_t offset, std::string_view bytes) {
  std::string& file = files_.at(open_.at(handle).path);
  // Grows the file when needed and fills a gap with zeros, but never shortens it: 3 bytes at
  // offset 6 of a 4-byte file make 9, with bytes 4 and 5 zero.
  if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size(), '\0');
  file.replace(offset, bytes.size(), bytes);
  return Done{};
}

Expected<Done, FileError> MemoryFileSystem::Flush(int) { return Done{}; }

Expected<Done, FileError> MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  auto found = files_.find(from);
  if (found == files_.end()) return NoSuchFile();
  // Going through Put makes the rename count as a write of the target, replacing any file there.
  Put(to, std::move(found->second));
  files_.erase(found);
  return Done{};
}

Expected<Done, FileError> MemoryFileSystem::FlushFolder(const std::string&) { return Done{}; }

void MemoryFileSystem::Remove(const std::string& path) { files_.erase(path); }

}  // namespace gridvane::testing
