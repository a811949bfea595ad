#pragma once
// gridvane-cli's last line of defence: a failure nothing else caught is
// told as gridvane-script and the window tell it, and the program ends with
// a failure status instead of aborting without a word.

#include <functional>
#include <iosfwd>

namespace gridvane::cli {

// Returns what `run` returns; when it throws, writes "gridvane-cli:
// Unexpected error: " and the failure's description as one line to `err`
// and returns 2, the status of trouble (1 would read as a finding of check
// or diff).
int ReportingUnexpectedFailure(const std::function<int()>& run, std::ostream& err);

}  // namespace gridvane::cli
