#include "garage/garage.h"

#include <iterator>
#include <utility>

#include "common/full_path.h"

namespace gridvane {

Garage::Garage(FileSystem& files, const Catalogue& catalogue) : files_(files), catalogue_(catalogue) {}

void Garage::Reset(const std::string& folder) {
  if (observer_) observer_->Resetting();
  folder_ = folder;
  fullFolder_ = FullPath(folder);
  rows_.clear();
  unreadableFolders_.clear();
  if (observer_) observer_->WasReset();
}

std::vector<FoundFile> Garage::Listed() const {
  std::vector<FoundFile> listed;
  listed.reserve(rows_.size());
  for (const GarageRow& row : rows_) listed.push_back({row.file, row.size, row.modified});
  return listed;
}

void Garage::RemoveRows(std::size_t first, std::size_t count) {
  if (count == 0) return;
  if (observer_) observer_->RemovingRows(first, first + count - 1);
  const auto from = rows_.begin() + static_cast<std::ptrdiff_t>(first);
  rows_.erase(from, from + static_cast<std::ptrdiff_t>(count));
  if (observer_) observer_->RowsRemoved();
}

void Garage::InsertRows(std::size_t first, std::span<GarageRow> rows) {
  if (rows.empty()) return;
  if (observer_) observer_->InsertingRows(first, first + rows.size() - 1);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  if (observer_) observer_->RowsInserted();
}

void Garage::ReplaceRows(std::size_t first, std::span<GarageRow> rows) {
  if (rows.empty()) return;
  std::move(rows.begin(), rows.end(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
  if (observer_) observer_->RowsChanged(first, first + rows.size() - 1);
}

std::string Garage::FullPathOf(const std::string& relative) const {
  return (fullFolder_.empty() ? folder_ : fullFolder_) + "/" + relative;
}

}  // namespace gridvane
