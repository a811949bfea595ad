#include "cli/share_command.h"

#include "cli/cli_messages.h"
#include "cli/export_format.h"
#include "cli/export_output.h"
#include "cli/setup_output.h"
#include "history/data_folder.h"
#include "history/lap_time.h"
#include "history/store_reader.h"
#include "history/version_diary.h"
#include "sharing/setup_import.h"
#include "sharing/whole_file.h"

namespace gridvane::cli {
namespace {

// What the diary tells of the version the file at `path` holds, read only:
// nothing without a store or a run; a store that cannot say is said on
// standard error, and the setup is shared without it.
SharedRunInfo RunOfFile(const CliContext& context, const std::string& path) {
  const auto bytes = ReadWholeFile(context.files, path, kMostRunFileBytes);
  if (!bytes) return {};
  StoreReader reader(VersionStorePath());
  const auto runs = reader.RunsOfVersionHolding(path, *bytes);
  if (!runs) {
    if (runs.error().failure != StoreFailure::Missing) context.err << ErrorLine(runs.error().message);
    return {};
  }
  if (runs->empty()) return {};
  return {LapTimeText(BestLapOf(*runs)), LatestNoteOf(*runs)};
}

}  // namespace

int RunExport(const CliContext& context, const std::string& path, const std::string& format,
              const std::optional<std::string>& output, bool force) {
  const ExportFormat* exported = ExportFormatNamed(format);
  if (!exported) return kExitTrouble;  // not reached: the parser takes only a format of the table
  const auto setup = ReadSetup(context, path);
  if (!setup) return kExitTrouble;
  ExportSource source = ExportSourceOfFile(context.catalogue, path);
  // Only the formats for people tell what the version did on track.
  if (exported->name == kSheetFormat || exported->name == kChatTextFormat) source.info.run = RunOfFile(context, path);
  const std::string text = exported->write(*setup, source);
  if (!output) {
    context.out << text;
    return kExitSuccess;
  }
  return WriteExportOut(context, path, *output, text, force);
}

int RunImport(const CliContext& context, const std::string& jsonPath, const std::string& out, bool force) {
  const auto json = ReadSetupJson(context.files, jsonPath);
  if (!json) {
    const bool tooLarge = json.error() == LongerThan(kMostSetupJsonBytes);
    context.err << ErrorLine(tooLarge ? JsonTooLargeMessage(jsonPath, JsonTooLargeText())
                                      : CannotBeReadMessage(jsonPath));
    return kExitTrouble;
  }
  auto bytes = ImportSetupJson(*json);
  if (!bytes) {
    context.err << ErrorLine(PathMessage(jsonPath, bytes.error()));
    return kExitTrouble;
  }
  return WriteSetupOut(context, out, *bytes, force, ReadFrom{jsonPath, IsImportedJsonMessage});
}

}  // namespace gridvane::cli
