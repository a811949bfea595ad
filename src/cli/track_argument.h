#pragma once
// A track named on the command line (--track NAME).

#include <optional>
#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

// The track's index (1 to 16) for a name as the track box shows it, case
// ignored; nothing, after telling the user the names there are, for any
// other name: an unknown name must not silently mean no track.
std::optional<int> TrackArgument(const CliContext& context, const std::string& name);

}  // namespace gridvane::cli
