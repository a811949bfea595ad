#pragma once
// gridvane-cli: the setup files read, judged and compared without a window.

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "setupfile/file_system.h"

namespace gridvane::cli {

// Runs the command line `args` (the arguments after the program's name),
// writing results to `out` and messages to `err`. Returns the exit status:
// 0 success, 1 findings (check: a red or dark grey field; diff: the setups
// differ), 2 trouble (wrong arguments, a file that cannot be read).
int RunCli(const std::vector<std::string>& args, FileSystem& files, std::ostream& out, std::ostream& err,
           std::istream& in = std::cin);

}  // namespace gridvane::cli
