#include "history/history_key.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/text_case.h"
#include "common/utf8.h"
#include "common/utf8_path.h"

namespace gridvane {
namespace {

// A path taken apart: where it starts, and the names after that.
struct Parts {
  std::string root;  // "/", "C:", "\\SERVER\SHARE"; empty for a relative path
  std::vector<std::string> names;
};

bool IsSeparator(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Adds the names of `text` to `parts`. Empty names (doubled separators) and
// "." go; ".." takes back the name before it, and at the root stays there.
// Only a path with no root keeps a ".." it cannot take back.
void AddNames(Parts& parts, std::string_view text, PathStyle style) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end], style)) ++end;
    const std::string_view name = text.substr(start, end - start);
    if (name == "..") {
      if (!parts.names.empty() && parts.names.back() != "..") {
        parts.names.pop_back();
      } else if (parts.root.empty()) {
        parts.names.emplace_back(name);
      }
    } else if (!name.empty() && name != ".") {
      parts.names.emplace_back(name);
    }
    start = end + 1;
  }
}

// Whether `path` is resolved without the current folder: "/a" on POSIX; a
// drive followed by a separator ("C:\a") or a share on Windows.
bool IsAbsolute(std::string_view path, PathStyle style) {
  if (style == PathStyle::Posix) return !path.empty() && path.front() == '/';
  const auto separator = [&](std::size_t at) { return at < path.size() && IsSeparator(path[at], style); };
  return (separator(0) && separator(1)) || (StartsWithDrive(path) && separator(2));
}

Parts Resolve(std::string_view path, std::string_view currentFolder, PathStyle style);

// The current folder taken apart; nothing when it is unknown.
Parts Current(std::string_view currentFolder, PathStyle style) {
  return currentFolder.empty() ? Parts{} : Resolve(currentFolder, {}, style);
}

Parts ResolvePosix(std::string_view path, std::string_view currentFolder) {
  Parts parts;
  if (!path.empty() && path.front() == '/') {
    parts.root.assign(1, '/');  // a character: GCC 12 at -O3 warns falsely on the literal
  } else {
    parts = Current(currentFolder, PathStyle::Posix);
  }
  AddNames(parts, path, PathStyle::Posix);
  return parts;
}

Parts ResolveWindows(std::string_view path, std::string_view currentFolder) {
  const auto separator = [&](std::size_t at) { return at < path.size() && IsSeparator(path[at], PathStyle::Windows); };
  Parts parts;
  if (separator(0) && separator(1)) {
    // A share: "\\server\share" is its root, as a drive is a local path's,
    // so that no ".." climbs out of it.
    std::size_t at = 2;
    // Characters, not strings: GCC 12 at -O3 warns falsely on a literal
    // assigned or appended here.
    parts.root.assign(1, '\\');  // the second comes with the server
    for (int k = 0; k < 2; ++k) {
      while (separator(at)) ++at;
      std::size_t end = at;
      while (end < path.size() && !separator(end)) ++end;
      if (end == at) break;
      parts.root.push_back('\\');
      parts.root.append(path.substr(at, end - at));
      at = end;
    }
    AddNames(parts, path.substr(at), PathStyle::Windows);
    return parts;
  }
  if (StartsWithDrive(path)) {
    const std::string drive(path.substr(0, 2));
    if (!separator(2)) {
      // "C:a" is taken from the current folder when that is on drive C:,
      // else from the drive's root (the system's folder there is unknown).
      parts = Current(currentFolder, PathStyle::Windows);
      if (!EqualIgnoringCase(parts.root, drive)) parts = Parts{drive, {}};
    } else {
      parts.root = drive;
    }
    AddNames(parts, path.substr(2), PathStyle::Windows);
    return parts;
  }
  parts = Current(currentFolder, PathStyle::Windows);
  // "\a" starts from the current folder's drive or share.
  if (separator(0)) parts.names.clear();
  AddNames(parts, path, PathStyle::Windows);
  return parts;
}

Parts Resolve(std::string_view path, std::string_view currentFolder, PathStyle style) {
  return style == PathStyle::Windows ? ResolveWindows(path, currentFolder) : ResolvePosix(path, currentFolder);
}

// Upper-cases the letters that Latin-1 has in both cases; bytes that are
// no UTF-8 stay as they are.
std::string WindowsCase(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = DecodeUtf8(text, at);
    if (character.valid) {
      AppendUtf8(upper, Latin1Upper(character.code));
    } else {
      upper += text[at];
    }
    at += character.length;
  }
  return upper;
}

}  // namespace

std::string HistoryKey(std::string_view path, std::string_view currentFolder, PathStyle style) {
  const Parts parts = Resolve(path, currentFolder, style);
  const char separator = style == PathStyle::Windows ? '\\' : '/';
  std::string key = parts.root;
  // The POSIX root is a separator itself; a drive or a share is followed by one.
  if (style == PathStyle::Windows && !parts.root.empty()) key += separator;
  for (std::size_t k = 0; k < parts.names.size(); ++k) {
    if (k > 0) key += separator;
    key += parts.names[k];
  }
  return style == PathStyle::Windows ? WindowsCase(key) : key;
}

std::string CurrentFolderFor(std::string_view path) {
  if (IsAbsolute(path, kSystemPathStyle)) return {};
  std::string currentFolder;
  try {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error) currentFolder = Utf8FromPath(current);
  } catch (const std::exception&) {
    // A current folder that cannot be written as UTF-8 is no known folder.
  }
  return currentFolder;
}

std::string HistoryKey(const std::string& path) { return HistoryKey(path, CurrentFolderFor(path), kSystemPathStyle); }

}  // namespace gridvane
