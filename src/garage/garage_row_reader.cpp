#include "garage/garage_row_reader.h"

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

// Opens the file at `path` for its row. The row's size and time are those
// of the bytes read, whatever the listing saw (a first scan lists names
// alone): what a rescan compares with its listing is then never newer than
// the read it stands for. A file that could not be opened is looked at now
// (`kind`, and the size and time a listing would have seen), then opened
// once more: a file put back in between (another program saving it anew) is
// read, not taken for missing until it next changes.
Expected<SetupContent, FileError> OpenForRow(FileSystem& files, const std::string& path, GarageRow& row,
                                             EntryKind& kind, FileStamp& stamp) {
  auto setup = OpenFile(files, path, &stamp);
  const auto read = [&] { return setup || setup.error().kind == FileErrorKind::NotASetup; };
  if (!read()) {
    if (auto facts = files.FactsOf(path)) {
      kind = facts->kind;
      row.size = facts->size;
      row.modified = facts->modified;
    }
    setup = OpenFile(files, path, &stamp);
  }
  if (read()) {
    row.size = stamp.size;
    row.modified = stamp.modified;
  }
  return setup;
}

}  // namespace

GarageRowReader::GarageRowReader(FileSystem& files, const Catalogue& catalogue, const std::string& folder)
    : files_(files), catalogue_(catalogue), folder_(folder), fullFolder_(FullPath(folder)) {}

GarageRow GarageRowReader::Read(const FoundFile& found, std::string* bytes) {
  GarageRow row;
  row.file = found.relative;
  row.size = found.size;
  row.modified = found.modified;
  const std::string path = folder_ + "/" + found.relative;
  row.track = TrackFromPath(catalogue_, fullFolder_ + "/" + found.relative);
  FileStamp stamp;
  EntryKind kind = found.kind;
  auto setup = OpenForRow(files_, path, row, kind, stamp);
  if (bytes) bytes->clear();
  if (!setup) {
    row.error = kOpenFailureText;
    row.reason = WhyUnreadable(files_, path, kind, setup.error());
    return row;
  }
  row.nameField = NameFieldText(setup->nameField);
  row.wholeComment = CommentShown(setup->comment);
  row.comment = FirstLine(row.wholeComment);
  row.values = setup->values;
  if (bytes) *bytes = std::move(stamp.bytes);
  const SetupJudgement judged = judge_.Judge(*setup, catalogue_.TrackName(row.track));
  for (const Colour colour : judged.colours) {
    if (colour == kRed) ++row.red;
    if (colour == kDarkGrey) ++row.darkGrey;
  }
  return row;
}

}  // namespace gridvane
