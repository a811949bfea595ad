#include "garage/setup_files_found.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/text_case.h"
#include "common/utf8_path.h"

namespace gridvane {
namespace {

namespace fs = std::filesystem;

// Deeper than any real setup folder; ends a loop that no link makes (a
// folder mounted inside itself).
constexpr int kMaxDepth = 64;

struct Facts {
  bool exists = false;
  bool folder = false;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
};

// What the name leads to, links followed; a broken or looping link is a
// name that exists but leads nowhere.
Facts FactsOf(const fs::path& path) {
  Facts facts;
#ifndef _WIN32
  // One call for kind, size and time: the scan of a large folder is mostly this.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    facts.exists = true;
    facts.folder = S_ISDIR(st.st_mode);
    facts.size = static_cast<std::uint64_t>(st.st_size);
    facts.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return facts;
  }
  facts.exists = ::lstat(path.c_str(), &st) == 0;
#else
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!error && fs::exists(status)) {
    facts.exists = true;
    facts.folder = fs::is_directory(status);
    if (fs::is_regular_file(status)) {
      const auto size = fs::file_size(path, error);
      if (!error) facts.size = size;
    }
    const auto time = fs::last_write_time(path, error);
    if (!error) {
      const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
      facts.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    }
    return facts;
  }
  facts.exists = fs::exists(fs::symlink_status(path, error));
#endif
  return facts;
}

std::string Joined(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

struct PendingFolder {
  std::string relative;
  int depth = 0;
};

}  // namespace

bool HasSetupName(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string ending = AsciiUpper(name.substr(name.size() - 4));
  return ending == ".STG" || ending == ".ST1";
}

Expected<FoundFiles, std::string> FindSetupFiles(const std::string& folder) {
  const fs::path root = PathFromUtf8(folder);
  FoundFiles found;
  // Each folder by where it really is, so that a link back up is not
  // followed a second time.
  std::set<fs::path> visited;
  std::vector<PendingFolder> pending{{"", 0}};
  while (!pending.empty()) {
    const PendingFolder current = std::move(pending.back());
    pending.pop_back();
    const fs::path here = current.relative.empty() ? root : root / PathFromUtf8(current.relative);
    std::error_code error;
    const fs::path real = fs::canonical(here, error);
    if (!error && !visited.insert(real).second) continue;

    fs::directory_iterator entries(here, error);
    if (error) {
      if (current.relative.empty()) return Unexpected{error.message()};
      found.unreadableFolders.push_back({current.relative, error.message()});
      continue;
    }
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
      const fs::path& path = entries->path();
      const std::string name = Utf8FromPath(path.filename());
      // Only folders and setup names need a look at what the name leads to.
      std::error_code kindError;
      const bool maybeFolder = entries->is_directory(kindError) || entries->is_symlink(kindError);
      const bool setupName = HasSetupName(name);
      if (!maybeFolder && !setupName) continue;
      const Facts facts = FactsOf(path);
      if (!facts.exists) continue;  // gone since the folder was listed
      if (facts.folder) {
        if (current.depth < kMaxDepth) pending.push_back({Joined(current.relative, name), current.depth + 1});
      } else if (setupName) {
        found.files.push_back({Joined(current.relative, name), facts.size, facts.modified});
      }
    }
    if (error) found.unreadableFolders.push_back({current.relative, error.message()});
  }
  std::sort(found.files.begin(), found.files.end(),
            [](const FoundFile& a, const FoundFile& b) { return a.relative < b.relative; });
  std::sort(found.unreadableFolders.begin(), found.unreadableFolders.end(),
            [](const FolderProblem& a, const FolderProblem& b) { return a.relative < b.relative; });
  return found;
}

}  // namespace gridvane
