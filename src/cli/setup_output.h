#pragma once
// A setup file written by gridvane-cli (restore, import): never over an
// existing file unless asked.

#include <string>
#include <string_view>

#include "cli/cli_context.h"

namespace gridvane::cli {

// Writes the setup's 144 + n bytes to `out` by the save's rules. Refuses an
// existing `out` without `force`. Returns the exit status, after a message
// on standard error when it is not success.
int WriteSetupOut(const CliContext& context, const std::string& out, std::string_view bytes, bool force);

}  // namespace gridvane::cli
