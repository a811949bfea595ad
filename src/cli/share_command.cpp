#include "cli/share_command.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/setup_output.h"
#include "common/full_path.h"
#include "common/utf8_path.h"
#include "editor/setup_judgement.h"
#include "model/track_lookup.h"
#include "sharing/setup_import.h"
#include "sharing/setup_json.h"
#include "sharing/setup_text.h"

namespace gridvane::cli {
namespace {

// The track the window finds in the path, and the file's name.
SharedSetupInfo InfoOf(const CliContext& context, const std::string& path) {
  const std::string full = FullPath(path);
  const int track = TrackFromPath(context.catalogue, full);
  return {std::string(context.catalogue.TrackName(track)), Utf8FromPath(PathFromUtf8(path).filename())};
}

std::string Exported(const CliContext& context, const std::string& path, const SetupContent& setup,
                     const std::string& format) {
  const SharedSetupInfo info = InfoOf(context, path);
  if (format == "text") return ChatText(setup, info);
  if (format == "csv") return SetupCsv(setup);
  if (format == "sheet") {
    SetupJudge judge;
    return SetupSheet(setup, info, judge.Judge(setup, info.track).colours);
  }
  std::ostringstream json;
  WriteSetupJson(json, path, setup, true);
  return json.str();
}

}  // namespace

int RunExport(const CliContext& context, const std::string& path, const std::string& format,
              const std::optional<std::string>& output) {
  const auto setup = ReadSetup(context, path);
  if (!setup) return kExitTrouble;
  const std::string text = Exported(context, path, *setup, format);
  if (!output) {
    context.out << text;
    return kExitSuccess;
  }
  std::ofstream file(PathFromUtf8(*output), std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    context.err << kProgramName << ": " << *output << ": cannot be written\n";
    return kExitTrouble;
  }
  return kExitSuccess;
}

int RunImport(const CliContext& context, const std::string& jsonPath, const std::string& out, bool force) {
  std::ifstream file(PathFromUtf8(jsonPath), std::ios::binary);
  const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.is_open() || file.bad()) {
    context.err << kProgramName << ": " << jsonPath << ": cannot be read\n";
    return kExitTrouble;
  }
  auto bytes = ImportSetupJson(json);
  if (!bytes) {
    context.err << kProgramName << ": " << jsonPath << ": " << bytes.error() << '\n';
    return kExitTrouble;
  }
  return WriteSetupOut(context, out, *bytes, force);
}

}  // namespace gridvane::cli
