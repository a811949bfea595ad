#pragma once
// The garage: every setup file of a folder tree, each read as "&Open" reads
// it and judged as the window judges it after the open. It writes nothing
// (copies to other tracks are copy_to_tracks.h's).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/expected.h"
#include "garage/garage_row.h"
#include "garage/garage_row_reader.h"
#include "garage/rescan_changes.h"
#include "garage/setup_files_found.h"
#include "model/catalogue.h"
#include "setupfile/file_system.h"

namespace gridvane {

class Garage {
 public:
  explicit Garage(FileSystem& files, const Catalogue& catalogue = kCatalogue);
  Garage(const Garage&) = delete;
  Garage& operator=(const Garage&) = delete;

  // Forgets every row and reads every setup file of the tree at `folder`.
  // Fails, with the system's words, only when `folder` cannot be listed;
  // then the garage is empty.
  Expected<Done, std::string> Scan(const std::string& folder);
  // Lists the folder again: reads only the files that are new or whose
  // size or modification time changed, drops the rows of files gone, and
  // tells which rows those were. When the folder can no longer be listed,
  // every row goes.
  Expected<RescanChanges, std::string> Rescan();

  // Scan and Rescan in two halves, for a front that lists the folder and
  // reads its files elsewhere (on a worker thread, with a GarageRowReader of
  // its own) and hands the garage what it found:
  // Forgets every row and takes `folder` as the garage's, listing nothing.
  void Reset(const std::string& folder);
  // The files of the rows as found when last read, in path order: what a
  // new listing is compared with (ListingChanges).
  std::vector<FoundFile> Listed() const;
  // Makes the rows those of `listing` (the folder's listing, or the first
  // files of it, in path order): a row whose file kept its size and
  // modification time stays; the row of a file added or changed is taken
  // from `read` (matched by file, size and time), or else read here. Tells
  // what changed, as Rescan does.
  RescanChanges Take(FoundFiles listing, std::vector<GarageRow> read = {});
  // Adds the rows of `next`, the files of the folder's listing that follow
  // the rows' own (in path order), taken from `read` as Take takes them:
  // what Take of the listing up to `next`'s last file gives when the rows
  // are the files before it, without going over those rows again. The
  // unreadable folders stay until a whole listing is taken.
  RescanChanges Append(std::span<const FoundFile> next, std::vector<GarageRow> read = {});
  // Makes room for `rows` rows, so that appending up to them moves no row.
  void Reserve(std::size_t rows) { rows_.reserve(rows); }

  const std::string& Folder() const { return folder_; }
  // In byte order of their paths.
  const std::vector<GarageRow>& Rows() const { return rows_; }
  // Folders inside the tree that the last scan could not list.
  const std::vector<FolderProblem>& UnreadableFolders() const { return unreadableFolders_; }
  // The full path of a row's file (the system's bytes).
  std::string FullPathOf(const GarageRow& row) const { return FullPathOf(row.file); }
  // The full path of a file from the garage's folder, "/" between names.
  std::string FullPathOf(const std::string& relative) const;

 private:
  FileSystem& files_;
  const Catalogue& catalogue_;
  std::string folder_;
  std::optional<GarageRowReader> reader_;  // of folder_
  std::vector<GarageRow> rows_;
  std::vector<FolderProblem> unreadableFolders_;
};

}  // namespace gridvane
