#include "cli/share_command.h"

#include "cli/cli_messages.h"
#include "cli/export_format.h"
#include "cli/export_output.h"
#include "cli/setup_output.h"
#include "sharing/setup_import.h"
#include "sharing/whole_file.h"

namespace gridvane::cli {

int RunExport(const CliContext& context, const std::string& path, const std::string& format,
              const std::optional<std::string>& output, bool force) {
  const ExportFormat* exported = ExportFormatNamed(format);
  if (!exported) return kExitTrouble;  // not reached: the parser takes only a format of the table
  const auto setup = ReadSetup(context, path);
  if (!setup) return kExitTrouble;
  const std::string text = exported->write(*setup, ExportSourceOfFile(context.catalogue, path));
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
