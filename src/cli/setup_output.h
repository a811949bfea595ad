#pragma once
// A setup file written by gridvane-cli (restore, import): never over the
// file the command reads, never over an existing name unless asked.

#include <string>
#include <string_view>

#include "cli/cli_context.h"
#include "cli/out_file.h"

namespace gridvane::cli {

// Writes the setup's 144 + n bytes to `out` by the save's rules, once
// MayWriteOut lets it. Returns the exit status, after a message on
// standard error when it is not success.
int WriteSetupOut(const CliContext& context, const std::string& out, std::string_view bytes, bool force,
                  const ReadFrom& input);

}  // namespace gridvane::cli
