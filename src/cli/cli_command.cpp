#include "cli/cli_command.h"

#include <limits>

#include "cli/export_format.h"
#include "common/translation.h"
#include "garage/side_by_side.h"

namespace gridvane::cli {
namespace {

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

constexpr CliOption kJson{
    .name = "--json", .flag = &CliArguments::json, .help = TrNoop("CliHelp", "write JSON instead of text")};
constexpr CliOption kForce{
    .name = "--force", .flag = &CliArguments::force, .help = TrNoop("CliHelp", "replace OUT when it exists")};

constexpr CliOption kDumpOptions[] = {kJson};

constexpr CliOption kCheckOptions[] = {
    {.name = "--track",
     .value = "NAME",
     .missing = TrNoop("CliHelp", "a track NAME"),
     .text = &CliArguments::track,
     .help = TrNoop("CliHelp", "judge against this track (Atlanta, Bristol, Charlotte, ...;\ncase does not matter)")},
};

constexpr CliOption kCompareOptions[] = {
    {.name = "--all",
     .flag = &CliArguments::all,
     .help = TrNoop("CliHelp", "every parameter, also those where all setups agree")},
    kJson,
};

constexpr CliOption kListOptions[] = {
    {.name = "--track",
     .value = "NAME",
     .missing = TrNoop("CliHelp", "a track NAME"),
     .text = &CliArguments::track,
     .help = TrNoop(
         "CliHelp",
         "only the setups of this track (case does not matter), or\n\"none\" for those whose path names no track")},
    {.name = "--find",
     .value = "TEXT",
     .missing = TrNoop("CliHelp", "a TEXT"),
     .text = &CliArguments::find,
     .help = TrNoop("CliHelp", "only the setups whose path, name field or comment holds\nTEXT (case does not matter)")},
    {.name = "--sort",
     .value = "COLUMN",
     .missing = TrNoop("CliHelp", "a COLUMN"),
     .text = &CliArguments::sort,
     .help =
         TrNoop("CliHelp",
                "sort by file (the default; case does not matter), track,\nname_field, comment, size, modified, red, "
                "dark_grey, error\nor a field number 0 to 32; equal rows by file")},
    {.name = "--desc",
     .flag = &CliArguments::descending,
     .help = TrNoop("CliHelp", "sort the other way round: largest, latest or last first")},
    kJson,
};

constexpr CliOption kHistoryOptions[] = {
    {.name = "--json",
     .flag = &CliArguments::json,
     .help = TrNoop("CliHelp",
                    "write JSON instead of text:\n{\"file\", \"versions\": [{\"id\", \"time\", \"source\", \"summary\",\n"
                    "\"label\", \"runs\", \"best_ms\"}]} with \"source\" one of\n"
                    "\"opened\", \"saved\", \"changed\", \"garage\", and \"best_ms\"\n"
                    "null without runs")},
};

constexpr CliOption kRestoreOptions[] = {kForce};
constexpr CliOption kImportOptions[] = {
    {.name = "--force",
     .flag = &CliArguments::force,
     .help = TrNoop("CliHelp", "replace OUT when it exists (never INPUT itself)")},
};

constexpr CliOption kExportOptions[] = {
    {.name = "--format",
     .value = "FORMAT",
     .missing = TrNoop("CliHelp", "a FORMAT"),
     .text = &CliArguments::format,
     .required = true,
     .choices = ExportFormatChoices},
    {.name = "-o",
     .value = "OUT",
     .missing = TrNoop("CliHelp", "an OUT file"),
     .text = &CliArguments::output,
     .help = TrNoop("CliHelp", "write to OUT, a file that does not exist yet")},
    {.name = "--force",
     .flag = &CliArguments::force,
     .help = TrNoop("CliHelp", "replace OUT when it exists (never FILE itself)")},
};

constexpr CliOption kLogRunOptions[] = {
    {.name = "--best",
     .value = "TIME",
     .missing = TrNoop("CliHelp", "a lap TIME"),
     .text = &CliArguments::best,
     .required = true,
     .help = TrNoop("CliHelp", "the best lap: 15.432 (seconds) or 1:02.345")},
    {.name = "--laps",
     .value = "N",
     .missing = TrNoop("CliHelp", "a number of laps N"),
     .text = &CliArguments::laps,
     .help = TrNoop("CliHelp", "how many laps were driven, from 1 up")},
    {.name = "--note",
     .value = "TEXT",
     .missing = TrNoop("CliHelp", "a note TEXT"),
     .text = &CliArguments::note,
     .help = TrNoop("CliHelp", "a note")},
};

constexpr CliOption kRunsOptions[] = {
    {.name = "--json",
     .flag = &CliArguments::json,
     .help = TrNoop("CliHelp",
                    "write JSON instead of text:\n{\"file\", \"runs\": [{\"version\", \"time\", \"best\",\n"
                    "\"best_ms\", \"laps\", \"note\"}]} with \"laps\" null when not told")},
};

constexpr CliCommand kCommands[] = {
    {.command = Command::Dump,
     .name = "dump",
     .operands = "FILE",
     .fewest = 1,
     .most = 1,
     .countError = TrNoop("CliMessages", "dump takes exactly one FILE"),
     .options = kDumpOptions},
    {.command = Command::Check,
     .name = "check",
     .operands = "FILE...",
     .fewest = 1,
     .most = kAny,
     .countError = TrNoop("CliMessages", "check takes at least one FILE"),
     .options = kCheckOptions},
    {.command = Command::Diff,
     .name = "diff",
     .operands = "A B",
     .fewest = 2,
     .most = 2,
     .countError = TrNoop("CliMessages", "diff takes exactly two FILEs, A and B")},
    {.command = Command::Compare,
     .name = "compare",
     .operands = "A B [C ...]",
     .fewest = kFewestSideBySide,
     .most = kMostSideBySide,
     .countError = TrNoop("CliMessages", "compare takes 2 to 8 FILEs"),
     .options = kCompareOptions},
    {.command = Command::List,
     .name = "list",
     .operands = "FOLDER",
     .fewest = 1,
     .most = 1,
     .countError = TrNoop("CliMessages", "list takes exactly one FOLDER"),
     .options = kListOptions},
    {.command = Command::History,
     .name = "history",
     .operands = "FILE",
     .fewest = 1,
     .most = 1,
     .countError = TrNoop("CliMessages", "history takes exactly one FILE"),
     .options = kHistoryOptions},
    {.command = Command::Restore,
     .name = "restore",
     .operands = "ID OUT",
     .fewest = 2,
     .most = 2,
     .countError = TrNoop("CliMessages", "restore takes a version ID and an OUT file"),
     .options = kRestoreOptions},
    {.command = Command::Export,
     .name = "export",
     .operands = "FILE",
     .fewest = 1,
     .most = 1,
     .countError = TrNoop("CliMessages", "export takes exactly one FILE"),
     .options = kExportOptions},
    {.command = Command::Import,
     .name = "import",
     .operands = "INPUT OUT",
     .fewest = 2,
     .most = 2,
     .countError = TrNoop("CliMessages", "import takes an INPUT (a JSON setup, a text holding a setup code, or -) and an OUT file"),
     .options = kImportOptions},
    {.command = Command::LogRun,
     .name = "log-run",
     .operands = "FILE",
     .fewest = 1,
     .most = 1,
     .countError = TrNoop("CliMessages", "log-run takes exactly one FILE"),
     .options = kLogRunOptions},
    {.command = Command::Runs,
     .name = "runs",
     .operands = "FILE",
     .fewest = 1,
     .most = 1,
     .countError = TrNoop("CliMessages", "runs takes exactly one FILE"),
     .options = kRunsOptions},
    // The parser reads help's operand itself: a COMMAND, never a file.
    {.command = Command::Help, .name = "help", .operands = "[COMMAND]", .most = kAny},
};

}  // namespace

std::span<const CliCommand> CliCommands() { return kCommands; }

const CliCommand* CommandByName(std::string_view name) {
  for (const CliCommand& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

const CliCommand* CommandOf(Command command) {
  for (const CliCommand& entry : kCommands) {
    if (entry.command == command) return &entry;
  }
  return nullptr;
}

HelpTopic HelpTopicByName(std::string_view name) { return name == "tracks" ? HelpTopic::Tracks : HelpTopic::None; }

}  // namespace gridvane::cli
