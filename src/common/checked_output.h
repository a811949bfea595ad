#pragma once
// A program's standard output that remembers why a write to it failed (a
// full disk, a closed pipe). A stream's bad state says only that a write
// failed; the system's reason is gone by the time the program ends, since
// later calls overwrite errno.

#include <cstdio>
#include <streambuf>
#include <string>

namespace gridvane {

// Writes through the C library's `file` as std::cout does, so that its
// buffering and, on Windows, its line ends stay what they were.
class CheckedOutput final : public std::streambuf {
 public:
  explicit CheckedOutput(std::FILE* file) : file_(file) {}

  // Whether every write, and every flush, has gone through.
  bool Written() const { return error_ == 0; }
  // The system's words for the first failure; empty while there is none.
  std::string FailureText() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  void Failed();

  std::FILE* file_;
  int error_ = 0;
};

}  // namespace gridvane
