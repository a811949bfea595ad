#include "cli/cli_context.h"

#include "cli/cli_messages.h"
#include "editor/file_messages.h"
#include "setupfile/setup_file.h"

namespace gridvane::cli {

std::optional<SetupContent> ReadSetup(const CliContext& context, const std::string& path, FileStamp* read) {
  auto content = OpenFile(context.files, path, read);
  if (!content) {
    context.err << ErrorLine(PathMessage(path, OpenFailureNotice(content.error()).text));
    return std::nullopt;
  }
  return std::move(*content);
}

}  // namespace gridvane::cli
