#pragma once
// The file access the setup file needs, one step per call, so that tests
// can make any single step fail. The layer reports facts and does steps;
// every decision (which way a save takes) is the caller's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/file_error.h"

namespace gridvane {

struct Done {};

// Where a save to a path lands and what is there now.
struct TargetInfo {
  std::string path;    // the file a save really writes: symbolic links followed
  std::string folder;  // the folder that holds `path`
  bool exists = false;
  // For an existing file: whether this user may add and replace names in
  // its folder, whether the file is mounted over its own name (so that no
  // other file can take that name), and how many names (hard links) it has.
  bool folderWritable = false;
  bool mountedOnItsName = false;
  unsigned links = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing regular file for reading only; never blocks, never
  // creates. Anything else (folder, FIFO, device, missing) is an error.
  virtual Expected<int, FileError> OpenForReading(const std::string& path) = 0;
  // Up to `count` bytes at `offset`; fewer only at the end of the file.
  virtual Expected<std::string, FileError> ReadAt(int handle, std::size_t offset, std::size_t count) = 0;
  // The size of an open file, in bytes.
  virtual Expected<std::uint64_t, FileError> SizeOf(int handle) = 0;
  virtual void Close(int handle) = 0;

  // Where a save to `path` lands. Refuses an existing file that this user
  // may not write, or whose permissions forbid writing to everyone.
  virtual Expected<TargetInfo, FileError> InspectTarget(const std::string& path) = 0;
  // Opens an existing regular file for writing at byte positions: never
  // creates, never shortens.
  virtual Expected<int, FileError> OpenForWriting(const std::string& path) = 0;
  // A new empty file in `folder` with the permissions a new file gets there
  // (the user's mask, the folder's default access list); its path is stored
  // in `createdPath`.
  virtual Expected<int, FileError> CreateTemporary(const std::string& folder, std::string& createdPath) = 0;
  // Gives the file open as `to` what the file open as `from` is besides its
  // bytes: owner and group, permissions, extended attributes (access lists
  // among them). Fails when any of them cannot be given.
  virtual Expected<Done, FileError> CopyIdentity(int from, int to) = 0;
  // Writes all of `bytes` at `offset`.
  virtual Expected<Done, FileError> WriteAt(int handle, std::size_t offset, std::string_view bytes) = 0;
  // Returns once the file's bytes are on the disk.
  virtual Expected<Done, FileError> Flush(int handle) = 0;
  // Puts `from` in the place of `to`, in one step.
  virtual Expected<Done, FileError> Rename(const std::string& from, const std::string& to) = 0;
  // Returns once the folder's names (a rename in it) are on the disk.
  virtual Expected<Done, FileError> FlushFolder(const std::string& folder) = 0;
  virtual void Remove(const std::string& path) = 0;
};

#ifndef _WIN32
// The real file system (POSIX). Windows has its own, in
// windows_file_system.h; system_file_system.h names the one to use.
class PosixFileSystem final : public FileSystem {
 public:
  Expected<int, FileError> OpenForReading(const std::string& path) override;
  Expected<std::string, FileError> ReadAt(int handle, std::size_t offset, std::size_t count) override;
  Expected<std::uint64_t, FileError> SizeOf(int handle) override;
  void Close(int handle) override;
  Expected<TargetInfo, FileError> InspectTarget(const std::string& path) override;
  Expected<int, FileError> OpenForWriting(const std::string& path) override;
  Expected<int, FileError> CreateTemporary(const std::string& folder, std::string& createdPath) override;
  Expected<Done, FileError> CopyIdentity(int from, int to) override;
  Expected<Done, FileError> WriteAt(int handle, std::size_t offset, std::string_view bytes) override;
  Expected<Done, FileError> Flush(int handle) override;
  Expected<Done, FileError> Rename(const std::string& from, const std::string& to) override;
  Expected<Done, FileError> FlushFolder(const std::string& folder) override;
  void Remove(const std::string& path) override;
};
#endif

}  // namespace gridvane
