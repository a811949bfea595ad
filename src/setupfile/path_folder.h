#pragma once
// The folder part of a file path, where a save puts its temporary file.

#include <string>

namespace gridvane {

// "." for a bare file name. On Windows "\" separates folders as well as
// "/", and a drive's root ("C:\") keeps its separator.
std::string FolderOf(const std::string& path);

}  // namespace gridvane
