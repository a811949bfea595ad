#pragma once
// Paths are UTF-8 text everywhere in the program. std::filesystem keeps
// them in the system's own form (bytes on Linux, UTF-16 on Windows); these
// are the one way across, so that a folder named "Élan" is the same folder
// on both systems. On Linux both directions keep the bytes as they are.

#include <filesystem>
#include <string>
#include <string_view>

namespace gridvane {

std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace gridvane
