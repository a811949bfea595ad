#pragma once
// gridvane-script's last line of defence: a failure nothing else caught is
// told as the window tells it, and the program ends with status 1 instead
// of vanishing without a word.

#include <functional>
#include <iosfwd>

namespace gridvane {

inline constexpr int kExitUnexpectedFailure = 1;

// Returns what `run` returns; when it throws, writes "gridvane-script:
// Unexpected error: " and the failure's description as one line to `err`
// and returns kExitUnexpectedFailure.
int ReportingUnexpectedFailure(const std::function<int()>& run, std::ostream& err);

}  // namespace gridvane
