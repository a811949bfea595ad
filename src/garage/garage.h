#pragma once
// The garage: every setup file of a folder tree, each read as "&Open" reads
// it and judged as the window judges it after the open. It writes nothing
// (copies to other tracks are copy_to_tracks.h's). Its rows change only as
// a scan's intake takes what the scan read (garage_intake.h), step by step,
// each step told to an observer before and after.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "garage/garage_row.h"
#include "garage/setup_files_found.h"
#include "model/catalogue.h"
#include "setupfile/file_system.h"

namespace gridvane {

// Told of each step that changes the garage's rows, so that a view can
// follow them step by step: between the two calls of a removal or an
// insertion the rows are as before it, after the second as after it.
class GarageRowsObserver {
 public:
  virtual ~GarageRowsObserver() = default;
  // Rows `first` to `last` (both included) are about to go; then they went.
  virtual void RemovingRows(std::size_t first, std::size_t last) = 0;
  virtual void RowsRemoved() = 0;
  // Rows are about to be put in, to stand at `first` to `last`; then they were.
  virtual void InsertingRows(std::size_t first, std::size_t last) = 0;
  virtual void RowsInserted() = 0;
  // Rows `first` to `last` were read again, where they stand.
  virtual void RowsChanged(std::size_t first, std::size_t last) = 0;
  // Every row is about to be forgotten (a new folder); then it was.
  virtual void Resetting() = 0;
  virtual void WasReset() = 0;
};

class Garage {
 public:
  // `files`: what a scan of the garage lists and reads through.
  explicit Garage(FileSystem& files, const Catalogue& catalogue = kCatalogue);
  Garage(const Garage&) = delete;
  Garage& operator=(const Garage&) = delete;

  // Who is told of each step; none at first (and with null).
  void SetObserver(GarageRowsObserver* observer) { observer_ = observer; }

  // Forgets every row and takes `folder` as the garage's, listing nothing.
  void Reset(const std::string& folder);
  // The files of the rows as found when last read, in path order: what a
  // new listing is compared with (ListingChanges).
  std::vector<FoundFile> Listed() const;

  // The steps of a scan's intake, each told to the observer.
  // Removes `count` rows from `first` on.
  void RemoveRows(std::size_t first, std::size_t count);
  // Puts `rows` in before row `first` (at the end: appends them); they are
  // moved out of the caller's batch, not copied.
  void InsertRows(std::size_t first, std::span<GarageRow> rows);
  // Replaces the rows from `first` on with `rows`, read again (moved out likewise).
  void ReplaceRows(std::size_t first, std::span<GarageRow> rows);
  void SetUnreadableFolders(std::vector<FolderProblem> folders) { unreadableFolders_ = std::move(folders); }
  // Makes room for `rows` rows, so that appending up to them moves no row.
  void Reserve(std::size_t rows) { rows_.reserve(rows); }

  FileSystem& Files() const { return files_; }
  const Catalogue& CatalogueUsed() const { return catalogue_; }
  const std::string& Folder() const { return folder_; }
  // In byte order of their paths.
  const std::vector<GarageRow>& Rows() const { return rows_; }
  // Folders inside the tree that the last complete scan could not list.
  const std::vector<FolderProblem>& UnreadableFolders() const { return unreadableFolders_; }
  // The full path of a row's file (the system's bytes).
  std::string FullPathOf(const GarageRow& row) const { return FullPathOf(row.file); }
  // The full path of a file from the garage's folder, "/" between names.
  std::string FullPathOf(const std::string& relative) const;

 private:
  FileSystem& files_;
  const Catalogue& catalogue_;
  std::string folder_;
  std::string fullFolder_;  // folder_ made whole, as a row's reader makes it
  std::vector<GarageRow> rows_;
  std::vector<FolderProblem> unreadableFolders_;
  GarageRowsObserver* observer_ = nullptr;
};

}  // namespace gridvane
