#pragma once
// The one file system double. It holds its files in memory, or hands every
// call to a real file system; either way it counts the steps that can fail,
// the files opened for reading and for writing, the bytes that reads ask
// for and get and the handles left open, and can
// make one chosen step (or every step) fail the way a full disk or a
// vanished folder would, or throw as a failed allocation would.
//
// In memory it can also play another program writing or deleting a setup
// between the editor's looks at it. A file opened for reading keeps the
// bytes it had, as an open file does when it is replaced. Its folders are
// those made and those a file lies in, "/" between names; it has no links,
// and a file's modification time is the count of its whole writes, in
// seconds.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "setupfile/file_system.h"

namespace gridvane::testing {

class FakeFileSystem final : public FileSystem {
 public:
  // Error: the step reports a system error. Exception: it throws
  // std::runtime_error. OutOfMemory: it throws std::bad_alloc.
  enum class Fault { Error, Exception, OutOfMemory };

  // Files held in memory, none at first.
  FakeFileSystem();
  // Every call handed to `real`.
  explicit FakeFileSystem(FileSystem& real);
  ~FakeFileSystem() override;
  FakeFileSystem(const FakeFileSystem&) = delete;
  FakeFileSystem& operator=(const FakeFileSystem&) = delete;

  // In memory only (they throw std::logic_error over a real file system):
  // Another program writes the whole file anew, even with the bytes it
  // held (a new modification time and nothing else).
  void Put(const std::string& path, std::string bytes);
  // Another program deletes the file, or renames it to `to` when given.
  void Take(const std::string& path, const std::optional<std::string>& to = std::nullopt);
  // The file stays but can no longer be opened for reading.
  void Deny(const std::string& path);
  // The file's bytes; nothing when there is no such file.
  std::optional<std::string> Bytes(const std::string& path) const;
  // How many times the file has been written whole, by anyone.
  int Writes(const std::string& path) const;

  // The step (1-based, counted over every call that can fail) that fails,
  // and how; 0 lets every step through. Resets the counts.
  void FailAt(int step, Fault fault = Fault::Error);
  // Every step from now on fails. Resets the counts.
  void FailEveryStep(Fault fault);
  // Starts every count (steps, opens, bytes) from nothing.
  void ResetCounts();

  // Runs before each open for reading, so that a test can change the files
  // in the middle of a scan.
  void OnOpenForReading(std::function<void(const std::string&)> hook) { onOpen_ = std::move(hook); }

  // The file system the calls are handed to: what a test reads through it
  // counts no step and meets no fault.
  FileSystem& Inner() { return real_; }

  // Lets Flush succeed without syncing: for tests that save thousands of
  // times and do not test what reaches the disk.
  void SkipFlush(bool skip) { skipFlush_ = skip; }

  // Changes the facts InspectTarget reports, to steer a save's way.
  void AlterTargets(std::function<void(TargetInfo&)> alter) { alter_ = std::move(alter); }

  int Steps() const { return static_cast<int>(steps_.size()); }
  const std::vector<std::string>& StepNames() const { return steps_; }
  bool Injected() const { return injected_; }
  std::size_t BytesRequested() const { return bytesRequested_; }
  std::size_t BytesDelivered() const { return bytesDelivered_; }
  // Handles opened and not yet closed.
  int OpenHandles() const { return openHandles_; }
  // The files opened for reading (whether or not the open succeeded), by
  // path, and how often.
  const std::map<std::string, int>& ReadOpens() const { return readOpens_; }
  // The files opened or made for writing.
  int WriteOpens() const { return writeOpens_; }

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
  class Memory;

  Memory& InMemory() const;
  // Records the step; true when it is the one to fail with an error (it
  // throws when it is the one to throw).
  bool Fails(const char* name);
  // Counts a handle opened (a handle, or an OpenedFile).
  template <class Handle>
  Expected<Handle, FileError> Opened(Expected<Handle, FileError> handle);

  std::unique_ptr<Memory> memory_;
  FileSystem& real_;
  int failAt_ = 0;
  bool failEvery_ = false;
  Fault fault_ = Fault::Error;
  bool injected_ = false;
  bool skipFlush_ = false;
  std::function<void(TargetInfo&)> alter_;
  std::function<void(const std::string&)> onOpen_;
  std::vector<std::string> steps_;
  std::size_t bytesRequested_ = 0;
  std::size_t bytesDelivered_ = 0;
  int openHandles_ = 0;
  std::map<std::string, int> readOpens_;
  int writeOpens_ = 0;
};

}  // namespace gridvane::testing
