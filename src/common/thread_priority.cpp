#include "common/thread_priority.h"

#ifdef _WIN32
#include <windows.h>
#elif defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#endif

namespace gridvane {
namespace {

#ifdef __linux__
// On Linux a thread has a nice value of its own, and a new thread starts
// with its maker's: the value is set `steps` below the program's main
// thread (the process's own value), and never raised again.
void NiceBelowTheProgram(int steps) {
  errno = 0;
  const int program = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
  if (errno != 0) return;
  const auto thread = static_cast<id_t>(::gettid());
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, thread);
  if (errno != 0) return;
  const int wanted = std::min(program + steps, 19);
  if (nice < wanted) ::setpriority(PRIO_PROCESS, thread, wanted);
}
#endif

}  // namespace

void LowerThisThreadsPriority() {
#ifdef _WIN32
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(__linux__)
  NiceBelowTheProgram(10);
#endif
}

void GiveThisThreadTheLowestPriority() {
#ifdef _WIN32
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_LOWEST);
#elif defined(__linux__)
  NiceBelowTheProgram(19);
#endif
}

}  // namespace gridvane
