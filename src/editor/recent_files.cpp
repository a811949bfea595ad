#include "editor/recent_files.h"

#include <algorithm>
#include <utility>

#include "common/full_path.h"

namespace gridvane {
namespace {

// `paths` with empty ones and later repeats left out, and cut to `most`.
std::vector<std::string> Tidied(const std::vector<std::string>& paths, std::size_t most) {
  std::vector<std::string> tidy;
  for (const std::string& path : paths) {
    if (tidy.size() == most) break;
    if (path.empty()) continue;
    const bool repeat =
        std::any_of(tidy.begin(), tidy.end(), [&](const std::string& kept) { return SameFullPath(kept, path); });
    if (!repeat) tidy.push_back(path);
  }
  return tidy;
}

}  // namespace

std::vector<std::string> RecentFiles::Paths() const { return Tidied(store_.Load(), kMostRecent); }

void RecentFiles::Add(const std::string& path) {
  if (path.empty()) return;
  std::vector<std::string> paths{path};
  for (std::string& kept : Paths()) paths.push_back(std::move(kept));
  // The new entry comes first, so a repeat of it further down is the one left out.
  store_.Keep(Tidied(paths, kMostRecent));
}

void RecentFiles::Drop(const std::string& path) {
  std::vector<std::string> paths = Paths();
  std::erase_if(paths, [&](const std::string& kept) { return SameFullPath(kept, path); });
  store_.Keep(paths);
}

bool RecentFiles::Follow(const EditSession& session) {
  const long fileCommands = session.Core().CompletedOpens() + session.Core().CompletedSaves();
  if (fileCommands == seenFileCommands_) return false;
  seenFileCommands_ = fileCommands;
  Add(session.SetupPath());
  return true;
}

void RecentFiles::Open(EditSession& session, FileSystem& files, std::size_t index) {
  const std::vector<std::string> paths = Paths();
  if (index >= paths.size() || session.Core().Ended()) return;
  const std::string path = paths[index];
  if (!session.MayLoseChanges()) return;
  const long opens = session.Core().CompletedOpens();
  session.OpenPath(path);
  if (session.Core().CompletedOpens() != opens) {
    Follow(session);
  } else if (!files.FactsOf(path)) {
    Drop(path);
  }
}

}  // namespace gridvane
