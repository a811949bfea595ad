#pragma once
// The file access the setup file needs, one step per call, so that tests
// can make any single step fail. The layer reports facts and does steps;
// every decision (which way a save takes) is the caller's. The system's own
// file systems may be used from several threads at once (a garage reads its
// files so); a test double need not be.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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

// What a name is: a folder's listing tells it of the name itself (a link is
// a Link wherever it leads), FactsOf of what the name leads to.
enum class EntryKind {
  RegularFile,
  Folder,
  Link,   // a symbolic link (on Windows also a junction); from FactsOf: one that leads nowhere
  Other,  // a FIFO, a device, a socket
};

// One name in a folder.
struct FolderEntry {
  std::string name;  // the system's bytes (UTF-8 on Windows)
  EntryKind kind = EntryKind::Other;
};

// What a path leads to, symbolic links followed.
struct PathFacts {
  EntryKind kind = EntryKind::Other;
  std::uint64_t size = 0;     // bytes; 0 for a link that leads nowhere
  std::int64_t modified = 0;  // nanoseconds since 1970 (UTC); 0 likewise
};

// A file opened for reading, with its size and time when it was opened.
struct OpenedFile {
  int handle = -1;
  std::uint64_t size = 0;     // bytes
  std::int64_t modified = 0;  // nanoseconds since 1970 (UTC), as FactsOf tells it
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing regular file for reading only; never blocks, never
  // creates. Anything else (folder, FIFO, device, missing) is an error. The
  // look that tells a regular file gives its size and time as well.
  virtual Expected<OpenedFile, FileError> OpenForReading(const std::string& path) = 0;
  // Up to `count` bytes at `offset`; fewer only at the end of the file.
  virtual Expected<std::string, FileError> ReadAt(int handle, std::size_t offset, std::size_t count) = 0;
  virtual void Close(int handle) = 0;

  // Where a save to `path` lands. Refuses an existing file that this user
  // may not write, or whose permissions forbid writing to everyone.
  virtual Expected<TargetInfo, FileError> InspectTarget(const std::string& path) = 0;
  // Opens an existing regular file for writing at byte positions: never
  // creates, never shortens.
  virtual Expected<int, FileError> OpenForWriting(const std::string& path) = 0;
  // A new empty file in `folder` with the permissions a new file gets there
  // (the user's mask, the folder's default access list); its path is stored
  // in `createdPath`. It stays marked as a save's own until Rename puts it
  // in its place or Remove takes it away, even once its handle is closed.
  virtual Expected<int, FileError> CreateTemporary(const std::string& folder, std::string& createdPath) = 0;
  // Removes from `folder` the files CreateTemporary made there for saves
  // that never finished (the program was killed, the power failed): never
  // one that a save still running, in this program or another, is using.
  // What cannot be removed stays, without a word.
  virtual void RemoveAbandonedTemporaries(const std::string& folder) = 0;
  // Gives the file open as `to` what the file open as `from` is besides its
  // bytes: owner and group, permissions, extended attributes (access lists
  // among them). Fails when any of them cannot be given.
  virtual Expected<Done, FileError> CopyIdentity(int from, int to) = 0;
  // Makes the disk hold room for the first `size` bytes of the file open
  // for writing, so that writing them over it cannot fail for want of
  // space, and returns the file's length. Where the system can hold room
  // past the end the length stays as it was; where it cannot, the file is
  // lengthened to `size` with zero bytes. Fails, the file as it was, when
  // the disk has no room.
  virtual Expected<std::uint64_t, FileError> Reserve(int handle, std::uint64_t size) = 0;
  // Writes all of `bytes` at `offset`.
  virtual Expected<Done, FileError> WriteAt(int handle, std::size_t offset, std::string_view bytes) = 0;
  // Returns once the file's bytes are on the disk.
  virtual Expected<Done, FileError> Flush(int handle) = 0;
  // Puts `from` in the place of `to`, in one step.
  virtual Expected<Done, FileError> Rename(const std::string& from, const std::string& to) = 0;
  // Returns once the folder's names (a rename in it) are on the disk.
  virtual Expected<Done, FileError> FlushFolder(const std::string& folder) = 0;
  virtual void Remove(const std::string& path) = 0;

  // Folders, for finding setups in a tree and for making folders to copy
  // them into. None of these opens a file, so a FIFO never blocks them.
  //
  // The names in `folder` but "." and "..", in the order the system lists
  // them, each with what it is itself: links are not followed.
  virtual Expected<std::vector<FolderEntry>, FileError> ListFolder(const std::string& folder) = 0;
  // What `path` leads to, links followed. A link that leads nowhere (to a
  // missing name, or round in a loop) is a Link with no size and time.
  // Fails when there is no such name.
  virtual Expected<PathFacts, FileError> FactsOf(const std::string& path) = 0;
  // Where `path` really is: every link followed, no "." or "..", so that two
  // ways to one folder give one answer.
  virtual Expected<std::string, FileError> RealPath(const std::string& path) = 0;
  // Makes the folder, with the permissions a new folder gets there. A
  // folder already there is made; fails when another kind of file has the
  // name or the folder above is missing.
  virtual Expected<Done, FileError> MakeFolder(const std::string& folder) = 0;
};

#ifndef _WIN32
// The real file system (POSIX). Windows has its own, in
// windows_file_system.h; system_file_system.h names the one to use.
class PosixFileSystem final : public FileSystem {
 public:
  PosixFileSystem() = default;
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;
  ~PosixFileSystem() override;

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
  // Lets go of the lock that marks the temporary file at `path` as a
  // running save's.
  void LetGo(const std::string& path);

  // A running save's temporary files, each with a descriptor of its own
  // that holds the file's lock: the caller closes its handle before the
  // rename, and the file must stay marked until the rename is done.
  std::mutex temporariesMutex_;
  std::map<std::string, int> temporaries_;
};
#endif

}  // namespace gridvane
