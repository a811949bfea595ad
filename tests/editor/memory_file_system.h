#pragma once
// Files held in memory, for tests that play another program writing or
// deleting a setup between the editor's looks at it. A file opened for
// reading keeps the bytes it had, as an open file does when it is replaced.

#include <map>
#include <optional>
#include <string>

#include "setupfile/file_system.h"

namespace gridvane::testing {

class MemoryFileSystem final : public FileSystem {
 public:
  // Another program writes the whole file anew, even with the bytes it
  // held (a new modification time and nothing else).
  void Put(const std::string& path, std::string bytes);
  // Another program deletes the file, or renames it to `to` when given.
  void Take(const std::string& path, const std::optional<std::string>& to = std::nullopt);
  // The file stays but can no longer be opened for reading.
  void Deny(const std::string& path) { denied_[path] = true; }
  // The file's bytes; nothing when there is no such file.
  std::optional<std::string> Bytes(const std::string& path) const;
  // How many times the file has been written whole, by anyone.
  int Writes(const std::string& path) const;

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

 private:
  struct Open {
    std::string path;
    std::string bytes;  // what a reading handle sees
    bool writing = false;
  };
  Expected<int, FileError> Opened(Open open);

  std::map<std::string, std::string> files_;
  std::map<std::string, int> writes_;
  std::map<std::string, bool> denied_;
  std::map<int, Open> open_;
  int nextHandle_ = 3;
  int temporaries_ = 0;
};

}  // namespace gridvane::testing
