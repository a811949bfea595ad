#pragma once
// File > Open Recent: the setups last opened or saved, newest first, at
// most kMostRecent of them. One file is one entry however its path was
// written ("./a.stg" and "a.stg" are one); the entry keeps the path as it
// was last opened or saved. The list lives in a RecentStore, read at every
// look, so that two windows sharing one store see each other's changes.

#include <cstddef>
#include <string>
#include <vector>

#include "editor/edit_session.h"
#include "editor/recent_store.h"
#include "setupfile/file_system.h"

namespace gridvane {

class RecentFiles {
 public:
  static constexpr std::size_t kMostRecent = 8;

  // The list kept in `store`, which must outlive it.
  explicit RecentFiles(RecentStore& store) : store_(store) {}

  // Newest first, at most kMostRecent; a store holding more, an empty path
  // or one file twice is read as the list it should have been.
  std::vector<std::string> Paths() const;
  // `path` comes first, taking the place of its earlier entry; the oldest
  // beyond kMostRecent goes. An empty path changes nothing.
  void Add(const std::string& path);
  // The entry of `path`, however written, goes.
  void Drop(const std::string& path);

  // After each open or save the session completed since the last call, its
  // setup file comes first. A front calls it after every user action; true
  // when the list was kept anew.
  bool Follow(const EditSession& session);

  // Opens entry `index` (0 first) as "&Open" opens a chosen file, after
  // the session's MayLoseChanges (No opens nothing). A file that has gone
  // gets the open's own message and leaves the list. An index past the
  // list does nothing.
  void Open(EditSession& session, FileSystem& files, std::size_t index);

 private:
  RecentStore& store_;
  long seenFileCommands_ = 0;  // the session's opens and saves completed when Follow last looked
};

}  // namespace gridvane
