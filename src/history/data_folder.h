#pragma once
// Where Gridvane keeps its own data (the version store), apart from the
// user's setup files.

#include <string>

#include "common/expected.h"
#include "setupfile/file_error.h"
#include "setupfile/file_system.h"

namespace gridvane {

// The data folder as UTF-8: $GRIDVANE_DATA_DIR when set and not empty (so
// that tests and a second installation use their own), else on Windows the
// local application data folder's "Gridvane", elsewhere
// $XDG_DATA_HOME/gridvane when that is an absolute path, else
// ~/.local/share/gridvane. Empty when no such folder can be named (no home
// folder). The folder need not exist yet.
std::string DataFolder();

// The version store's file in the data folder; empty with no data folder.
std::string VersionStorePath();

// Makes `folder` and each folder above it that is missing, as the version
// store needs before it can make its file there. A folder already there is
// made. Fails with the system's words for the first that cannot be made.
Expected<Done, FileError> MakeDataFolder(FileSystem& files, const std::string& folder);

}  // namespace gridvane
