#pragma once
// A new folder of a test's own under the system's temporary folder, removed
// with everything in it when the test ends. Made with std::filesystem
// alone, so that the tests build on Windows too.

#include <filesystem>
#include <string>
#include <string_view>

namespace gridvane::testing {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "gridvane-test-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // The folder, and `relative` inside it, written with "/", which Windows
  // takes too, so that expected output needs no escaped backslashes.
  std::string Path() const { return root_.generic_string(); }
  std::string Path(const std::string& relative) const { return (root_ / relative).generic_string(); }
  // `name` inside the folder, as the system writes paths.
  std::string operator/(const std::string& name) const { return (root_ / name).string(); }
  // `relative` inside the folder, as the system writes paths; the folders
  // on the way are made.
  std::string File(const std::string& relative) const;
  // Writes the bytes to `relative` (folders made) and returns Path(relative).
  std::string Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace gridvane::testing
