#pragma once
// Running a piece of work in a child process, with a deadline and
// optionally as an unprivileged user, so that a hang or a kernel refusal
// can be observed. POSIX.

#include <functional>
#include <string>
#include <vector>

namespace gridvane::testing {

// The user id (and group id) that unprivileged children run as.
inline constexpr unsigned kNobody = 65534;

struct ChildResult {
  bool finished = false;  // exited by itself within the deadline
  int exitCode = -1;      // when finished
  bool timedOut = false;  // killed at the deadline
};

// Exit codes of a child that cannot drop its privileges, or whose work threw.
inline constexpr int kCannotDropPrivileges = 99;
inline constexpr int kThrew = 98;

// Runs `work` in a forked child and returns how it ended; the child's exit
// code is what `work` returns. With `asNobody` and a root parent, the child
// first becomes user and group kNobody, so that permission bits bind.
ChildResult RunInChild(const std::function<int()>& work, int deadlineSeconds, bool asNobody = false);

// A program run in a child as RunInChild runs work (the deadline, kNobody),
// its standard input read from `inputFile` (nothing when empty), its
// standard output and error kept. It inherits this process's environment.
struct ProgramInChild {
  ChildResult result;  // exitCode: the program's status
  std::string out;
  std::string err;
};
ProgramInChild RunProgramInChild(const std::string& program, const std::vector<std::string>& args,
                                 int deadlineSeconds, bool asNobody = false, const std::string& inputFile = "");

}  // namespace gridvane::testing
