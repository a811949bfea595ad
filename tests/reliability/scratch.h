#pragma once
// Helpers for the reliability tests on real files: the test kit's folder
// handed to the unprivileged user, folder listings, and running a piece of
// work in a child process (with a deadline, optionally as an unprivileged
// user) so that a hang or a kernel refusal can be observed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane::testing {

// A TempFolder that, when the tests run as root, belongs to kNobody, so
// that unprivileged children can work in it.
class ScratchFolder : public TempFolder {
 public:
  ScratchFolder();
};

// The names in a folder, sorted.
std::vector<std::string> Listing(const std::string& folder);

// The user id that unprivileged children run as.
inline constexpr unsigned kNobody = 65534;

struct ChildResult {
  bool finished = false;     // exited by itself within the deadline
  int exitCode = -1;         // when finished
  bool timedOut = false;     // killed at the deadline
};

// Exit codes of a child that cannot drop its privileges, or whose work threw.
inline constexpr int kCannotDropPrivileges = 99;
inline constexpr int kThrew = 98;

// Runs `work` in a forked child and returns how it ended; the child's exit
// code is what `work` returns. With `asNobody` and a root parent, the child
// first becomes user and group kNobody, so that permission bits bind.
ChildResult RunInChild(const std::function<int()>& work, int deadlineSeconds, bool asNobody = false);

}  // namespace gridvane::testing
