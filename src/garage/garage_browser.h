#pragma once
// What a front adds to the garage (garage.h): its view of the rows, filtered
// by a search and a track and sorted by a column, and what a user does with
// the rows selected: open one, set several side by side, copy one to other
// tracks.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/expected.h"
#include "common/notice.h"
#include "editor/edit_session.h"
#include "editor/platform.h"
#include "garage/copy_to_tracks.h"
#include "garage/garage.h"
#include "garage/garage_intake.h"
#include "garage/row_order.h"
#include "garage/side_by_side.h"
#include "model/field_table.h"

namespace gridvane {

class GarageBrowser {
 public:
  explicit GarageBrowser(FileSystem& files, const Catalogue& catalogue = kCatalogue);
  GarageBrowser(const GarageBrowser&) = delete;
  GarageBrowser& operator=(const GarageBrowser&) = delete;

  // Reads every setup of the folder tree, forgetting the rows before; the
  // search, track and sort stay. Fails with the notice to show when the
  // folder cannot be listed (then no row is left).
  Expected<Done, Notice> Scan(const std::string& folder);
  // Reads again what changed since, as the window does (GarageIntake,
  // ScanHere): tells what changed, and with `keepVersions` the setups to
  // keep as versions (none after a folder's first scan: it found what was
  // there).
  Expected<ScanStep, Notice> Rescan(bool keepVersions = false);

  // The scans of a front that lists and reads elsewhere (a worker thread).
  GarageIntake& Intake() { return intake_; }
  const GarageIntake& Intake() const { return intake_; }
  // Who is told of each change of the rows.
  void SetObserver(GarageRowsObserver* observer) { garage_.SetObserver(observer); }
  // In path order.
  const std::vector<GarageRow>& Rows() const { return garage_.Rows(); }
  const std::string& Folder() const { return garage_.Folder(); }
  // The folders of the tree the last complete scan could not list, and
  // why, by their path from the folder: none of their setups is a row.
  const std::vector<FolderProblem>& UnlistedFolders() const { return garage_.UnreadableFolders(); }
  // The full path of a row's file (the system's bytes).
  std::string FullPathOf(const GarageRow& row) const { return garage_.FullPathOf(row); }
  std::string FullPathOf(const std::string& relative) const { return garage_.FullPathOf(relative); }

  // What is shown: the rows the filter lets through, sorted.
  void SetSearch(std::string text) { filter_.text = std::move(text); }
  // Only the rows of `track` (0: rows with none); every row when absent.
  void SetTrack(std::optional<int> track) { filter_.track = track; }
  void SetSort(SortColumn column, bool descending);
  const RowFilter& Filter() const { return filter_; }
  SortColumn Sort() const { return sort_; }
  bool Descending() const { return descending_; }
  // Positions in Rows() of the rows shown, top to bottom.
  std::vector<std::size_t> Shown() const;
  // A parameter's column (by field index) shown beside the rows or not; a
  // field outside the table is ignored. None is shown at first.
  void ShowField(int field, bool shown);
  // The parameters whose columns are shown, by field index, ascending.
  std::vector<int> ShownFields() const;

  // What a user does with rows, each named by its position in Rows().

  // The row's file made whole (the system's bytes).
  std::string PathOf(std::size_t row) const;
  // Opens the row's setup in the session as "&Open" opens a chosen file;
  // first, when the session holds changes not yet saved, asks whether to
  // lose them (EditSession::MayLoseChanges), and opens nothing on No.
  void Open(EditSession& session, std::size_t row) const;
  // The rows side by side, the first the reference, each headed with its
  // file. Fails with the notice to show for a row that could not be read.
  // Throws std::invalid_argument for fewer than 2 or more than 8 rows.
  Expected<SideBySide, Notice> SideBySideOf(const std::vector<std::size_t>& rows) const;
  // Copies the row's setup to each track's folder (CopyToTracks). Files
  // already there are replaced only when the user says Yes to one question
  // naming them all; copies that fail are told in one message. Returns
  // every copy as it ended (a file left alone: Exists).
  std::vector<TrackCopy> CopyToTracks(Toolkit& toolkit, std::size_t row, const std::vector<int>& tracks);

 private:
  FileSystem& files_;
  const Catalogue& catalogue_;
  Garage garage_;
  GarageIntake intake_{garage_};
  RowFilter filter_;
  SortColumn sort_;
  bool descending_ = false;
  std::array<bool, kFieldCount> shownFields_{};  // by field index
};

}  // namespace gridvane
