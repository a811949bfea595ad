#pragma once
// The Garage window's worker: lists the garage's folder and reads its setups
// on a thread of its own, with its own file layer and its own judge, so that
// the window never waits on the disk. It reports in batches through queued
// signals (the first after 200 rows or 50 ms, then every 100 ms); the
// window applies them to the garage.
// A scan that is no longer wanted stops between two files. It also counts
// the versions the version store keeps of the garage's setups, so that
// the store is read off the GUI thread too.

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "garage/garage_intake.h"
#include "garage/garage_row.h"
#include "garage/row_versions.h"
#include "history/version_tally.h"
#include "setupfile/system_file_system.h"

namespace gridvane {

// A batch of rows read, and when bytes are kept each row's setup bytes as
// read (empty for no setup).
struct ReadBatch {
  std::vector<GarageRow> rows;
  std::vector<std::string> bytes;
};
// Shared between the worker and the window so that the batch crosses
// threads without a copy: the window, its one receiver, moves it out.
using RowBatch = std::shared_ptr<ReadBatch>;
// The folder's listing with its changes, sent as a batch is: the window
// moves it out.
using Listing = std::shared_ptr<ScanListing>;

class GarageScanner final : public QObject {
  Q_OBJECT

 public:
  // `tally`: where the versions are counted; none when history is off.
  explicit GarageScanner(std::shared_ptr<VersionTally> tally = nullptr);

  // Which scan is wanted (0: none). Any thread may call it; a running scan
  // of another number stops before its next file.
  void Want(quint64 scan) { wanted_ = scan; }

  // On the worker's thread: lists the request's folder (ListForScan) and
  // reads the files that are new or whose size or time changed, in path
  // order. Emits Listed, then Read for each batch, then Finished; or Failed
  // alone when the folder cannot be listed. With `keepBytes`, each row read
  // comes with the setup's bytes as read.
  void Scan(const ScanRequest& request);
  // On the worker's thread: counts the versions of `files` (from `folder`)
  // in one question to the tally; emits Counted.
  void CountVersions(quint64 count, const std::string& folder, const std::vector<std::string>& files);

 signals:
  // The folder's listing with its changes (never null; the receiver may
  // move it out), and how many files are to be read.
  void Listed(quint64 scan, const gridvane::Listing& listing, qsizetype toRead);
  // The next rows read, in path order (never empty; the receiver may move
  // them out), and how many files are read so far.
  void Read(quint64 scan, const gridvane::RowBatch& batch, qsizetype done);
  // The end: every file read, or not (no longer wanted).
  void Finished(quint64 scan, bool complete);
  // The folder could not be listed, with the system's words; or the scan
  // failed in a way nothing else caught.
  void Failed(quint64 scan, const QString& description);
  // The versions of the files counted, by file; nothing when they cannot
  // be read (or history is off).
  void Counted(quint64 count, const std::optional<gridvane::VersionsByFile>& versions);

 private:
  void Run(const ScanRequest& request);

  SystemFileSystem files_;
  const std::shared_ptr<VersionTally> tally_;
  std::atomic<quint64> wanted_{0};
};

}  // namespace gridvane

Q_DECLARE_METATYPE(gridvane::Listing)
Q_DECLARE_METATYPE(gridvane::RowBatch)
Q_DECLARE_METATYPE(std::optional<gridvane::VersionsByFile>)
