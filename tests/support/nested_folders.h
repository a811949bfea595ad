#pragma once
// Folder trees deeper than a path can name: each folder made and entered
// relative to the one above it, so that a test can build (and remove) a
// tree whose paths grow past what the system takes whole. POSIX only.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gridvane::testing {

// Makes `names` inside `top`, each folder inside the one before; calls
// `inEach` in each folder made, with its level (0 for the first) and an open
// descriptor of it.
void MakeNestedFolders(const std::string& top, const std::vector<std::string>& names,
                       const std::function<void(std::size_t level, int folder)>& inEach);

// Writes `bytes` as the file `name` in the open folder `folder`.
void WriteInFolder(int folder, const std::string& name, const std::string& bytes);

// Removes everything inside `folder`, however deep, the folder itself kept.
void RemoveEverythingInside(const std::string& folder);

}  // namespace gridvane::testing
