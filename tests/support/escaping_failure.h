#pragma once
// What may escape a program's work to its last catch: a failure with a
// description, running out of memory, and a throw of something that is no
// exception at all. The catch of each program is tested against the one
// table, each prefixing its own name ("PROGRAM: Unexpected error: ...").

#include <new>
#include <stdexcept>

namespace gridvane::testing {

struct EscapingFailure {
  const char* name;
  void (*fail)();
  const char* description;  // as the catch tells it, after "Unexpected error: "
};

inline constexpr EscapingFailure kEscapingFailures[] = {
    {"a described failure", [] { throw std::runtime_error("the disk went away"); }, "the disk went away"},
    {"no memory left", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
    {"a failure with no description", [] { throw 42; }, "unknown failure"},
};

}  // namespace gridvane::testing
