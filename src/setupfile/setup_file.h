#pragma once
// Opening and saving a setup file. Both are all or nothing: a failed open
// gives no content, a failed save leaves the file's bytes as they were.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "common/notice.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_content.h"

namespace gridvane {

// Reads the setup at `path` (a regular file, for reading only). On failure
// the notice to show: "Error in opening file!".
Expected<SetupContent, Notice> OpenFile(FileSystem& files, const std::string& path);

// Writes the field texts and the comment into the file at `path`: the new
// 144 + n bytes over the file's earlier content, whatever lay past them
// kept, through a temporary file in the same folder that replaces the
// target only once it is complete. Returns the notice to show when the path
// is refused or the save fails; nothing on success.
std::optional<Notice> SaveFile(FileSystem& files, const std::string& path,
                               const std::array<std::string, kFieldCount>& fieldTexts, std::string_view comment);

}  // namespace gridvane
