#pragma once
// A path made whole before the track is looked for in it: folders named
// after a track count, so a relative path gets the current folder in front.

#include <string>

namespace gridvane {

// `path` (the system's bytes) taken from the current folder when relative
// (an empty path is the current folder);
// an absolute path, and any path when the current folder is unknown, comes
// back as it is. Nothing is resolved: "." and ".." stay, since the system
// resolves them past links.
std::string FullPath(const std::string& path);

// Whether `a` and `b` are one path once made full and lexically normal
// ("./a.stg", "a.stg" and "x/../a.stg" are one). Links are not followed.
bool SameFullPath(const std::string& a, const std::string& b);

}  // namespace gridvane
