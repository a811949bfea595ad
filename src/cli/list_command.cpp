#include "cli/list_command.h"

#include "cli/cli_messages.h"
#include "cli/track_argument.h"
#include "common/json_text.h"
#include "common/terminal_text.h"
#include "garage/garage.h"
#include "garage/garage_intake.h"
#include "garage/garage_row_text.h"
#include "garage/row_order.h"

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

void WriteJson(const CliContext& context, const Garage& garage, const std::vector<std::size_t>& shown) {
  std::ostream& out = context.out;
  out << "{\n  \"folder\": " << JsonString(garage.Folder()) << ",\n  \"rows\": [";
  bool first = true;
  for (const std::size_t k : shown) {
    out << (first ? "\n" : ",\n") << "    " << GarageRowJson(garage.Rows()[k], context.catalogue);
    first = false;
  }
  out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace

int RunList(const CliContext& context, const std::string& folder, const ListOptions& options) {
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
    WriteJson(context, garage, shown);
  } else {
    WriteText(context, garage, shown);
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
