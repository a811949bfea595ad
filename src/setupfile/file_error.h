#pragma once
// Why an open or a save of a setup did not happen: what kind of failure, and
// the words of whoever reported it (the system, the codec). The fronts word
// their messages from it.

#include <string>

namespace gridvane {

enum class FileErrorKind {
  ExtensionRefused,  // a save path that does not end in ".ST" plus one character
  NameRefused,       // a save path whose file name is too long for the short name
  NotASetup,         // bytes that hold no setup (too short, a comment length out of range)
  NotStorable,       // a value or a comment that the file cannot hold
  System,            // the system refused or failed a step of the file access
};

// What the system's refusal (FileErrorKind::System) was, where a program
// acts on it without reading the words (the garage says why a setup could
// not be read); Other for every other failure and kind.
enum class SystemCause {
  Other,
  NoSuchName,       // nothing by that name, or a folder on the way missing
  NoPermission,     // this user may not
  LinkLoop,         // symbolic links that lead round in a loop
  NotARegularFile,  // a folder, FIFO, device or socket where a file must be
};

struct FileError {
  FileErrorKind kind = FileErrorKind::System;
  std::string description;  // empty for the two path refusals
  SystemCause cause = SystemCause::Other;

  friend bool operator==(const FileError&, const FileError&) = default;
};

}  // namespace gridvane
