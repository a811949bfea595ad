#include "cli/cli_messages.h"

#include "cli/cli_context.h"
#include "common/terminal_text.h"
#include "common/translation.h"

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

std::string TryHelpLine() {
  return Placed(Tr("CliMessages", "Try '%1 --help' for more information."), {kProgramName}) + '\n';
}

std::string VersionLine() { return std::string(kProgramName) + ' ' + GRIDVANE_VERSION + '\n'; }

std::string NoCommandGivenMessage() { return Tr("CliMessages", "no command given"); }

std::string UnknownCommandMessage(std::string_view name) {
  return Placed(Tr("CliMessages", "unknown command '%1'"), {name});
}

std::string UnknownOptionMessage(std::string_view option, std::string_view command) {
  return Placed(Tr("CliMessages", "unknown option '%1' for %2"), {option, command});
}

std::string MissingValueMessage(std::string_view option, std::string_view missing) {
  //: %1 is an option, %2 what it takes ("a track NAME").
  return Placed(Tr("CliMessages", "%1 needs %2"), {option, Tr("CliHelp", std::string(missing).c_str())});
}

std::string MissingOptionMessage(std::string_view command, std::string_view option, std::string_view choices) {
  if (choices.empty()) return Placed(Tr("CliMessages", "%1 needs %2"), {command, option});
  //: %1 is a command, %2 its option, %3 the option's values ("sheet, text, json or csv").
  return Placed(Tr("CliMessages", "%1 needs %2 %3"), {command, option, choices});
}

std::string UnknownChoiceMessage(std::string_view valueName, std::string_view value, std::string_view choices) {
  //: %1 is the option's value in lower case ("format" of --format FORMAT), %2 what was given, %3 the values it may be.
  return Placed(Tr("CliMessages", "unknown %1 '%2' (%3)"), {LowerCase(valueName), value, choices});
}

std::string UnknownTrackMessage(std::string_view name, std::string_view names) {
  return Placed(Tr("CliMessages", "unknown track '%1'; the tracks are: %2"), {name, names});
}

std::string UnknownSortColumnMessage(std::string_view column) {
  return Placed(Tr("CliMessages",
                   "unknown column '%1' for --sort; the columns are file, track, name_field, comment, size, "
                   "modified, red, dark_grey, error and the field numbers 0 to 32"),
                {column});
}

std::string PathMessage(std::string_view path, std::string_view message) {
  // "PATH: " as compilers and the shell's tools write it, in any language.
  return std::string(path) + ": " + std::string(message);
}

std::string FileExistsMessage(std::string_view path) {
  return PathMessage(path, Tr("CliMessages", "the file exists; give --force to replace it"));
}

std::string IsExportedSetupMessage(std::string_view path) {
  return PathMessage(path, Tr("CliMessages", "is the setup being exported; write to another file"));
}

std::string IsImportedJsonMessage(std::string_view path) {
  return PathMessage(path, Tr("CliMessages", "is the JSON being imported; write to another file"));
}

std::string IsImportedTextMessage(std::string_view path) {
  return PathMessage(path, "is the text being imported; write to another file");
}

std::string IsVersionStoreMessage(std::string_view path) {
  return PathMessage(path, Tr("CliMessages", "is the version store; write to another file"));
}

std::string CannotBeWrittenMessage(std::string_view path) {
  return PathMessage(path, Tr("CliMessages", "cannot be written"));
}

std::string FolderUnreadableMessage(std::string_view path, std::string_view description) {
  return PathMessage(path, Placed(Tr("CliMessages", "cannot read the folder: %1"), {description}));
}

std::string CheckTrackMessage(std::string_view path, std::string_view track, bool fromOption) {
  if (track.empty())
    return PathMessage(path, Tr("CliMessages", "no track (front spoiler and stagger are judged against 0)"));
  return PathMessage(path, Placed(fromOption ? Tr("CliMessages", "track %1 (from --track)")
                                             : Tr("CliMessages", "track %1 (from the path)"),
                                  {track}));
}

std::string CheckVerdictMessage(std::string_view path, const std::vector<std::string>& failing) {
  if (failing.empty()) return PathMessage(path, Tr("CliMessages", "OK"));
  std::string names;
  for (std::size_t k = 0; k < failing.size(); ++k) names += (k > 0 ? ", " : "") + failing[k];
  // A plain count: lupdate reads no cast in a plural's count.
  const int count = static_cast<int>(failing.size());
  //: %1 is the fields' names, separated by commas.
  const std::string verdict =
      TrN("CliMessages", "%n fields red or dark grey: %1", "%n field red or dark grey: %1", count);
  return PathMessage(path, Placed(verdict, {names}));
}

std::string NoParameterDiffersMessage() { return Tr("CliMessages", "No parameter differs"); }

std::string CommentsDifferFromFirstMessage(const std::vector<std::string>& letters) {
  std::string list;
  for (const std::string& letter : letters) list += (list.empty() ? "" : " ") + letter;
  //: %1 is the letters of the setups whose comments differ, such as "B D".
  return Placed(Tr("CliMessages", "Comments differ from A: %1"), {list});
}

std::string VersionsOfMessage(std::string_view file) {
  return Placed(Tr("CliMessages", "Versions of %1, newest first:"), {file});
}

std::string NoVersionsKeptMessage(std::string_view file) {
  return Placed(Tr("CliMessages", "No versions kept for %1"), {file});
}

std::string VersionRunsMessage(std::string_view best, std::int64_t runs) {
  // A plain count: lupdate reads no cast in a plural's count.
  const int count = static_cast<int>(runs);
  //: After a version's line: its best lap (%1) and how many runs were logged for it.
  const std::string text = TrN("CliMessages", "best %1, %n runs", "best %1, %n run", count);
  return "  " + Placed(text, {best});
}

std::string FastestMark() {
  //: After the line of the setup's fastest version, as a version with runs is marked.
  return "  " + Tr("CliMessages", "fastest");
}

std::string RunLoggedMessage(std::string_view best, std::int64_t version, std::string_view file) {
  //: %1 is the best lap logged, %2 the version's ID, %3 the setup file.
  return Placed(Tr("CliMessages", "Logged %1 for version %2 of %3"), {best, std::to_string(version), file});
}

std::string RunsOfMessage(std::string_view file) {
  return Placed(Tr("CliMessages", "Runs of %1, newest first:"), {file});
}

std::string NoRunsLoggedMessage(std::string_view file) {
  return Placed(Tr("CliMessages", "No runs logged for %1"), {file});
}

std::string LapsMessage(std::int64_t laps) {
  const int count = static_cast<int>(laps);
  return TrN("CliMessages", "%n laps", "%n lap", count);
}

std::string NoVersionIdMessage(std::string_view id) {
  return Placed(Tr("CliMessages", "'%1' is no version ID (a number that history shows)"), {id});
}

std::string VersionHoldsNoSetupMessage(std::int64_t id, std::string_view why) {
  return Placed(Tr("CliMessages", "version %1 holds no setup (%2); nothing was written"), {std::to_string(id), why});
}

std::string OutputNotWrittenMessage(std::string_view reason) {
  if (reason.empty()) return Tr("CliMessages", "standard output cannot be written");
  return Placed(Tr("CliMessages", "standard output cannot be written: %1"), {reason});
}

std::string CannotBeReadMessage(std::string_view path) {
  return PathMessage(path, Tr("CliMessages", "cannot be read"));
}

std::string JsonTooLargeMessage(std::string_view path, std::string_view tooLarge) {
  return PathMessage(path, Placed(Tr("CliMessages", "is %1"), {tooLarge}));
}

}  // namespace gridvane::cli
