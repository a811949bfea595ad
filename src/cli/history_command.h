#pragma once
// gridvane-cli history FILE [--json] and restore ID OUT [--force]: the
// version store read, never written.

#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

// Writes the versions kept for FILE, newest first, as text or JSON.
// Returns 0, also when none is kept, or 2 when the store cannot be read.
int RunHistory(const CliContext& context, const std::string& storeFile, const std::string& path, bool json);

// Writes the kept version `id` to `out` (see WriteSetupOut) once its bytes
// read as a setup, as an open reads them. Returns 0, or 2 when there is no
// such version, its bytes are no setup, or `out` is not written.
int RunRestore(const CliContext& context, const std::string& storeFile, const std::string& id, const std::string& out,
               bool force);

}  // namespace gridvane::cli
