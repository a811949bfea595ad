#include "cli/export_output.h"

#include <filesystem>
#include <system_error>

#include "cli/cli_messages.h"
#include "common/full_path.h"
#include "common/utf8_path.h"
#include "sharing/whole_file.h"

namespace gridvane::cli {
namespace {

// Whether the two paths name one file: the same path once made whole and
// normal, or one file reached by two names (a symbolic or a hard link),
// which the file layer cannot tell.
bool SameFile(const std::string& a, const std::string& b) {
  if (SameFullPath(a, b)) return true;
  std::error_code unknown;
  return std::filesystem::equivalent(PathFromUtf8(a), PathFromUtf8(b), unknown);
}

}  // namespace

int WriteExportOut(const CliContext& context, const std::string& input, const std::string& out, std::string_view text,
                   bool force) {
  if (SameFile(input, out)) {
    context.err << ErrorLine(IsExportedSetupMessage(out));
    return kExitTrouble;
  }
  // The new file goes to the folder of a whole path, as a save's does.
  auto target = context.files.InspectTarget(FullPath(out));
  if (target && target->exists && !force) {
    context.err << ErrorLine(FileExistsMessage(out));
    return kExitTrouble;
  }
  if (!target || !WriteWholeFile(context.files, *target, text)) {
    context.err << ErrorLine(CannotBeWrittenMessage(out));
    return kExitTrouble;
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
