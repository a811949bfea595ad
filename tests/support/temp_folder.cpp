#include "support/temp_folder.h"

#include <random>
#include <stdexcept>

#include "support/file_bytes.h"

namespace gridvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;

// Makes `prefix` plus random letters there; a name already taken is never
// reused, since create_directory reports whether it made the folder.
fs::path MakeUniqueFolder(std::string_view prefix) {
  static std::mt19937_64 random{std::random_device{}()};
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(prefix);
    for (int k = 0; k < 8; ++k) name += static_cast<char>('a' + random() % 26);
    if (fs::create_directory(base / name)) return base / name;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace

TempFolder::TempFolder(std::string_view prefix) : root_(MakeUniqueFolder(prefix)) {
  // Children of other users (the reliability runs) work in here too.
  fs::permissions(root_, kOpen);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Read-only folders left by a test must become writable to be emptied.
  for (auto it = fs::recursive_directory_iterator(root_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) fs::permissions(it->path(), kOpen, ignored);
  }
  fs::permissions(root_, kOpen, ignored);
  fs::remove_all(root_, ignored);
}

std::string TempFolder::File(const std::string& relative) const {
  const fs::path full = root_ / relative;
  fs::create_directories(full.parent_path());
  return full.string();
}

std::string TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  WriteWhole(File(relative), bytes);
  return Path(relative);
}

}  // namespace gridvane::testing
