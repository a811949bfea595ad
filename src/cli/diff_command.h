#pragma once
// gridvane-cli diff A B

#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

// Writes the parameters whose values differ between setups A and B, with
// both values and B - A (also as real values where the parameter is stored
// in hundredths or thousandths), and whether the comments differ. Returns
// 0 when the setups agree, 1 when they differ, 2 when one cannot be read.
int RunDiff(const CliContext& context, const std::string& pathA, const std::string& pathB);

}  // namespace gridvane::cli
