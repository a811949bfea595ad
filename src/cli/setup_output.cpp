#include "cli/setup_output.h"

#include "cli/cli_messages.h"
#include "common/full_path.h"
#include "editor/file_messages.h"
#include "setupfile/setup_file.h"

namespace gridvane::cli {

int WriteSetupOut(const CliContext& context, const std::string& out, std::string_view bytes, bool force,
                  const ReadFrom& input) {
  if (!MayWriteOut(context, out, force, input)) return kExitTrouble;
  // The save's path rule reads the folder's end too, as the window's full paths have it.
  if (auto failure = SaveSetupBytes(context.files, FullPath(out), bytes)) {
    context.err << ErrorLine(PathMessage(out, SaveFailureNotice(*failure).text));
    return kExitTrouble;
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
