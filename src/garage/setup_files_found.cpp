#include "garage/setup_files_found.h"

#include <algorithm>
#include <set>

#include "common/text_case.h"

namespace gridvane {
namespace {

std::string Joined(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

// `name` inside `folder`, one separator between them.
std::string Inside(const std::string& folder, const std::string& name) {
#ifdef _WIN32
  const bool separated = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
#else
  const bool separated = !folder.empty() && folder.back() == '/';
#endif
  return separated ? folder + name : folder + "/" + name;
}

}  // namespace

bool HasSetupName(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string ending = AsciiUpper(name.substr(name.size() - 4));
  return ending == ".STG" || ending == ".ST1";
}

Expected<FoundFiles, std::string> FindSetupFiles(FileSystem& files, const std::string& folder, FileLooks looks) {
  FoundFiles found;
  // Each folder by where it really is, so that a link back up is not
  // followed a second time: that ends every link loop. A loop that no link
  // makes (a folder mounted inside itself) ends where its path grows past
  // what the system takes, as a folder that cannot be listed.
  std::set<std::string> visited;
  std::vector<std::string> pending{""};
  while (!pending.empty()) {
    const std::string relative = std::move(pending.back());
    pending.pop_back();
    const std::string here = relative.empty() ? folder : Inside(folder, relative);
    if (auto real = files.RealPath(here); real && !visited.insert(*real).second) continue;
    found.folders.push_back(relative);

    auto entries = files.ListFolder(here);
    if (!entries) {
      if (relative.empty()) return Unexpected{entries.error().description};
      found.unreadableFolders.push_back({relative, entries.error().description});
      continue;
    }
    for (const FolderEntry& entry : *entries) {
      // Only folders and setup names need a look at what the name leads to.
      const bool maybeFolder = entry.kind == EntryKind::Folder || entry.kind == EntryKind::Link;
      const bool setupName = HasSetupName(entry.name);
      if (!maybeFolder && !setupName) continue;
      const std::string inside = Joined(relative, entry.name);
      if (looks == FileLooks::NamesOnly && entry.kind == EntryKind::RegularFile) {
        found.files.push_back({inside, 0, 0, EntryKind::RegularFile});
        continue;
      }
      auto facts = files.FactsOf(Inside(here, entry.name));
      if (!facts) {
        if (facts.error().cause == SystemCause::NoSuchName) continue;  // gone since the folder was listed
        // There but not to be looked at (a path longer than the system
        // takes, say): a setup name is still a row, its read says why; a
        // folder, or a link that may lead to one, is one not listed.
        if (setupName) {
          found.files.push_back({inside, 0, 0, entry.kind});
        } else {
          found.unreadableFolders.push_back({inside, facts.error().description});
        }
        continue;
      }
      if (facts->kind == EntryKind::Folder) {
        pending.push_back(inside);
      } else if (setupName) {
        found.files.push_back({inside, facts->size, facts->modified, facts->kind});
      }
    }
  }
  std::sort(found.files.begin(), found.files.end(),
            [](const FoundFile& a, const FoundFile& b) { return a.relative < b.relative; });
  std::sort(found.unreadableFolders.begin(), found.unreadableFolders.end(),
            [](const FolderProblem& a, const FolderProblem& b) { return a.relative < b.relative; });
  return found;
}

}  // namespace gridvane
