#include "garage/garage.h"

#include <utility>

#include "common/comment_lines.h"
#include "common/full_path.h"
#include "editor/file_messages.h"
#include "model/track_lookup.h"
#include "setupfile/name_field_text.h"
#include "setupfile/setup_file.h"

namespace gridvane {
namespace {

std::string FirstLine(const std::string& shown) { return shown.substr(0, shown.find('\n')); }

}  // namespace

Garage::Garage(FileSystem& files, const Catalogue& catalogue) : files_(files), catalogue_(catalogue) {}

Expected<Done, std::string> Garage::Scan(const std::string& folder) {
  folder_ = folder;
  fullFolder_ = FullPath(folder);
  rows_.clear();
  unreadableFolders_.clear();
  if (auto scanned = Rescan(); !scanned) return Unexpected{scanned.error()};
  return Done{};
}

Expected<RescanChanges, std::string> Garage::Rescan() {
  auto found = FindSetupFiles(files_, folder_);
  if (!found) {
    rows_.clear();
    unreadableFolders_.clear();
    return Unexpected{found.error()};
  }
  // Both lists are in path order, so one pass pairs each file with its earlier row.
  RescanChanges changes;
  std::vector<GarageRow> rows;
  rows.reserve(found->files.size());
  std::size_t earlier = 0;
  for (const FoundFile& file : found->files) {
    while (earlier < rows_.size() && rows_[earlier].file < file.relative) changes.removed.push_back(earlier++);
    const bool known = earlier < rows_.size() && rows_[earlier].file == file.relative;
    if (known && rows_[earlier].size == file.size && rows_[earlier].modified == file.modified) {
      rows.push_back(std::move(rows_[earlier]));
    } else {
      (known ? changes.changed : changes.added).push_back(rows.size());
      rows.push_back(ReadRow(file));
    }
    if (known) ++earlier;
  }
  while (earlier < rows_.size()) changes.removed.push_back(earlier++);
  rows_ = std::move(rows);
  unreadableFolders_ = std::move(found->unreadableFolders);
  return changes;
}

std::string Garage::FullPathOf(const GarageRow& row) const { return fullFolder_ + "/" + row.file; }

GarageRow Garage::ReadRow(const FoundFile& found) {
  GarageRow row;
  row.file = found.relative;
  row.size = found.size;
  row.modified = found.modified;
  const std::string path = folder_ + "/" + found.relative;
  row.track = TrackFromPath(catalogue_, fullFolder_ + "/" + found.relative);
  auto setup = OpenFile(files_, path);
  if (!setup) {
    row.error = OpenFailureNotice(setup.error()).text;
    row.reason = WhyUnreadable(files_, path, found.kind, setup.error());
    return row;
  }
  row.nameField = NameFieldText(setup->nameField);
  row.wholeComment = CommentShown(setup->comment);
  row.comment = FirstLine(row.wholeComment);
  row.values = setup->values;
  const SetupJudgement judged = judge_.Judge(*setup, catalogue_.TrackName(row.track));
  for (const Colour colour : judged.colours) {
    if (colour == kRed) ++row.red;
    if (colour == kDarkGrey) ++row.darkGrey;
  }
  return row;
}

}  // namespace gridvane
