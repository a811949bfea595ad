/*
 * Writes a test file's bytes at a relative path inside a scratch folder, first making whatever
 * parent folders it needs.
 */
#include "garage_fixture.h"

#include <filesystem>

namespace gridvane::garage_fixture {

std::string Put(const testing::ScratchFolder& folder, const std::string& relative, const std::string& bytes) {
  const std::string path = folder / relative;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  testing::WriteWhole(path, bytes);
  return path;
}

}  // namespace gridvane::garage_fixture
