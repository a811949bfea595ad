#pragma once
// The real file system on Windows, with the promises of the POSIX one:
// regular files only, bounded reads, and a save through a temporary file
// beside the target that replaces the target once complete. Paths are UTF-8
// here and UTF-16 at every Windows call.

#include <mutex>
#include <vector>

#include "setupfile/file_system.h"

namespace gridvane {

class WindowsFileSystem final : public FileSystem {
 public:
  WindowsFileSystem() = default;
  WindowsFileSystem(const WindowsFileSystem&) = delete;
  WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;
  ~WindowsFileSystem() override;

  Expected<OpenedFile, FileError> OpenForReading(const std::string& path) override;
  Expected<std::string, FileError> ReadAt(int handle, std::size_t offset, std::size_t count) override;
  void Close(int handle) override;
  Expected<TargetInfo, FileError> InspectTarget(const std::string& path) override;
  Expected<int, FileError> OpenForWriting(const std::string& path) override;
  Expected<int, FileError> CreateTemporary(const std::string& folder, std::string& createdPath) override;
  void RemoveAbandonedTemporaries(const std::string& folder) override;
  Expected<Done, FileError> CopyIdentity(int from, int to) override;
  Expected<std::uint64_t, FileError> Reserve(int handle, std::uint64_t size) override;
  Expected<Done, FileError> WriteAt(int handle, std::size_t offset, std::string_view bytes) override;
  Expected<Done, FileError> Flush(int handle) override;
  Expected<Done, FileError> Rename(const std::string& from, const std::string& to) override;
  Expected<Done, FileError> FlushFolder(const std::string& folder) override;
  void Remove(const std::string& path) override;
  Expected<std::vector<FolderEntry>, FileError> ListFolder(const std::string& folder) override;
  Expected<PathFacts, FileError> FactsOf(const std::string& path) override;
  Expected<std::string, FileError> RealPath(const std::string& path) override;
  Expected<Done, FileError> MakeFolder(const std::string& folder) override;

 private:
  // The interface's handles are small numbers; each indexes a Windows
  // HANDLE here (null once closed).
  int Keep(void* systemHandle);
  void* SystemHandle(int handle) const;

  // Held by every thread that opens, reads or closes: a garage reads its
  // files on several threads through one file system.
  mutable std::mutex handlesMutex_;
  std::vector<void*> handles_;
};

}  // namespace gridvane
