#include "cli/track_argument.h"

#include "cli/cli_messages.h"
#include "model/track_lookup.h"

namespace gridvane::cli {

std::optional<int> TrackArgument(const CliContext& context, const std::string& name) {
  const int track = TrackNumber(context.catalogue, name);
  if (track != 0) return track;
  std::string names;
  for (int k = 1; k <= kTrackCount; ++k) {
    if (k > 1) names += ", ";
    names += context.catalogue.TrackName(k);
  }
  context.err << ErrorLine(UnknownTrackMessage(name, names));
  return std::nullopt;
}

}  // namespace gridvane::cli
