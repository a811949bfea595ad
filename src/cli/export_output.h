#pragma once
// The file that export -o writes: never the setup it reads, and never an
// existing file unless asked.

#include <string>
#include <string_view>

#include "cli/cli_context.h"

namespace gridvane::cli {

// Writes `text` as the whole file `out`, once MayWriteOut lets it (`input`
// being the setup exported). Returns the exit status, after a message on
// standard error when it is not success.
int WriteExportOut(const CliContext& context, const std::string& input, const std::string& out, std::string_view text,
                   bool force);

}  // namespace gridvane::cli
