#include "memory_file_system.h"

#include <utility>

namespace gridvane::testing {

void MemoryFileSystem::Put(const std::string& path, std::string bytes) {
  files_[path] = std::move(bytes);
  ++writes_[path];
}

void MemoryFileSystem::Take(const std::string& path, const std::optional<std::string>& to) {
  auto found = files_.find(path);
  if (found == files_.end()) return;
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

Expected<int, std::string> MemoryFileSystem::OpenForReading(const std::string& path) {
  auto found = files_.find(path);
  if (found == files_.end()) return Unexpected{std::string("No such file or directory")};
  if (denied_[path]) return Unexpected{std::string("Permission denied")};
  open_[nextHandle_] = Open{path, found->second, false};
  return nextHandle_++;
}

Expected<std::string, std::string> MemoryFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  const std::string& bytes = open_.at(handle).bytes;
  if (offset >= bytes.size()) return std::string();
  return bytes.substr(offset, count);
}

Expected<std::uint64_t, std::string> MemoryFileSystem::SizeOf(int handle) { return open_.at(handle).bytes.size(); }

void MemoryFileSystem::Close(int handle) { open_.erase(handle); }

Expected<TargetInfo, std::string> MemoryFileSystem::InspectTarget(const std::string& path) {
  return TargetInfo{path, files_.count(path) > 0, 0644};
}

Expected<int, std::string> MemoryFileSystem::CreateTemporary(const std::string& folder, mode_t,
                                                             std::string& createdPath) {
  createdPath = folder + "/.temporary-" + std::to_string(++temporaries_);
  files_[createdPath].clear();
  open_[nextHandle_] = Open{createdPath, "", true};
  return nextHandle_++;
}

Expected<Done, std::string> MemoryFileSystem::Write(int handle, std::string_view bytes) {
  files_.at(open_.at(handle).path) += bytes;
  return Done{};
}

Expected<Done, std::string> MemoryFileSystem::Flush(int) { return Done{}; }

Expected<Done, std::string> MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  auto found = files_.find(from);
  if (found == files_.end()) return Unexpected{std::string("No such file or directory")};
  Put(to, std::move(found->second));
  files_.erase(found);
  return Done{};
}

void MemoryFileSystem::Remove(const std::string& path) { files_.erase(path); }

}  // namespace gridvane::testing
