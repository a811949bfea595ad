#pragma once
// Setup files for the garage's tests, and a file system that counts what
// the garage reads through it.

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "model/field_table.h"
#include "reliability/scratch.h"
#include "setupfile/setup_codec.h"
#include "setupfile/system_file_system.h"

namespace gridvane::garage_fixture {

// The field texts a new window shows: every field good at Atlanta; at no
// track the front spoiler and the stagger are not.
inline std::array<std::string, kFieldCount> DefaultTexts() {
  std::array<std::string, kFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(kFieldRows[i].defaultText);
  return texts;
}

inline std::string SetupBytes(std::string_view comment = "", std::string_view nameField = "SETUP.ST",
                              std::array<std::string, kFieldCount> texts = DefaultTexts()) {
  auto bytes = EncodeSetup(texts, comment, nameField);
  if (!bytes) throw std::runtime_error(bytes.error().description);
  return *bytes;
}

// The real file system, counting the files opened for reading (by path)
// and the bytes asked for; `onOpen` runs before each open, so a test can
// change the folder in the middle of a scan.
class CountingFileSystem final : public FileSystem {
 public:
  Expected<int, FileError> OpenForReading(const std::string& path) override {
    if (onOpen) onOpen(path);
    ++opens[path];
    return real_.OpenForReading(path);
  }
  Expected<std::string, FileError> ReadAt(int handle, std::size_t offset, std::size_t count) override {
    bytesAskedFor += count;
    return real_.ReadAt(handle, offset, count);
  }
  Expected<std::uint64_t, FileError> SizeOf(int handle) override { return real_.SizeOf(handle); }
  void Close(int handle) override { real_.Close(handle); }
  Expected<TargetInfo, FileError> InspectTarget(const std::string& path) override { return real_.InspectTarget(path); }
  Expected<int, FileError> OpenForWriting(const std::string& path) override {
    ++writes;
    return real_.OpenForWriting(path);
  }
  Expected<int, FileError> CreateTemporary(const std::string& folder, std::string& createdPath) override {
    ++writes;
    return real_.CreateTemporary(folder, createdPath);
  }
  Expected<Done, FileError> CopyIdentity(int from, int to) override { return real_.CopyIdentity(from, to); }
  Expected<Done, FileError> WriteAt(int handle, std::size_t offset, std::string_view bytes) override {
    return real_.WriteAt(handle, offset, bytes);
  }
  Expected<Done, FileError> Flush(int handle) override { return real_.Flush(handle); }
  Expected<Done, FileError> Rename(const std::string& from, const std::string& to) override {
    return real_.Rename(from, to);
  }
  Expected<Done, FileError> FlushFolder(const std::string& folder) override { return real_.FlushFolder(folder); }
  void Remove(const std::string& path) override { real_.Remove(path); }

  std::map<std::string, int> opens;  // by path, for reading
  int writes = 0;                    // files opened or made for writing
  std::size_t bytesAskedFor = 0;
  std::function<void(const std::string&)> onOpen;

 private:
  PosixFileSystem real_;
};

// Writes `bytes` to `relative` under the scratch folder, making the folders
// on the way, and returns the full path.
std::string Put(const testing::ScratchFolder& folder, const std::string& relative, const std::string& bytes);

}  // namespace gridvane::garage_fixture
