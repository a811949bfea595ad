#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  gridvane::PosixFileSystem files;
  const int status = gridvane::cli::RunCli(args, files, std::cout, std::cerr);
  std::cout.flush();
  // A result that could not be written (a full disk, a closed pipe) is no success.
  if (!std::cout && status == 0) return 2;
  return status;
}
