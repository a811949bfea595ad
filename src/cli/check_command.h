#pragma once
// gridvane-cli check FILE... [--track NAME]

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "common/colour_name.h"

namespace gridvane::cli {

// Judges every field of each setup as the window colours its box after
// opening the file, against the named track, else the track found in the
// file's path, else no track. Returns 0 when no box would be red or dark
// grey, 1 when one would, 2 when a file cannot be read or the track name
// is unknown (every readable file is still judged).
int RunCheck(const CliContext& context, const std::vector<std::string>& paths,
             const std::optional<std::string>& trackName);

// The colour's name as the check reports it (shared with the window).
using gridvane::ColourName;

}  // namespace gridvane::cli
