#pragma once
// The checks before gridvane-cli writes a file the user named (export -o,
// import's and restore's OUT): never over the file it reads, never over a
// name that is there already unless asked, and never a new file made where
// a link points.

#include <string>
#include <string_view>

#include "cli/cli_context.h"

namespace gridvane::cli {

// The file a command reads, which its OUT must never replace, and the
// message that says OUT is that file. An empty path reads no file.
struct ReadFrom {
  std::string path;
  std::string (*isOut)(std::string_view out);
};

// Whether `out` may be written now. Refuses `out` when it is the file read
// (however it is reached: another spelling, a symbolic or a hard link),
// with `force` too; and a name that is there as anything (a file, a
// folder, a link to nowhere) without `force`. With `force`, a link to
// nowhere is taken away first, so that the new file takes the link's name
// and nothing is made where the link points. Returns false after one
// message on standard error.
bool MayWriteOut(const CliContext& context, const std::string& out, bool force, const ReadFrom& input);

}  // namespace gridvane::cli
