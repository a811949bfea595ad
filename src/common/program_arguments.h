#pragma once
// The command line as UTF-8 text. Windows hands `main` its arguments in the
// local code page, which cannot hold every file name; the wide command line
// can, so on Windows the arguments are taken from there.

#include <string>
#include <vector>

namespace gridvane {

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace gridvane
