#include "cli/export_output.h"

#include "cli/cli_messages.h"
#include "cli/out_file.h"
#include "common/full_path.h"
#include "sharing/whole_file.h"

namespace gridvane::cli {

int WriteExportOut(const CliContext& context, const std::string& input, const std::string& out, std::string_view text,
                   bool force) {
  if (!MayWriteOut(context, out, force, ReadFrom{input, IsExportedSetupMessage})) return kExitTrouble;
  // The new file goes to the folder of a whole path, as a save's does.
  auto target = context.files.InspectTarget(FullPath(out));
  if (!target || !WriteWholeFile(context.files, *target, text)) {
    context.err << ErrorLine(CannotBeWrittenMessage(out));
    return kExitTrouble;
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
