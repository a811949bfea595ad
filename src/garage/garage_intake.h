#pragma once
// A scan of the garage's folder as every front runs it: the scan starts
// against the rows as they are; the listing comes with its changes against
// them, compared once where the folder was listed; the rows read come in
// batches, in path order, each with its setup's bytes when versions are
// kept; the scan ends complete or not. The intake applies each batch to
// the garage as it comes, through the listing's last file read so far, so
// that the rows are the new listing up to there and the rows before after
// it, and hands back the setups to keep as versions. Once the scan is
// complete, the rows are the listing's. A front lists and reads where it
// likes (a worker thread, or here with ScanHere) and feeds the intake.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/expected.h"
#include "garage/garage.h"
#include "garage/rescan_changes.h"
#include "garage/rows_in_order.h"
#include "garage/setup_files_found.h"
#include "setupfile/file_system.h"

namespace gridvane {

// A scan's listing of the folder and its changes against the rows the scan
// started from.
struct ScanListing {
  FoundFiles found;
  RescanChanges changes;
  std::vector<std::size_t> toRead;  // the files added or changed: positions in found.files, ascending
};

// On the thread that lists: lists `folder` (the system's bytes) and
// compares it with `listed` (the rows as last read, in path order). With
// nothing listed before every file is read anyway, and its open tells its
// size and time. Fails with the system's words when `folder` cannot be listed.
Expected<ScanListing, std::string> ListForScan(FileSystem& files, const std::string& folder,
                                               const std::vector<FoundFile>& listed);

// What a front lists and reads for one scan.
struct ScanRequest {
  std::uint64_t scan = 0;          // the scan's number, never 0, named in every report of it
  std::string folder;              // the garage's
  std::vector<FoundFile> listed;   // the rows as last read, in path order: what the listing is compared with
  bool keepBytes = false;          // each row read comes with its setup's bytes
};

// A setup whose content the garage saw change, to keep as a version.
struct KeptVersion {
  std::string path;   // its full path (the system's bytes)
  std::string bytes;  // as read
};

// What a step of a scan changed in the rows (its removed positions in the
// rows before the step, its added and changed ones in the rows after it),
// and the setups it read that are to be kept as versions, in path order.
struct ScanStep {
  RescanChanges changes;
  std::vector<KeptVersion> versions;
};

// How the last scan ended when it did not end complete.
struct ScanStop {
  std::size_t rows = 0;                // the rows it left
  std::size_t listed = 0;              // the files its listing found
  std::optional<std::string> failure;  // the system's words when the folder could not be listed; none: cancelled
};

class GarageIntake {
 public:
  explicit GarageIntake(Garage& garage) : garage_(garage) {}
  GarageIntake(const GarageIntake&) = delete;
  GarageIntake& operator=(const GarageIntake&) = delete;

  // Takes `folder` as the garage's, every row forgotten; a scan running is
  // no longer wanted (its reports are ignored from now on). The next scan
  // opens the folder: its rows are new, none kept as a version.
  void Open(const std::string& folder);

  // Starts a scan of the folder against the rows as they are; with
  // `keepVersions`, the setups it finds changed are kept as versions, once
  // a scan of the folder has ended complete (the first finds what was
  // there). Starts none while a scan runs: one more is wanted after it
  // (AgainWanted); none either before a folder is opened.
  std::optional<ScanRequest> Start(bool keepVersions);

  // The reports of a scan; each of a scan other than the one running is
  // ignored (false, or nothing done).
  // The listing, with its changes computed where it was listed.
  bool Listed(std::uint64_t scan, ScanListing listing);
  // The next rows read, in the order of the listing's toRead, with each
  // row's bytes (or none, when none are kept); applied to the garage.
  ScanStep Read(std::uint64_t scan, std::vector<GarageRow> rows, std::vector<std::string> bytes = {});
  // The end: with `complete`, every file of the listing was read and
  // handed in; the rows become the listing's (the rows of files gone after
  // the last file read go too) and later scans keep versions. A scan that
  // ends incomplete leaves the rows it read.
  ScanStep End(std::uint64_t scan, bool complete);
  // The folder could not be listed, with the system's words: no row is
  // left, and a scan once it is back finds every setup new.
  ScanStep Fail(std::uint64_t scan, std::string description);
  // Stops the scan running, its rows read so far left as they are.
  void Cancel();

  // Whether a scan was asked for while the last one ran; asking forgets it.
  bool AgainWanted();

  // The scan running (0: none).
  std::uint64_t Running() const { return scan_; }
  // Whether the scan running started from no rows: its rows all come new,
  // at the end of those there are.
  bool Growing() const { return growing_; }
  // Whether the scan running (or the last) is the first of a newly opened folder.
  bool Opening() const { return opening_; }
  // The listing of the scan running, or of the last, once it came.
  const FoundFiles& Listing() const { return listing_.found; }
  const std::vector<std::size_t>& ToRead() const { return listing_.toRead; }
  // How the last scan stopped, when it did not end complete; nothing while one runs.
  const std::optional<ScanStop>& Stopped() const { return stopped_; }
  // What the garage is listed and read through, and its folder.
  FileSystem& Files() const { return garage_.Files(); }
  const Catalogue& CatalogueUsed() const { return garage_.CatalogueUsed(); }
  const std::string& Folder() const { return garage_.Folder(); }

 private:
  // Applies the listing up to (not including) its file `through`, with
  // `rows` the rows read of the files added or changed among them, in order.
  ScanStep ApplyThrough(std::size_t through, std::vector<GarageRow>& rows, std::vector<std::string>& bytes,
                        bool toTheEnd);

  Garage& garage_;
  std::uint64_t lastScan_ = 0;  // the last number given
  std::uint64_t scan_ = 0;      // the scan running
  bool openNext_ = false;       // the next scan is the first of a newly opened folder
  bool opening_ = false;
  bool growing_ = false;
  bool keepBytes_ = false;
  bool listed_ = false;  // the running scan's listing came
  bool again_ = false;
  // Whether a complete scan of the folder has been taken: only the scans
  // after it find setups changed, and keep them as versions.
  bool seenWhole_ = false;
  std::optional<ScanStop> stopped_;

  // The running scan's listing and how far it is applied: the rows are its
  // first `applied_` files, then the rows it started from after the first `passed_`.
  ScanListing listing_;
  std::size_t taken_ = 0;  // rows read and handed in
  std::size_t applied_ = 0;
  std::size_t passed_ = 0;
  std::size_t removed_ = 0, added_ = 0, changed_ = 0;  // how far into each of listing_.changes
};

// A whole scan here, as the window's worker runs it: lists the garage's
// folder, reads what changed on `threads` threads (ReadRowsInOrder) and
// hands it to `intake`. Returns what it changed (the listing's changes)
// and the setups to keep (with `keepVersions`), or the system's words when
// the folder cannot be listed (no row is left then).
Expected<ScanStep, std::string> ScanHere(GarageIntake& intake, bool keepVersions = false,
                                         unsigned threads = ReadingThreads());

}  // namespace gridvane
