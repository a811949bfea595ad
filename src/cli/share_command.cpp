#include "cli/share_command.h"

#include <istream>

#include "cli/cli_messages.h"
#include "cli/export_format.h"
#include "cli/export_output.h"
#include "cli/setup_output.h"
#include "history/data_folder.h"
#include "history/lap_time.h"
#include "history/store_reader.h"
#include "history/version_diary.h"
#include "common/full_path.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "sharing/setup_code.h"
#include "sharing/setup_import.h"
#include "sharing/sharing_messages.h"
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
  return {ShownLapTime(BestLapOf(*runs)), LatestNoteOf(*runs)};
}

// Standard input read to its end, but never more than `most` + 1 bytes;
// nothing when it cannot be read.
std::optional<std::string> ReadInput(std::istream& in, std::size_t most) {
  std::string text;
  char piece[1 << 16];
  while (text.size() <= most && in.read(piece, sizeof piece).gcount() > 0) text.append(piece, in.gcount());
  if (in.bad()) return std::nullopt;
  return text;
}

// A JSON setup starts with its object; any other text but blanks is
// searched for a setup code. A byte-order mark and blanks before the object
// are skipped; blanks alone are a JSON without its object, as ever.
bool IsJson(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string_view::npos || text[first] == '{';
}

}  // namespace

int RunExport(const CliContext& context, const std::string& path, const std::string& format,
              const std::optional<std::string>& output, bool force) {
  const ExportFormat* exported = ExportFormatNamed(format);
  if (!exported) return kExitTrouble;  // not reached: the parser takes only a format of the table
  FileStamp read;
  const auto setup = ReadSetup(context, path, &read);
  if (!setup) return kExitTrouble;
  ExportSource source = ExportSourceOfFile(context.catalogue, path);
  // Only the formats for people tell what the version did on track.
  if (exported->name == kSheetFormat || exported->name == kChatTextFormat) source.info.run = RunOfFile(context, path);
  // The code carries the comment's bytes as the file holds them.
  source.stored = std::move(read.bytes);
  const std::string text = exported->write(*setup, source);
  if (!output) {
    context.out << text;
    return kExitSuccess;
  }
  return WriteExportOut(context, path, *output, text, force);
}

int RunImport(const CliContext& context, const std::string& input, const std::string& out, bool force) {
  const bool standardInput = input == kStandardInputOperand;
  const std::string shown = standardInput ? std::string(kStandardInputName) : input;
  std::string text;
  if (standardInput) {
    auto read = ReadInput(context.in, kMostSetupJsonBytes);
    if (!read) {
      context.err << ErrorLine(CannotBeReadMessage(shown));
      return kExitTrouble;
    }
    if (read->size() > kMostSetupJsonBytes) {
      context.err << ErrorLine(JsonTooLargeMessage(shown, JsonTooLargeText()));
      return kExitTrouble;
    }
    text = std::move(*read);
  } else {
    auto json = ReadSetupJson(context.files, input);
    if (!json) {
      const bool tooLarge = json.error() == LongerThan(kMostSetupJsonBytes);
      context.err << ErrorLine(tooLarge ? JsonTooLargeMessage(input, JsonTooLargeText()) : CannotBeReadMessage(input));
      return kExitTrouble;
    }
    text = std::move(*json);
  }
  const std::string readPath = standardInput ? std::string() : input;

  if (IsJson(text)) {
    auto bytes = ImportSetupJson(text);
    if (!bytes) {
      context.err << ErrorLine(PathMessage(shown, bytes.error()));
      return kExitTrouble;
    }
    return WriteSetupOut(context, out, *bytes, force, ReadFrom{readPath, IsImportedJsonMessage});
  }

  auto bytes = ReadSetupCodeIn(text);
  if (!bytes) {
    context.err << ErrorLine(PathMessage(shown, CodeRefusalText(bytes.error())));
    return kExitTrouble;
  }
  // The name field follows OUT's name, as a save there writes it; a name
  // the save's rule refuses is refused when the file is written.
  if (const auto name = SaveNameField(FullPath(out))) bytes->replace(kNameOffset, kNameLength, *name);
  return WriteSetupOut(context, out, *bytes, force, ReadFrom{readPath, IsImportedTextMessage});
}

}  // namespace gridvane::cli
