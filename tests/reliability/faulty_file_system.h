#pragma once
// A file system that hands every call to a real one, counts the steps that
// can fail and the bytes that reads ask for and get, and can make one chosen
// step fail the way a full disk or a vanished folder would.

#include <cstddef>
#include <string>
#include <vector>

#include "setupfile/file_system.h"

namespace gridvane {

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  // The step (1-based, counted over every call that can fail) that fails;
  // 0 lets every step through. Resets the counts.
  void FailAt(int step);

  // Lets Flush succeed without syncing: for tests that save thousands of
  // times and do not test what reaches the disk.
  void SkipFlush(bool skip) { skipFlush_ = skip; }

  int Steps() const { return static_cast<int>(steps_.size()); }
  const std::vector<std::string>& StepNames() const { return steps_; }
  bool Injected() const { return injected_; }
  std::size_t BytesRequested() const { return bytesRequested_; }
  std::size_t BytesDelivered() const { return bytesDelivered_; }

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
  // Records the step; true when it is the one to fail.
  bool Fails(const char* name);

  FileSystem& real_;
  int failAt_ = 0;
  bool injected_ = false;
  bool skipFlush_ = false;
  std::vector<std::string> steps_;
  std::size_t bytesRequested_ = 0;
  std::size_t bytesDelivered_ = 0;
};

}  // namespace gridvane
