#pragma once
// Why a setup name of the garage could not be read as a setup, for the list
// and the window to say beside the open's message.

#include <string>
#include <string_view>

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
  UnreadableKind kind = UnreadableKind::None;
  std::string text;  // for a person: "too short: 11 bytes of the 144 every setup has"

  friend bool operator==(const UnreadableReason&, const UnreadableReason&) = default;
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
