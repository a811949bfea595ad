#pragma once
// The setup file the editor last opened or saved, and whether another
// program has changed it since. A change is judged by content, the file's
// size and the 144 + n bytes a setup uses: a new modification time alone,
// or the same bytes written again, is no change.

#include <optional>
#include <string>

#include "setupfile/file_stamp.h"
#include "setupfile/file_system.h"

namespace gridvane {

enum class FileChange { None, Changed, Gone };

class FileWatch {
 public:
  // After a successful open or save: `stamp` is what was read, or what
  // the save wrote.
  void Remember(std::string path, FileStamp stamp);

  // The remembered path; empty while nothing has been opened or saved.
  const std::string& Path() const { return path_; }
  // What the remembered file held when it was opened or saved; nothing
  // while nothing is remembered.
  const std::optional<FileStamp>& Stamp() const { return stamp_; }

  // How the remembered file stands now: Gone when its path names no file
  // any more. A file that is there but cannot be read tells nothing (None).
  // A change the user has already been asked or told about by an earlier
  // call comes back as None, so that each change is raised once; a file
  // that is back as it was resets this. On Changed, `found`, when given,
  // receives what the file holds now.
  FileChange NewChange(FileSystem& files, FileStamp* found = nullptr);

  // Whether a save to `path` would replace what another program wrote into
  // the remembered file. A file that is gone holds nothing to lose. When it
  // would, `found`, when given, receives what the file holds now.
  bool SaveWouldReplaceChange(FileSystem& files, const std::string& path, FileStamp* found = nullptr) const;

 private:
  std::string path_;
  std::optional<FileStamp> stamp_;  // nothing while nothing is remembered
  // The state last raised with the user, when the file differs from the
  // stamp: what it held then, or nothing when it was gone.
  bool raised_ = false;
  std::optional<FileStamp> raisedState_;
};

}  // namespace gridvane
