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

std::string FirstLine(const std::string& memo) {
  std::string shown = CommentShown(memo);
  shown.resize(std::min(shown.size(), shown.find('\n')));
  return shown;
}

}  // namespace

Garage::Garage(FileSystem& files, const Catalogue& catalogue) : files_(files), catalogue_(catalogue) {}

Expected<Done, std::string> Garage::Scan(const std::string& folder) {
  folder_ = folder;
  fullFolder_ = FullPath(folder);
  rows_.clear();
  unreadableFolders_.clear();
  return Rescan();
}

Expected<Done, std::string> Garage::Rescan() {
  auto found = FindSetupFiles(files_, folder_);
  if (!found) {
    rows_.clear();
    unreadableFolders_.clear();
    return Unexpected{found.error()};
  }
  // Both lists are in path order, so one pass pairs each file with its earlier row.
  std::vector<GarageRow> rows;
  rows.reserve(found->files.size());
  auto earlier = rows_.begin();
  for (const FoundFile& file : found->files) {
    while (earlier != rows_.end() && earlier->file < file.relative) ++earlier;
    const bool unchanged = earlier != rows_.end() && earlier->file == file.relative && earlier->size == file.size &&
                           earlier->modified == file.modified;
    rows.push_back(unchanged ? std::move(*earlier) : ReadRow(file));
  }
  rows_ = std::move(rows);
  unreadableFolders_ = std::move(found->unreadableFolders);
  return Done{};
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
    return row;
  }
  row.nameField = NameFieldText(setup->nameField);
  row.comment = FirstLine(setup->comment);
  row.values = setup->values;
  const SetupJudgement judged = judge_.Judge(*setup, catalogue_.TrackName(row.track));
  for (const Colour colour : judged.colours) {
    if (colour == kRed) ++row.red;
    if (colour == kDarkGrey) ++row.darkGrey;
  }
  return row;
}

}  // namespace gridvane
