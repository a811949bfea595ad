#include "common/full_path.h"

#include <filesystem>
#include <system_error>

namespace gridvane {

std::string FullPath(const std::string& path) {
  std::error_code error;
  // An empty path names the current folder itself.
  const std::filesystem::path full =
      path.empty() ? std::filesystem::current_path(error) : std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

}  // namespace gridvane
