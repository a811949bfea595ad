#include "common/checked_output.h"

#include <cerrno>
#include <cstring>

namespace gridvane {

std::string CheckedOutput::FailureText() const {
  if (error_ == 0) return {};
  return error_ > 0 ? std::strerror(error_) : "the system gives no reason";
}

void CheckedOutput::Failed() {
  if (error_ == 0) error_ = errno != 0 ? errno : -1;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize CheckedOutput::xsputn(const char* bytes, std::streamsize count) {
  // After the first failure nothing more goes out: a later write that got
  // through would leave a hole in the middle of the output.
  if (error_ != 0) return 0;
  errno = 0;
  const std::size_t put = std::fwrite(bytes, 1, static_cast<std::size_t>(count), file_);
  if (put < static_cast<std::size_t>(count)) Failed();
  return static_cast<std::streamsize>(put);
}

int CheckedOutput::sync() {
  if (error_ != 0) return -1;
  errno = 0;
  if (std::fflush(file_) != 0) {
    Failed();
    return -1;
  }
  return 0;
}

}  // namespace gridvane
