#pragma once
// Why a setup name of the garage could not be read as a setup, for the list
// and the window to say beside the open's message.

#include <string>
#include <string_view>
#include <utility>

#include "setupfile/file_error.h"
#include "setupfile/file_system.h"

namespace gridvane {

enum class UnreadableKind {
  None,             // read: a setup
  Missing,          // gone since the folder was listed, or a link to nothing
  Empty,            // no bytes at all
  TooShort,         // fewer bytes than the fixed part, or than the comment length asks for
  NotARegularFile,  // a FIFO, a device, a socket
  NoPermission,     // this user may not read it
  LinkLoop,         // symbolic links that lead round in a loop
  NotASetup,        // a comment length no setup has
  Other,            // any other failure; the text is the system's words
};

struct UnreadableReason {
  UnreadableReason() = default;
  UnreadableReason(UnreadableKind kind_, std::string text_, std::string shown_ = {})
      : kind(kind_), text(std::move(text_)), shown(std::move(shown_)) {}

  UnreadableKind kind = UnreadableKind::None;
  // In English, as list --json writes it: "too short: 11 bytes of the 144 every setup has".
  std::string text;
  // The same in the installed language, for a person (Shown); what `text`
  // says, so not compared.
  std::string shown;

  // The reason for a person: `shown`, else `text`.
  const std::string& Shown() const { return shown.empty() ? text : shown; }

  friend bool operator==(const UnreadableReason& a, const UnreadableReason& b) {
    return a.kind == b.kind && a.text == b.text;
  }
};

// The kind as `gridvane-cli list --json` names it: "missing", "empty",
// "too_short", "not_a_regular_file", "no_permission", "link_loop",
// "not_a_setup", "other"; empty for None.
std::string_view UnreadableKindKey(UnreadableKind kind);

// Why the open of the setup name at `path` failed with `error`; `found` is
// what the name led to when its folder was listed (a Link: nowhere). A file
// that holds no setup is read once more, to tell how it falls short.
UnreadableReason WhyUnreadable(FileSystem& files, const std::string& path, EntryKind found, const FileError& error);

}  // namespace gridvane
