#pragma once
// Where the edit session hands every version of a setup it sees: after an
// open, after a successful save, when another program has changed the
// remembered file. The session knows nothing of how versions are kept (the
// version store and its SQLite stay out of the editor), and a recorder
// never stands in the way of editing: it returns at once and never throws.

#include <string>
#include <string_view>

#include "editor/version_source.h"

namespace gridvane {

class VersionRecorder {
 public:
  virtual ~VersionRecorder() = default;

  // Keeps `bytes` (the file's bytes as read or written: the setup's first
  // 144 + n bytes, later bytes ignored) as the newest version of the setup
  // at `path`. A recorder that cannot keep it lets it go.
  virtual void Record(const std::string& path, std::string_view bytes, VersionSource source) = 0;
};

}  // namespace gridvane
