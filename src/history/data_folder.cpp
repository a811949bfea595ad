#include "history/data_folder.h"

#include <cstdlib>
#include <optional>

#include "setupfile/path_folder.h"

#ifdef _WIN32
// windows.h first: the shell headers build on its declarations.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "common/windows_text.h"
#endif

namespace gridvane {
namespace {

// An environment variable's value, UTF-8; nothing when unset or empty.
std::optional<std::string> Environment(const char* name) {
#ifdef _WIN32
  const std::wstring wide = Utf16FromUtf8(name);
  const wchar_t* value = _wgetenv(wide.c_str());
  if (!value || !*value) return std::nullopt;
  return Utf8FromUtf16(value);
#else
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
#endif
}

#ifdef _WIN32
std::string LocalAppData() {
  PWSTR folder = nullptr;
  std::string path;
  if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK) path = Utf8FromUtf16(folder);
  CoTaskMemFree(folder);
  if (path.empty()) path = Environment("LOCALAPPDATA").value_or("");
  return path;
}
#endif

}  // namespace

std::string DataFolder() {
  if (auto own = Environment("GRIDVANE_DATA_DIR")) return *own;
#ifdef _WIN32
  const std::string local = LocalAppData();
  return local.empty() ? std::string() : local + "\\Gridvane";
#else
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->front() == '/') return *xdg + "/gridvane";
  if (auto home = Environment("HOME")) return *home + "/.local/share/gridvane";
  return {};
#endif
}

std::string VersionStorePath() {
  const std::string folder = DataFolder();
  return folder.empty() ? std::string() : folder + "/history.sqlite";
}

Expected<Done, FileError> MakeDataFolder(FileSystem& files, const std::string& folder) {
  if (auto facts = files.FactsOf(folder); facts && facts->kind == EntryKind::Folder) return Done{};
  // The folders above first, from the first one there down. The path grows
  // no shorter only at a root or at ".", which are there.
  const std::string above = FolderOf(folder);
  if (above.size() < folder.size()) {
    if (auto made = MakeDataFolder(files, above); !made) return made;
  }
  return files.MakeFolder(folder);
}

}  // namespace gridvane
