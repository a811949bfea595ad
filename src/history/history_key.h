#pragma once
// The name the version store keeps a setup's history under. One setup file
// has one history, however its path was written: the key is the path made
// absolute and normal, so "/a/./b.stg", "/a//b.stg" and "/a/x/../b.stg" are
// all "/a/b.stg".
//
// The key is lexical: links are not followed. A ".." takes back the name
// before it even where that name is a link, and a file reached through two
// links has two histories. Following links would need the file system at
// every call and would change a setup's key when a link is moved; a key
// made from the text alone stays what the user opened.

#include <string>
#include <string_view>

namespace gridvane {

// How a system writes paths. Windows: "\" and "/" both separate, a path
// starts from a drive ("C:\") or a share ("\\server\share\"), and names
// differ in case only in the user's eyes.
enum class PathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr PathStyle kSystemPathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kSystemPathStyle = PathStyle::Posix;
#endif

// The key for `path` (UTF-8), taken from `currentFolder` (absolute, in the
// same style) when relative; an empty path is the current folder. Empty
// names, "." and ".." go; ".." at the root stays at the root. POSIX keeps
// every other byte, a backslash too. Windows writes every separator as "\"
// and the drive, the share and every name in upper case, as its file
// systems compare them (the letters that Latin-1 has in both cases; other
// scripts keep their case). A relative path with no current folder known
// (an empty one) is made normal but stays relative.
std::string HistoryKey(std::string_view path, std::string_view currentFolder, PathStyle style);

// The folder `path` is taken from on this system: the process's current
// folder when the path is relative, else empty (an absolute path needs
// none, so the system is not asked). Empty too when the current folder is
// unknown.
std::string CurrentFolderFor(std::string_view path);

// The same on this system, from the process's current folder.
std::string HistoryKey(const std::string& path);

}  // namespace gridvane
