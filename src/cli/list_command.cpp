#include "cli/list_command.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "cli/cli_messages.h"
#include "cli/track_argument.h"
#include "common/json_text.h"
#include "common/terminal_text.h"
#include "garage/garage.h"
#include "garage/garage_intake.h"
#include "garage/garage_row_text.h"
#include "garage/row_order.h"
#include "history/version_store.h"

namespace gridvane::cli {
namespace {

// FILE, track, name field, verdict, modified, comment, tab-separated so
// that a script can cut the columns; "-" for no track.
void WriteText(const CliContext& context, const Garage& garage, const std::vector<std::size_t>& shown) {
  for (const std::size_t k : shown) {
    const GarageRow& row = garage.Rows()[k];
    const std::string_view track = context.catalogue.TrackName(row.track);
    context.out << Printable(row.file) << '\t' << (track.empty() ? "-" : track) << '\t' << Printable(row.nameField)
                << '\t' << Printable(VerdictText(row)) << '\t' << ModifiedText(row.modified) << '\t'
                << Printable(row.comment) << '\n';
  }
}

// With `kept` (each row's, in the order of the garage's rows) each row ends
// with "best_ms": the best lap of its setup's runs, or null.
void WriteJson(const CliContext& context, const Garage& garage, const std::vector<std::size_t>& shown,
               const std::vector<PathVersions>* kept) {
  std::ostream& out = context.out;
  out << "{\n  \"folder\": " << JsonString(garage.Folder()) << ",\n  \"rows\": [";
  bool first = true;
  for (const std::size_t k : shown) {
    out << (first ? "\n" : ",\n") << "    {" << GarageRowMembers(garage.Rows()[k], context.catalogue);
    if (kept) {
      const std::int64_t best = (*kept)[k].bestMs;
      out << ", \"best_ms\": " << (best > 0 ? std::to_string(best) : std::string("null"));
    }
    out << '}';
    first = false;
  }
  out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

// Each row's versions from the store, read only; nothing without a store
// (then the rows are as without history), and nothing after saying why when
// it cannot be read: the listing stands without it.
std::optional<std::vector<PathVersions>> KeptVersions(const CliContext& context, const std::string& storeFile,
                                                      const Garage& garage) {
  StoreOptions reading;
  reading.readOnly = true;
  VersionStore store(storeFile, reading);
  std::vector<std::string> paths;
  paths.reserve(garage.Rows().size());
  for (const GarageRow& row : garage.Rows()) paths.push_back(garage.FullPathOf(row));
  auto kept = store.Tally(paths);
  if (!kept) {
    if (kept.error().failure != StoreFailure::Missing) context.err << ErrorLine(kept.error().message);
    return std::nullopt;
  }
  return std::move(*kept);
}

}  // namespace

int RunList(const CliContext& context, const std::string& storeFile, const std::string& folder,
            const ListOptions& options) {
  RowFilter filter;
  if (options.track && *options.track == "none") {
    filter.track = 0;
  } else if (options.track) {
    filter.track = TrackArgument(context, *options.track);
    if (!filter.track) return kExitTrouble;
  }
  if (options.find) filter.text = *options.find;
  SortColumn sort;
  if (options.sort) {
    const auto column = SortColumnByKey(*options.sort);
    if (!column) {
      context.err << ErrorLine(UnknownSortColumnMessage(*options.sort));
      return kExitTrouble;
    }
    sort = *column;
  }

  // Read as the Garage window reads it: listed, then read on every core.
  Garage garage(context.files, context.catalogue);
  GarageIntake intake(garage);
  intake.Open(folder);
  if (auto scanned = ScanHere(intake); !scanned) {
    context.err << ErrorLine(FolderUnreadableMessage(folder, scanned.error()));
    return kExitTrouble;
  }
  // The setups of a folder that could not be listed are not in the rows; say so.
  for (const FolderProblem& problem : garage.UnreadableFolders()) {
    context.err << ErrorLine(FolderUnreadableMessage(folder + '/' + problem.relative, problem.description));
  }
  const std::vector<std::size_t> shown = ShownRows(garage.Rows(), filter, sort, options.descending);
  if (options.json) {
    const auto kept = KeptVersions(context, storeFile, garage);
    WriteJson(context, garage, shown, kept ? &*kept : nullptr);
  } else {
    WriteText(context, garage, shown);
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
