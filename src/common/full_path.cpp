#include "common/full_path.h"

#include <filesystem>
#include <system_error>

#include "common/utf8_path.h"

namespace gridvane {

std::string FullPath(const std::string& path) {
  try {
    std::error_code error;
    // An empty path names the current folder itself.
    const std::filesystem::path full =
        path.empty() ? std::filesystem::current_path(error) : std::filesystem::absolute(PathFromUtf8(path), error);
    return error ? path : Utf8FromPath(full);
  } catch (const std::exception&) {
    // On Windows a path that is not UTF-8 cannot be converted; it is opened
    // (and refused) as it is.
    return path;
  }
}

bool SameFullPath(const std::string& a, const std::string& b) {
  return PathFromUtf8(FullPath(a)).lexically_normal() == PathFromUtf8(FullPath(b)).lexically_normal();
}

}  // namespace gridvane
