#include "garage/garage_browser.h"

#include <stdexcept>

#include "editor/file_messages.h"
#include "garage/garage_messages.h"

namespace gridvane {

GarageBrowser::GarageBrowser(FileSystem& files, const Catalogue& catalogue)
    : files_(files), catalogue_(catalogue), garage_(files, catalogue) {}

Expected<Done, Notice> GarageBrowser::Scan(const std::string& folder) {
  intake_.Open(folder);
  if (auto scanned = ScanHere(intake_); !scanned) return Unexpected{GarageFolderNotice(folder, scanned.error())};
  return Done{};
}

Expected<ScanStep, Notice> GarageBrowser::Rescan(bool keepVersions) {
  auto step = ScanHere(intake_, keepVersions);
  if (!step) return Unexpected{GarageFolderNotice(garage_.Folder(), step.error())};
  return std::move(*step);
}

void GarageBrowser::SetSort(SortColumn column, bool descending) {
  sort_ = column;
  descending_ = descending;
}

std::vector<std::size_t> GarageBrowser::Shown() const { return ShownRows(Rows(), filter_, sort_, descending_); }

void GarageBrowser::ShowField(int field, bool shown) {
  if (field < 0 || field >= kFieldCount) return;
  shownFields_[static_cast<std::size_t>(field)] = shown;
}

std::vector<int> GarageBrowser::ShownFields() const {
  std::vector<int> fields;
  for (int field = 0; field < kFieldCount; ++field) {
    if (shownFields_[static_cast<std::size_t>(field)]) fields.push_back(field);
  }
  return fields;
}

std::string GarageBrowser::PathOf(std::size_t row) const { return garage_.FullPathOf(Rows().at(row)); }

void GarageBrowser::Open(EditSession& session, std::size_t row) const {
  const std::string path = PathOf(row);
  if (!session.MayLoseChanges()) return;
  session.OpenPath(path);
}

Expected<SideBySide, Notice> GarageBrowser::SideBySideOf(const std::vector<std::size_t>& rows) const {
  std::vector<SideBySideSetup> setups;
  for (const std::size_t k : rows) {
    const GarageRow& row = Rows().at(k);
    if (row.error) return Unexpected{NotComparableNotice(row.file)};
    setups.push_back({row.file, StoredValues(row.values), row.wholeComment});
  }
  return SideBySide(setups);
}

std::vector<TrackCopy> GarageBrowser::CopyToTracks(Toolkit& toolkit, std::size_t row, const std::vector<int>& tracks) {
  const std::string original = PathOf(row);
  std::vector<TrackCopy> copies =
      gridvane::CopyToTracks(files_, catalogue_, garage_.Folder(), original, tracks, /*replace=*/false);
  std::vector<int> existingTracks;
  std::vector<std::string> existingPaths;
  for (const TrackCopy& copy : copies) {
    if (copy.outcome != CopyOutcome::Exists) continue;
    existingTracks.push_back(copy.track);
    existingPaths.push_back(copy.path);
  }
  if (!existingTracks.empty() && toolkit.AskYesNo(ReplaceCopiesQuestion(existingPaths))) {
    const std::vector<TrackCopy> replaced =
        gridvane::CopyToTracks(files_, catalogue_, garage_.Folder(), original, existingTracks, /*replace=*/true);
    auto again = replaced.begin();
    for (TrackCopy& copy : copies) {
      if (copy.outcome == CopyOutcome::Exists && again != replaced.end()) copy = *again++;
    }
  }
  std::vector<TrackCopy> failed;
  for (const TrackCopy& copy : copies) {
    if (copy.outcome == CopyOutcome::Failed) failed.push_back(copy);
  }
  if (!failed.empty()) toolkit.ShowMessage(CopiesFailedNotice(failed));
  return copies;
}

}  // namespace gridvane
