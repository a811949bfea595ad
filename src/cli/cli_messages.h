#pragma once
// Every error and status message gridvane-cli writes, each written once and
// named, so that a translation has one place to go. A message comes
// without its line end, and an error goes out as ErrorLine gives it. The
// texts of a failed open or save are the editor core's
// (editor/file_messages.h); the help and the commands' own words for their
// options and operands are the command table's (cli_command.cpp, cli_help.cpp).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gridvane::cli {

// The lines on standard error around a message, each with its line end.

// "gridvane-cli: " and the message, its control characters written out
// (see common/terminal_text.h).
std::string ErrorLine(std::string_view message);
// After a mistake on the command line: where to read how it goes.
std::string TryHelpLine();
// What --version prints: "gridvane-cli 1.2.3".
std::string VersionLine();

// Mistakes on the command line.

std::string NoCommandGivenMessage();
// "unknown command 'frob'".
std::string UnknownCommandMessage(std::string_view name);
// "unknown option '--frob' for dump".
std::string UnknownOptionMessage(std::string_view option, std::string_view command);
// An option given last, without its value: "--track needs a track NAME"
// (`missing` as the command table gives it, translated here).
std::string MissingValueMessage(std::string_view option, std::string_view missing);
// An option the command needs: "export needs --format", then its values
// when it has a few: " sheet, text, json or csv".
std::string MissingOptionMessage(std::string_view command, std::string_view option, std::string_view choices);
// A value that is none of its option's words, named by the option's value
// in lower case: "unknown format 'pdf' (sheet, text, json or csv)".
std::string UnknownChoiceMessage(std::string_view valueName, std::string_view value, std::string_view choices);
// "unknown track 'Daytona'; the tracks are: " and the track box's names.
std::string UnknownTrackMessage(std::string_view name, std::string_view names);
// A list --sort column that is no column.
std::string UnknownSortColumnMessage(std::string_view column);

// A file or folder that cannot be used: "PATH: " and why.

// The path and a message that is about it (an open's or a save's failure).
std::string PathMessage(std::string_view path, std::string_view message);
// An OUT file that is there already, without --force.
std::string FileExistsMessage(std::string_view path);
// An OUT that is the file the command reads: export's setup, import's
// JSON, restore's version store.
std::string IsExportedSetupMessage(std::string_view path);
std::string IsImportedJsonMessage(std::string_view path);
std::string IsImportedTextMessage(std::string_view path);
std::string IsVersionStoreMessage(std::string_view path);
// An export's OUT that cannot be written.
std::string CannotBeWrittenMessage(std::string_view path);
// A folder that cannot be listed, with the system's words.
std::string FolderUnreadableMessage(std::string_view path, std::string_view description);

// The findings of check and diff, and of compare's text.

// What a setup is judged against: "PATH: track Bristol (from --track)",
// "(from the path)", or with no track the value both track fields are
// judged against.
std::string CheckTrackMessage(std::string_view path, std::string_view track, bool fromOption);
// "PATH: OK", or how many fields a check found red or dark grey, and which.
std::string CheckVerdictMessage(std::string_view path, const std::vector<std::string>& failing);
std::string NoParameterDiffersMessage();
// compare's comments line: "Comments differ from A: B D", each letter a
// setup whose comment is not the first's.
std::string CommentsDifferFromFirstMessage(const std::vector<std::string>& letters);
// history's heading: "Versions of FILE, newest first:", or that none are kept.
std::string VersionsOfMessage(std::string_view file);
std::string NoVersionsKeptMessage(std::string_view file);
// history's words after a version with runs: "  best 15.432, 3 runs", and
// the mark of the setup's fastest version.
std::string VersionRunsMessage(std::string_view best, std::int64_t runs);
std::string FastestMark();
// log-run's line once the run is kept: "Logged 1:02.345 for version 12 of FILE".
std::string RunLoggedMessage(std::string_view best, std::int64_t version, std::string_view file);
// runs' heading: "Runs of FILE, newest first:", or that none are logged;
// and a run's laps: "12 laps".
std::string RunsOfMessage(std::string_view file);
std::string NoRunsLoggedMessage(std::string_view file);
std::string LapsMessage(std::int64_t laps);
// restore's refusals: an ID that is no number, and a version whose bytes
// do not read as a setup (`why` says what an open would have said).
std::string NoVersionIdMessage(std::string_view id);
std::string VersionHoldsNoSetupMessage(std::int64_t id, std::string_view why);
// Standard output that could not be written, with the system's words:
// "standard output cannot be written: No space left on device".
std::string OutputNotWrittenMessage(std::string_view reason);

// import's INPUT that names standard input, and how its messages name it.
inline constexpr std::string_view kStandardInputOperand = "-";
inline constexpr std::string_view kStandardInputName = "standard input";

// import's JSON that cannot be read, and one longer than any setup's:
// "PATH: is " and the import's words for that (`tooLarge`).
std::string CannotBeReadMessage(std::string_view path);
std::string JsonTooLargeMessage(std::string_view path, std::string_view tooLarge);

}  // namespace gridvane::cli
