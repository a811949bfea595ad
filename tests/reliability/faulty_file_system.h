#pragma once
// A file system that hands every call to a real one, counts the steps that
// can fail, the bytes that reads ask for and get and the handles left open,
// and can make one chosen step fail the way a full disk or a vanished
// folder would, or throw as a failed allocation would.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "setupfile/file_system.h"

namespace gridvane {

class FaultyFileSystem final : public FileSystem {
 public:
  enum class Fault { Error, Exception };

  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  // The step (1-based, counted over every call that can fail) that fails,
  // and how; 0 lets every step through. Resets the counts.
  void FailAt(int step, Fault fault = Fault::Error);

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
  // Records the step; true when it is the one to fail with an error (it
  // throws when it is the one to throw).
  bool Fails(const char* name);
  Expected<int, FileError> Opened(Expected<int, FileError> handle);

  FileSystem& real_;
  int failAt_ = 0;
  Fault fault_ = Fault::Error;
  bool injected_ = false;
  bool skipFlush_ = false;
  std::function<void(TargetInfo&)> alter_;
  std::vector<std::string> steps_;
  std::size_t bytesRequested_ = 0;
  std::size_t bytesDelivered_ = 0;
  int openHandles_ = 0;
};

}  // namespace gridvane
