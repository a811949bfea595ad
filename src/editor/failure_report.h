#pragma once
// A program's last line of defence, shared by gridvane-cli and
// gridvane-script: a failure nothing else caught is told as the window tells
// it, and the program ends with a failure status instead of aborting
// without a word.

#include <functional>
#include <iosfwd>
#include <string_view>

namespace gridvane {

// Returns what `run` returns; when it throws, writes "PROGRAM: Unexpected
// error: " and the failure's description as one line to `err` and returns
// `status`.
int RunReportingFailure(const std::function<int()>& run, std::ostream& err, std::string_view program, int status);

}  // namespace gridvane
