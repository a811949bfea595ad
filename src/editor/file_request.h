#pragma once
// What a file dialog is asked: one request, made whole by the command that
// asks, so that every dialog of the program (open, save, compare, a folder
// to look through, an import or an export) is shown the same way.

#include <string>

namespace gridvane {

struct FileRequest {
  enum class Action { Open, Save };
  enum class Target { File, Folder };

  std::string title;   // the caption; empty for the dialog's own ("Open", "Save As", "Find Directory")
  std::string filter;  // "description|pattern|description|pattern..."; the first pair is selected; none for a folder
  // Where the dialog starts: a file's path it proposes (its folder shown,
  // its name filled in) or, for a folder, that folder; empty: wherever the
  // dialog was last.
  std::string start;
  Action action = Action::Open;
  Target target = Target::File;

  friend bool operator==(const FileRequest&, const FileRequest&) = default;
};

}  // namespace gridvane
