#include "cli/setup_output.h"

#include "cli/cli_messages.h"
#include "common/full_path.h"
#include "editor/file_messages.h"
#include "setupfile/setup_file.h"

namespace gridvane::cli {

int WriteSetupOut(const CliContext& context, const std::string& out, std::string_view bytes, bool force) {
  // The save's path rule reads the folder's end too, as the window's full paths have it.
  const std::string path = FullPath(out);
  if (!force) {
    auto target = context.files.InspectTarget(path);
    if (target && target->exists) {
      context.err << ErrorLine(FileExistsMessage(out));
      return kExitTrouble;
    }
  }
  if (auto failure = SaveSetupBytes(context.files, path, bytes)) {
    context.err << ErrorLine(PathMessage(out, SaveFailureNotice(*failure).text));
    return kExitTrouble;
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
