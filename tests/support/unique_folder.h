#pragma once
// A new folder of a test's own under the system's temporary folder. Made
// with std::filesystem alone, so that the tests build on Windows too.

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gridvane::testing_support {

// Makes `prefix` plus random letters there; a name already taken is never
// reused, since create_directory reports whether it made the folder.
inline std::filesystem::path MakeUniqueFolder(std::string_view prefix) {
  static std::mt19937_64 random{std::random_device{}()};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(prefix);
    for (int k = 0; k < 8; ++k) name += static_cast<char>('a' + random() % 26);
    if (std::filesystem::create_directory(base / name)) return base / name;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace gridvane::testing_support
