#include "cli/export_format.h"

#include "common/full_path.h"
#include "model/track_lookup.h"

namespace gridvane::cli {

std::vector<CliChoice> ExportFormatChoices() {
  std::vector<CliChoice> choices;
  for (const ExportFormat& format : ExportFormats()) choices.push_back({format.name, ExportFormatHelp(format)});
  return choices;
}

ExportSource ExportSourceOfFile(const Catalogue& catalogue, const std::string& path) {
  const int track = TrackFromPath(catalogue, FullPath(path));
  return ExportSourceOf(path, std::string(catalogue.TrackName(track)));
}

}  // namespace gridvane::cli
