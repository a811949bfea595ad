#pragma once
// A program run as a shell runs it (POSIX only): the command line, its
// standard output and its exit status.

#include <string>
#include <vector>

namespace gridvane::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::string out;  // standard output
};

// `program` and `args`, each quoted for the shell.
std::string CommandLine(const std::string& program, const std::vector<std::string>& args);

// Runs `command` through the shell (redirections included) and waits for it.
ProgramRun RunCommand(const std::string& command);

}  // namespace gridvane::testing
