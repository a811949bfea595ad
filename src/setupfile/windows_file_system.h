#pragma once
// The real file system on Windows, with the promises of the POSIX one:
// regular files only, bounded reads, and a save through a temporary file
// beside the target that replaces the target once complete. Paths are UTF-8
// here and UTF-16 at every Windows call.

#include <vector>

#include "setupfile/file_system.h"

namespace gridvane {

class WindowsFileSystem final : public FileSystem {
 public:
  WindowsFileSystem() = default;
  WindowsFileSystem(const WindowsFileSystem&) = delete;
  WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;
  ~WindowsFileSystem() override;

  Expected<int, std::string> OpenForReading(const std::string& path) override;
  Expected<std::string, std::string> ReadAt(int handle, std::size_t offset, std::size_t count) override;
  void Close(int handle) override;
  Expected<TargetInfo, std::string> InspectTarget(const std::string& path) override;
  Expected<int, std::string> CreateTemporary(const std::string& folder, mode_t mode,
                                             std::string& createdPath) override;
  Expected<Done, std::string> Write(int handle, std::string_view bytes) override;
  Expected<Done, std::string> Flush(int handle) override;
  Expected<Done, std::string> Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;

 private:
  // The interface's handles are small numbers; each indexes a Windows
  // HANDLE here (null once closed).
  int Keep(void* systemHandle);
  void* SystemHandle(int handle) const;

  std::vector<void*> handles_;
};

}  // namespace gridvane
