#include "cli/export_format.h"

#include <chrono>
#include <sstream>

#include "common/full_path.h"
#include "common/utc_time.h"
#include "common/utf8_path.h"
#include "editor/setup_judgement.h"
#include "model/track_lookup.h"
#include "sharing/setup_json.h"
#include "sharing/setup_text.h"

namespace gridvane::cli {
namespace {

// The track the window finds in the path, the file's name and today's date
// in UTC (the date part of the program's one UTC time text).
SharedSetupInfo InfoOf(const Catalogue& catalogue, const std::string& path) {
  const int track = TrackFromPath(catalogue, FullPath(path));
  const std::string now = UtcTimeText(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  return {std::string(catalogue.TrackName(track)), Utf8FromPath(PathFromUtf8(path).filename()), now.substr(0, 10)};
}

std::string Sheet(const Catalogue& catalogue, const std::string& path, const SetupContent& setup) {
  const SharedSetupInfo info = InfoOf(catalogue, path);
  SetupJudge judge;
  return SetupSheet(setup, info, judge.Judge(setup, info.track).colours);
}

std::string Text(const Catalogue& catalogue, const std::string& path, const SetupContent& setup) {
  return ChatText(setup, InfoOf(catalogue, path));
}

std::string Json(const Catalogue&, const std::string& path, const SetupContent& setup) {
  std::ostringstream json;
  WriteSetupJson(json, path, setup, true);
  return json.str();
}

std::string Csv(const Catalogue&, const std::string&, const SetupContent& setup) { return SetupCsv(setup); }

constexpr ExportFormat kFormats[] = {
    {"sheet",
     "a setup sheet: one HTML page grouped as the window's boxes are,\n"
     "each value with its real value, the colour the window gives it\n"
     "and that verdict in a word; the track (found in FILE's path), the\n"
     "name field, today's date (UTC), the counts of red and dark grey\n"
     "fields and the comment; it prints from a browser",
     Sheet},
    {"text",
     "a few lines for a chat: the track, the name and each parameter\n"
     "that differs from the default setup, in real units",
     Text},
    {"json", "the JSON of dump --json with \"schema\": 1 (import reads it)", Json},
    {"csv", "parameter, stored value, real value", Csv},
};

}  // namespace

std::span<const ExportFormat> ExportFormats() { return kFormats; }

const ExportFormat* ExportFormatNamed(std::string_view name) {
  for (const ExportFormat& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

std::vector<CliChoice> ExportFormatChoices() {
  std::vector<CliChoice> choices;
  for (const ExportFormat& format : kFormats) choices.push_back({format.name, format.help});
  return choices;
}

}  // namespace gridvane::cli
