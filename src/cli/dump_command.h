#pragma once
// gridvane-cli dump FILE [--json]

#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

// Writes the 33 parameters (with their real values where they are stored in
// hundredths or thousandths), the name field and the comment of one setup,
// as text or as JSON. Returns the exit status.
int RunDump(const CliContext& context, const std::string& path, bool json);

}  // namespace gridvane::cli
