#include "support/file_bytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gridvane::testing {

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadBytes(const std::filesystem::path& path) { return ReadWhole(path).value_or(std::string()); }

void WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::size_t BytesChanged(const std::optional<std::string>& before, const std::optional<std::string>& after) {
  if (!before) return after ? after->size() : 0;
  if (!after) return before->size();
  const std::size_t common = std::min(before->size(), after->size());
  std::size_t changed = std::max(before->size(), after->size()) - common;
  for (std::size_t i = 0; i < common; ++i) changed += (*before)[i] != (*after)[i];
  return changed;
}

}  // namespace gridvane::testing
