#pragma once
// Owners of what a save or an open makes through a FileSystem, so that
// every way out, an exception's included, closes and clears up.

#include <string>
#include <utility>

#include "setupfile/file_system.h"

namespace gridvane {

// An open file, closed when the owner goes.
class FileHandle {
 public:
  FileHandle(FileSystem& files, int handle) : files_(files), handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Get() const { return handle_; }
  void Close() {
    if (handle_ >= 0) files_.Close(std::exchange(handle_, -1));
  }

 private:
  FileSystem& files_;
  int handle_;
};

// A file made to take another's place, removed when the owner goes unless
// it has taken that place.
class TemporaryFile {
 public:
  TemporaryFile(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!placed_) files_.Remove(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }
  void Placed() { placed_ = true; }

 private:
  FileSystem& files_;
  std::string path_;
  bool placed_ = false;
};

}  // namespace gridvane
