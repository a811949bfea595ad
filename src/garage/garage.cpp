#include "garage/garage.h"

#include <algorithm>
#include <utility>

#include "garage/listing_changes.h"

namespace gridvane {
namespace {

// Whether `row` was read from `file` as it is now; from a file listed by
// name alone, whatever its size and time.
bool ReadFrom(const GarageRow& row, const FoundFile& file) {
  return row.file == file.relative && (!file.looked || (row.size == file.size && row.modified == file.modified));
}

// The row of each file added or changed, asked for in path order: the one
// of `read` (in any order) read from the file as listed, else one `reader`
// reads now. The rows handed out are moved out of `read`.
auto FreshRows(std::vector<GarageRow>& read, GarageRowReader& reader) {
  // A worker hands its rows in path order already: sorting them again would
  // compare every path a dozen times over on the window's thread.
  const auto byFile = [](const GarageRow& a, const GarageRow& b) { return a.file < b.file; };
  if (!std::is_sorted(read.begin(), read.end(), byFile)) std::sort(read.begin(), read.end(), byFile);
  return [&read, &reader, ahead = read.begin()](const FoundFile& file) mutable {
    while (ahead != read.end() && ahead->file < file.relative) ++ahead;
    if (ahead != read.end() && ReadFrom(*ahead, file)) return std::move(*ahead++);
    return reader.Read(file);
  };
}

}  // namespace

Garage::Garage(FileSystem& files, const Catalogue& catalogue) : files_(files), catalogue_(catalogue) {}

Expected<Done, std::string> Garage::Scan(const std::string& folder) {
  Reset(folder);
  if (auto scanned = Rescan(); !scanned) return Unexpected{scanned.error()};
  return Done{};
}

Expected<RescanChanges, std::string> Garage::Rescan() {
  // With no rows, every file is read: their looks come from their opens.
  auto found = FindSetupFiles(files_, folder_, rows_.empty() ? FileLooks::NamesOnly : FileLooks::Each);
  if (!found) {
    rows_.clear();
    unreadableFolders_.clear();
    return Unexpected{found.error()};
  }
  return Take(std::move(*found));
}

void Garage::Reset(const std::string& folder) {
  folder_ = folder;
  reader_.emplace(files_, catalogue_, folder);
  rows_.clear();
  unreadableFolders_.clear();
}

std::vector<FoundFile> Garage::Listed() const {
  std::vector<FoundFile> listed;
  listed.reserve(rows_.size());
  for (const GarageRow& row : rows_) listed.push_back({row.file, row.size, row.modified});
  return listed;
}

RescanChanges Garage::Take(FoundFiles listing, std::vector<GarageRow> read) {
  if (!reader_) reader_.emplace(files_, catalogue_, folder_);
  // Every row read from its file as listed (a rescan that found nothing
  // changed, or the end of a scan whose rows were all appended): the rows
  // stay as they are and nothing is reported, as the replay below would
  // find, without copying the listing or moving every row.
  if (std::equal(rows_.begin(), rows_.end(), listing.files.begin(), listing.files.end(), ReadFrom)) {
    unreadableFolders_ = std::move(listing.unreadableFolders);
    return {};
  }
  RescanChanges changes = ListingChanges(Listed(), listing.files);
  auto fresh = FreshRows(read, *reader_);

  // Replays the changes on the rows in one pass: both lists are in path order.
  std::vector<GarageRow> rows;
  rows.reserve(listing.files.size());
  std::size_t earlier = 0;
  auto removed = changes.removed.begin();
  auto added = changes.added.begin();
  auto changed = changes.changed.begin();
  for (std::size_t k = 0; k < listing.files.size(); ++k) {
    while (removed != changes.removed.end() && *removed == earlier) {
      ++removed;
      ++earlier;
    }
    if (added != changes.added.end() && *added == k) {
      ++added;
      rows.push_back(fresh(listing.files[k]));
    } else if (changed != changes.changed.end() && *changed == k) {
      ++changed;
      ++earlier;
      rows.push_back(fresh(listing.files[k]));
    } else {
      rows.push_back(std::move(rows_[earlier++]));
    }
  }
  rows_ = std::move(rows);
  unreadableFolders_ = std::move(listing.unreadableFolders);
  return changes;
}

RescanChanges Garage::Append(std::span<const FoundFile> next, std::vector<GarageRow> read) {
  if (!reader_) reader_.emplace(files_, catalogue_, folder_);
  auto fresh = FreshRows(read, *reader_);
  RescanChanges changes;
  for (const FoundFile& file : next) {
    changes.added.push_back(rows_.size());
    rows_.push_back(fresh(file));
  }
  return changes;
}

std::string Garage::FullPathOf(const std::string& relative) const {
  return (reader_ ? reader_->FullFolder() : folder_) + "/" + relative;
}

}  // namespace gridvane
