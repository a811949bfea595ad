#pragma once
// gridvane-cli log-run FILE --best TIME [--laps N] [--note TEXT] and runs
// FILE [--json]: the diary of the version store, written by log-run alone.

#include <optional>
#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

struct LogRunOptions {
  std::string best;
  std::optional<std::string> laps;
  std::optional<std::string> note;
};

// Logs a run against the version the setup at `path` holds. Returns 0, or
// 2 with nothing written when the time or the laps are none, the setup
// cannot be read, or the store cannot be written.
int RunLogRun(const CliContext& context, const std::string& storeFile, const std::string& path,
              const LogRunOptions& options);

// Writes the runs of the setup's versions, newest first, as text or JSON.
// Returns 0, also when none is logged, or 2 when the store cannot be read.
int RunRuns(const CliContext& context, const std::string& storeFile, const std::string& path, bool json);

}  // namespace gridvane::cli
