#include "cli/run_command.h"

#include <iomanip>

#include "cli/cli_messages.h"
#include "common/full_path.h"
#include "common/json_text.h"
#include "common/terminal_text.h"
#include "editor/file_messages.h"
#include "history/lap_time.h"
#include "history/version_store.h"
#include "sharing/whole_file.h"

namespace gridvane::cli {
namespace {

void WriteText(const CliContext& context, const std::string& file, const std::vector<TrackRun>& runs) {
  std::ostream& out = context.out;
  if (runs.empty()) {
    out << NoRunsLoggedMessage(Printable(file)) << '\n';
    return;
  }
  out << RunsOfMessage(Printable(file)) << '\n';
  for (const TrackRun& run : runs) {
    out << std::setw(6) << run.version << "  " << VersionTimeText(run.timeMs) << "  " << std::left << std::setw(9)
        << ShownLapTime(run.entry.bestMs) << std::right;
    if (run.entry.laps > 0) out << "  " << LapsMessage(run.entry.laps);
    if (!run.entry.note.empty()) out << "  " << Printable(run.entry.note);
    out << '\n';
  }
}

void WriteJson(const CliContext& context, const std::string& file, const std::vector<TrackRun>& runs) {
  std::ostream& out = context.out;
  out << "{\n  \"file\": " << JsonString(file) << ",\n  \"runs\": [";
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const TrackRun& run = runs[k];
    out << (k == 0 ? "\n" : ",\n") << "    {\"version\": " << run.version
        << ", \"time\": " << JsonString(VersionTimeText(run.timeMs))
        << ", \"best\": " << JsonString(LapTimeText(run.entry.bestMs)) << ", \"best_ms\": " << run.entry.bestMs
        << ", \"laps\": " << (run.entry.laps > 0 ? std::to_string(run.entry.laps) : std::string("null"))
        << ", \"note\": " << JsonString(run.entry.note) << '}';
  }
  out << (runs.empty() ? "]" : "\n  ]") << "\n}\n";
}

}  // namespace

int RunLogRun(const CliContext& context, const std::string& storeFile, const std::string& path,
              const LogRunOptions& options) {
  RunEntry entry;
  const auto best = ParseShownLapTime(options.best);
  if (!best) {
    context.err << ErrorLine(best.error());
    return kExitTrouble;
  }
  entry.bestMs = *best;
  if (options.laps) {
    const auto laps = ParseLapCount(*options.laps);
    if (!laps) {
      context.err << ErrorLine(laps.error());
      return kExitTrouble;
    }
    entry.laps = *laps;
  }
  entry.note = options.note.value_or("");
  // As an open reads it first, for an open's words when it is no setup;
  // then its bytes, the version the run belongs to.
  if (!ReadSetup(context, path)) return kExitTrouble;
  const auto bytes = ReadWholeFile(context.files, path, kMostRunFileBytes);
  if (!bytes) {
    context.err << ErrorLine(PathMessage(path, bytes.error().description));
    return kExitTrouble;
  }
  VersionStore store(storeFile);
  const auto run = store.LogRun(path, *bytes, VersionSource::Opened, entry);
  if (!run) {
    context.err << ErrorLine(run.error().message);
    return kExitTrouble;
  }
  context.out << RunLoggedMessage(ShownLapTime(run->entry.bestMs), run->version, Printable(FullPath(path))) << '\n';
  return kExitSuccess;
}

int RunRuns(const CliContext& context, const std::string& storeFile, const std::string& path, bool json) {
  StoreOptions options;
  options.readOnly = true;
  VersionStore store(storeFile, options);
  const std::string file = FullPath(path);
  auto runs = store.Runs(path);
  if (!runs && runs.error().failure != StoreFailure::Missing) {
    context.err << ErrorLine(runs.error().message);
    return kExitTrouble;
  }
  const std::vector<TrackRun> none;
  const auto& list = runs ? *runs : none;
  if (json) {
    WriteJson(context, file, list);
  } else {
    WriteText(context, file, list);
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
