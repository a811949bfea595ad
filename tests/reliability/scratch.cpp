/*
 * Gives the reliability tests real files to work on and a child process to work in. ScratchFolder
 * hands its folder to the same kNobody id that RunInChild switches to, so an unprivileged child
 * can create files there. The reading, writing and listing helpers let the parent compare the disk
 * before and after.
 */
#include "scratch.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace gridvane::testing {

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
  // real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "gridvane-reliability-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  // Unprivileged children work in here too.
  ::chmod(path_.c_str(), 0755);
  if (::geteuid() == 0 && ::chown(path_.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("chown failed");
}

ScratchFolder::~ScratchFolder() {
  // Errors go into this variable because a destructor must not throw.
  std::error_code ignored;
  // Read-only folders left by a test must become writable to be emptied.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Runs before the iterator steps into the folder, so a locked one can be entered next. Links
    // are passed over, since chmod would change what they point to.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) ::chmod(it->path().c_str(), 0755);
  }
  ::chmod(path_.c_str(), 0755);
  std::filesystem::remove_all(path_, ignored);
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::error_code error;
  // A missing path or a folder gives nullopt, while an empty file gives an empty string.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Bytes present on one side only count as changed: "abc" against "abXY" gives 2, one difference
// and one extra.
std::size_t BytesChanged(const std::optional<std::string>& before, const std::optional<std::string>& after) {
  if (!before) return after ? after->size() : 0;
  if (!after) return before->size();
  const std::size_t common = std::min(before->size(), after->size());
  std::size_t changed = std::max(before->size(), after->size()) - common;
  for (std::size_t i = 0; i < common; ++i) changed += (*before)[i] != (*after)[i];
  return changed;
}

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting makes listings comparable.
  std::sort(names.begin(), names.end());
  return names;
}

ChildResult RunInChild(const std::function<int()>& work, int deadlineSeconds, bool asNobody) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (asNobody && ::geteuid() == 0) {
      // The user id must go last, because without root the groups could no longer be changed.
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        ::_exit(kCannotDropPrivileges);
      }
    }
    // Nothing may leave the child but its exit code: an escaping exception
    // would carry on running the parent's tests in the child.
    int code = kThrew;
    try {
      code = work();
    } catch (...) {
    }
    ::_exit(code);
  }
  ChildResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadlineSeconds);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) {
      // Death by a signal leaves both `finished` and `timedOut` false.
      result.finished = WIFEXITED(status);
      if (result.finished) result.exitCode = WEXITSTATUS(status);
      return result;
    }
    // Checked only after waitpid, so a child that has already ended is never reported as late.
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      result.timedOut = true;
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace gridvane::testing
