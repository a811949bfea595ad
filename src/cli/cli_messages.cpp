#include "cli/cli_messages.h"

#include "cli/cli_context.h"
#include "common/terminal_text.h"

namespace gridvane::cli {
namespace {

// The value's name in a message: "FORMAT" is a "format".
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string ErrorLine(std::string_view message) {
  // A message quotes names and words from files and the command line; none
  // of their control characters may reach the terminal.
  return std::string(kProgramName) + ": " + Printable(message) + '\n';
}

std::string TryHelpLine() { return "Try '" + std::string(kProgramName) + " --help' for more information.\n"; }

std::string VersionLine() { return std::string(kProgramName) + ' ' + GRIDVANE_VERSION + '\n'; }

std::string UnknownCommandMessage(std::string_view name) { return "unknown command '" + std::string(name) + "'"; }

std::string UnknownOptionMessage(std::string_view option, std::string_view command) {
  return "unknown option '" + std::string(option) + "' for " + std::string(command);
}

std::string MissingValueMessage(std::string_view option, std::string_view missing) {
  return std::string(option) + " needs " + std::string(missing);
}

std::string MissingOptionMessage(std::string_view command, std::string_view option, std::string_view choices) {
  std::string message = std::string(command) + " needs " + std::string(option);
  if (!choices.empty()) {
    message += ' ';
    message += choices;
  }
  return message;
}

std::string UnknownChoiceMessage(std::string_view valueName, std::string_view value, std::string_view choices) {
  return "unknown " + LowerCase(valueName) + " '" + std::string(value) + "' (" + std::string(choices) + ")";
}

std::string UnknownTrackMessage(std::string_view name, std::string_view names) {
  return "unknown track '" + std::string(name) + "'; the tracks are: " + std::string(names);
}

std::string UnknownSortColumnMessage(std::string_view column) {
  return "unknown column '" + std::string(column) +
         "' for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and "
         "the field numbers 0 to 32";
}

std::string PathMessage(std::string_view path, std::string_view message) {
  return std::string(path) + ": " + std::string(message);
}

std::string FileExistsMessage(std::string_view path) {
  return PathMessage(path, "the file exists; give --force to replace it");
}

std::string IsExportedSetupMessage(std::string_view path) {
  return PathMessage(path, "is the setup being exported; write to another file");
}

std::string IsImportedJsonMessage(std::string_view path) {
  return PathMessage(path, "is the JSON being imported; write to another file");
}

std::string IsVersionStoreMessage(std::string_view path) {
  return PathMessage(path, "is the version store; write to another file");
}

std::string CannotBeWrittenMessage(std::string_view path) { return PathMessage(path, "cannot be written"); }

std::string FolderUnreadableMessage(std::string_view path, std::string_view description) {
  return PathMessage(path, "cannot read the folder: " + std::string(description));
}

std::string CheckTrackMessage(std::string_view path, std::string_view track, bool fromOption) {
  if (track.empty()) return PathMessage(path, "no track (front spoiler and stagger are judged against 0)");
  return PathMessage(path, "track " + std::string(track) + (fromOption ? " (from --track)" : " (from the path)"));
}

std::string CheckVerdictMessage(std::string_view path, const std::vector<std::string>& failing) {
  if (failing.empty()) return PathMessage(path, "OK");
  std::string verdict =
      std::to_string(failing.size()) + (failing.size() == 1 ? " field" : " fields") + " red or dark grey:";
  for (std::size_t k = 0; k < failing.size(); ++k) verdict += (k > 0 ? ", " : " ") + failing[k];
  return PathMessage(path, verdict);
}

std::string CommentsDifferFromFirstMessage(const std::vector<std::string>& letters) {
  std::string message = "Comments differ from A:";
  for (const std::string& letter : letters) message += ' ' + letter;
  return message;
}

std::string VersionsOfMessage(std::string_view file) { return "Versions of " + std::string(file) + ", newest first:"; }

std::string NoVersionsKeptMessage(std::string_view file) { return "No versions kept for " + std::string(file); }

std::string VersionRunsMessage(std::string_view best, std::int64_t runs) {
  return "  best " + std::string(best) + ", " + std::to_string(runs) + (runs == 1 ? " run" : " runs");
}

std::string RunLoggedMessage(std::string_view best, std::int64_t version, std::string_view file) {
  return "Logged " + std::string(best) + " for version " + std::to_string(version) + " of " + std::string(file);
}

std::string RunsOfMessage(std::string_view file) { return "Runs of " + std::string(file) + ", newest first:"; }

std::string NoRunsLoggedMessage(std::string_view file) { return "No runs logged for " + std::string(file); }

std::string LapsMessage(std::int64_t laps) { return std::to_string(laps) + (laps == 1 ? " lap" : " laps"); }

std::string NoVersionIdMessage(std::string_view id) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // one-character literal joined to a string.
  std::string message(1, '\'');
  message += id;
  message += "' is no version ID (a number that history shows)";
  return message;
}

std::string VersionHoldsNoSetupMessage(std::int64_t id, std::string_view why) {
  return "version " + std::to_string(id) + " holds no setup (" + std::string(why) + "); nothing was written";
}

std::string OutputNotWrittenMessage(std::string_view reason) {
  std::string message = "standard output cannot be written";
  if (!reason.empty()) {
    message += ": ";
    message += reason;
  }
  return message;
}

std::string CannotBeReadMessage(std::string_view path) { return PathMessage(path, "cannot be read"); }

std::string JsonTooLargeMessage(std::string_view path, std::string_view tooLarge) {
  return PathMessage(path, "is " + std::string(tooLarge));
}

}  // namespace gridvane::cli
