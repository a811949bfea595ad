#include "cli/out_file.h"

#include <filesystem>
#include <system_error>

#include "cli/cli_messages.h"
#include "common/full_path.h"
#include "common/utf8_path.h"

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

bool MayWriteOut(const CliContext& context, const std::string& out, bool force, const ReadFrom& input) {
  if (!input.path.empty() && SameFile(input.path, out)) {
    context.err << ErrorLine(input.isOut(out));
    return false;
  }
  // FactsOf answers for any name there, a link that leads nowhere included.
  const std::string path = FullPath(out);
  const auto there = context.files.FactsOf(path);
  if (!there) return true;
  if (!force) {
    context.err << ErrorLine(FileExistsMessage(out));
    return false;
  }
  // Every write follows links to the file they name; followed here, it
  // would make a file under a name the user never gave.
  if (there->kind == EntryKind::Link) {
    context.files.Remove(path);
    if (const auto still = context.files.FactsOf(path); still && still->kind == EntryKind::Link) {
      context.err << ErrorLine(CannotBeWrittenMessage(out));
      return false;
    }
  }
  return true;
}

}  // namespace gridvane::cli
