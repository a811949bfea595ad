#pragma once
// A file's bytes read and written whole, in binary.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace gridvane::testing {

// The file's bytes, or nothing when there is no regular file there.
std::optional<std::string> ReadWhole(const std::filesystem::path& path);
// The file's bytes; empty when there is no file.
std::string ReadBytes(const std::filesystem::path& path);
// Replaces the file's bytes; throws when they cannot be written.
void WriteWhole(const std::filesystem::path& path, const std::string& bytes);

// How many bytes of a file's earlier content are no longer what and where
// they were: differing bytes, plus every byte gained or lost in length (a
// file that vanished or appeared counts whole).
std::size_t BytesChanged(const std::optional<std::string>& before, const std::optional<std::string>& after);

}  // namespace gridvane::testing
