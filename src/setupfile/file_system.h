#pragma once
// The file access the setup file needs, one step per call, so that tests
// can make any single step fail. Errors are short descriptions for people.

#include <cstddef>
#include <string>
#include <sys/types.h>

#include "common/expected.h"

namespace gridvane {

struct Done {};

struct TargetInfo {
  std::string path;    // the file a save really writes: symbolic links followed
  bool exists = false;
  mode_t mode = 0644;  // permission bits to keep (or to give a new file)
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing regular file for reading only; never blocks, never
  // creates. Anything else (folder, FIFO, device, missing) is an error.
  virtual Expected<int, std::string> OpenForReading(const std::string& path) = 0;
  // Up to `count` bytes at `offset`; fewer only at the end of the file.
  virtual Expected<std::string, std::string> ReadAt(int handle, std::size_t offset, std::size_t count) = 0;
  virtual void Close(int handle) = 0;

  // Where a save to `path` lands and what is there now.
  virtual Expected<TargetInfo, std::string> InspectTarget(const std::string& path) = 0;
  // A new empty file in `folder` with the given permission bits; its path
  // is stored in `createdPath`.
  virtual Expected<int, std::string> CreateTemporary(const std::string& folder, mode_t mode,
                                                     std::string& createdPath) = 0;
  virtual Expected<Done, std::string> Write(int handle, std::string_view bytes) = 0;
  virtual Expected<Done, std::string> Flush(int handle) = 0;
  virtual Expected<Done, std::string> Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
};

// The real file system (POSIX).
class PosixFileSystem final : public FileSystem {
 public:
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
};

}  // namespace gridvane
