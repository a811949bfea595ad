#pragma once
// gridvane-cli export FILE --format FORMAT [-o OUT] [--force] and import
// INPUT OUT [--force]: a setup shared and brought back.

#include <optional>
#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

// Writes the setup at `path` in the export format named `format` (one of
// the table's, as the parser checked) to standard output or to `output`
// (see WriteExportOut). Returns 0, or 2 when the setup cannot be read or
// `output` is not written.
int RunExport(const CliContext& context, const std::string& path, const std::string& format,
              const std::optional<std::string>& output, bool force);

// Writes the setup file `out` from `input` ("-" for standard input): a JSON
// setup (a text whose first character, past blanks, is "{"), its name field
// as the JSON gives it; or any text holding a setup code (the last one in
// it), its name field the one a save to `out` writes. Returns 0, or 2
// after one message when the input gives no setup or `out` is not written
// (see WriteSetupOut).
int RunImport(const CliContext& context, const std::string& input, const std::string& out, bool force);

}  // namespace gridvane::cli
