#pragma once
// The save path rule: a path must end in ".ST" plus one character, and the
// file's short name, taken from the path's last 13 characters, becomes the
// name field.

#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/file_error.h"

namespace gridvane {

// The name field (up to 8 bytes, upper case in Latin-1) for a save to the
// path, or why the path is refused (ExtensionRefused, NameRefused). The path
// is taken byte by byte. Both "\" and "/" separate folders.
Expected<std::string, FileError> SaveNameField(std::string_view path);

}  // namespace gridvane
