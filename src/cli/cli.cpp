#include "cli/cli.h"

#include "cli/check_command.h"
#include "cli/cli_arguments.h"
#include "cli/cli_context.h"
#include "cli/cli_help.h"
#include "cli/cli_messages.h"
#include "cli/compare_command.h"
#include "cli/diff_command.h"
#include "cli/dump_command.h"
#include "cli/history_command.h"
#include "cli/list_command.h"
#include "cli/run_command.h"
#include "cli/share_command.h"
#include "history/data_folder.h"

namespace gridvane::cli {

int RunCli(const std::vector<std::string>& args, FileSystem& files, std::ostream& out, std::ostream& err,
           std::istream& in) {
  const auto parsed = ParseArguments(args);
  if (!parsed) {
    err << ErrorLine(parsed.error()) << TryHelpLine();
    return kExitTrouble;
  }
  if (parsed->help) {
    out << (parsed->topic != HelpTopic::None ? HelpText(parsed->topic) : HelpText(parsed->command));
    return kExitSuccess;
  }
  if (parsed->version) {
    out << VersionLine();
    return kExitSuccess;
  }

  const CliContext context{kCatalogue, files, out, err, in};
  switch (parsed->command) {
    case Command::Dump: return RunDump(context, parsed->files[0], parsed->json);
    case Command::Check: return RunCheck(context, parsed->files, parsed->track);
    case Command::Diff: return RunDiff(context, parsed->files[0], parsed->files[1]);
    case Command::Compare: return RunCompare(context, parsed->files, CompareOptions{parsed->all, parsed->json});
    case Command::History: return RunHistory(context, VersionStorePath(), parsed->files[0], parsed->json);
    case Command::Restore:
      return RunRestore(context, VersionStorePath(), parsed->files[0], parsed->files[1], parsed->force);
    case Command::Export:
      return RunExport(context, parsed->files[0], *parsed->format, parsed->output, parsed->force);
    case Command::Import: return RunImport(context, parsed->files[0], parsed->files[1], parsed->force);
    case Command::List:
      return RunList(context, VersionStorePath(), parsed->files[0],
                     ListOptions{parsed->track, parsed->find, parsed->sort, parsed->descending, parsed->json});
    case Command::LogRun:
      return RunLogRun(context, VersionStorePath(), parsed->files[0],
                       LogRunOptions{*parsed->best, parsed->laps, parsed->note});
    case Command::Runs: return RunRuns(context, VersionStorePath(), parsed->files[0], parsed->json);
    case Command::Help:
    case Command::None: break;
  }
  return kExitTrouble;  // not reached: the parser gives a command, help or version
}

}  // namespace gridvane::cli
