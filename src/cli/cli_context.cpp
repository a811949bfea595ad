#include "cli/cli_context.h"

#include "setupfile/setup_file.h"

namespace gridvane::cli {

std::optional<SetupContent> ReadSetup(const CliContext& context, const std::string& path) {
  auto content = OpenFile(context.files, path);
  if (!content) {
    context.err << kProgramName << ": " << path << ": " << content.error().text << '\n';
    return std::nullopt;
  }
  return std::move(*content);
}

}  // namespace gridvane::cli
