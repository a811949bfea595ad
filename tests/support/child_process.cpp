#include "support/child_process.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace gridvane::testing {

ChildResult RunInChild(const std::function<int()>& work, int deadlineSeconds, bool asNobody) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (asNobody && ::geteuid() == 0) {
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
      result.finished = WIFEXITED(status);
      if (result.finished) result.exitCode = WEXITSTATUS(status);
      return result;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      result.timedOut = true;
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

namespace {

// A file of its own under the temporary folder, open for the child to
// write and for the parent to read back; removed when let go.
class CaptureFile {
 public:
  CaptureFile() {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/gridvane-child-XXXXXX";
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) throw std::runtime_error("cannot make a file for a child's output");
  }
  ~CaptureFile() {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;
  int Fd() const { return fd_; }
  std::string Text() const {
    std::string text;
    char buffer[4096];
    ssize_t n;
    off_t at = 0;
    while ((n = ::pread(fd_, buffer, sizeof buffer, at)) > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
      at += n;
    }
    return text;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace

ProgramInChild RunProgramInChild(const std::string& program, const std::vector<std::string>& args,
                                 int deadlineSeconds, bool asNobody, const std::string& inputFile) {
  const CaptureFile out;
  const CaptureFile err;
  ProgramInChild run;
  run.result = RunInChild(
      [&] {
        const int input = ::open(inputFile.empty() ? "/dev/null" : inputFile.c_str(), O_RDONLY);
        if (input < 0 || ::dup2(input, 0) < 0 || ::dup2(out.Fd(), 1) < 0 || ::dup2(err.Fd(), 2) < 0) return 127;
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        return 127;
      },
      deadlineSeconds, asNobody);
  run.out = out.Text();
  run.err = err.Text();
  return run;
}

}  // namespace gridvane::testing
