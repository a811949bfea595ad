#pragma once
// gridvane-cli compare A B [C ...] [--all] [--json]

#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace gridvane::cli {

struct CompareOptions {
  bool all = false;  // every parameter, not only those that differ
  bool json = false;
};

// The setups side by side, the first the reference: each parameter's values
// with their real values where the parameter is scaled, and each other
// setup's difference from the first (X - A). Returns 0, or 2 when a file
// cannot be read.
int RunCompare(const CliContext& context, const std::vector<std::string>& paths, const CompareOptions& options);

}  // namespace gridvane::cli
