#pragma once
// Helpers for tests that work on real files: a scratch folder that cleans up
// after itself, whole-file reads and writes, folder listings, and running a
// piece of work in a child process (with a deadline, optionally as an
// unprivileged user) so that a hang or a kernel refusal can be observed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gridvane::testing {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The file's bytes, or nothing when there is no regular file there.
std::optional<std::string> ReadWhole(const std::string& path);
void WriteWhole(const std::string& path, const std::string& bytes);

// How many bytes of a file's earlier content are no longer what and where
// they were: differing bytes, plus every byte gained or lost in length (a
// file that vanished or appeared counts whole).
std::size_t BytesChanged(const std::optional<std::string>& before, const std::optional<std::string>& after);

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
