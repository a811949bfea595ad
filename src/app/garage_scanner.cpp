#include "app/garage_scanner.h"

#include <QElapsedTimer>
#include <exception>
#include <utility>

#include "app/qt_text.h"
#include "common/thread_priority.h"
#include "common/translation.h"
#include "garage/rows_in_order.h"

namespace gridvane {
namespace {

// The first rows go out soon, so that the list fills at once; the rest go
// in fewer, larger batches, since each batch costs the GUI thread a pass
// over the rows it holds and a repaint of the list, whatever its size.
constexpr std::size_t kFirstBatchRows = 200;
constexpr qint64 kFirstBatchMilliseconds = 50;
constexpr qint64 kBatchMilliseconds = 100;

}  // namespace

GarageScanner::GarageScanner(std::shared_ptr<VersionTally> tally) : tally_(std::move(tally)) {
  qRegisterMetaType<gridvane::Listing>();
  qRegisterMetaType<gridvane::RowBatch>();
  qRegisterMetaType<std::optional<gridvane::VersionsByFile>>();
}

void GarageScanner::Scan(const ScanRequest& request) {
  // Below the window, as the threads it reads with: typing stays as quick
  // while a scan uses every core. (Once lowered, it stays where it is.)
  LowerThisThreadsPriority();
  // Nothing may leave the worker's event loop: Qt would end the program.
  try {
    Run(request);
  } catch (const std::exception& failure) {
    emit Failed(request.scan, QString::fromUtf8(failure.what()));
  } catch (...) {
    emit Failed(request.scan, QtText(Tr("FileMessages", "unknown failure")));
  }
}

void GarageScanner::CountVersions(quint64 count, const std::string& folder, const std::vector<std::string>& files) {
  std::optional<VersionsByFile> versions;
  try {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const std::string& file : files) paths.push_back(folder + "/" + file);
    const auto counted = tally_ ? tally_->Count(paths) : std::nullopt;
    if (counted && counted->size() == files.size()) {
      versions.emplace();
      for (std::size_t k = 0; k < files.size(); ++k) {
        (*versions)[files[k]] = RowVersions{(*counted)[k].count, std::move((*counted)[k].label), (*counted)[k].bestMs};
      }
    }
  } catch (const std::exception&) {
    // History is a convenience: the columns stay blank.
    versions.reset();
  }
  emit Counted(count, versions);
}

void GarageScanner::Run(const ScanRequest& request) {
  const quint64 scan = request.scan;
  if (wanted_ != scan) {
    emit Finished(scan, false);
    return;
  }
  auto listed = ListForScan(files_, request.folder, request.listed);
  if (!listed) {
    emit Failed(scan, QtText(listed.error()));
    return;
  }
  const ScanListing& listing = *listed;
  // A copy made here, not on the window's thread: the files are read from
  // this listing while the window holds its own.
  emit Listed(scan, std::make_shared<ScanListing>(listing), static_cast<qsizetype>(listing.toRead.size()));

  auto batch = std::make_shared<ReadBatch>();
  QElapsedTimer sinceBatch;
  sinceBatch.start();
  bool first = true;
  qsizetype done = 0;
  // The window moves the rows out of the batch it is sent: the next batch
  // is a new one.
  const auto send = [&] {
    emit Read(scan, batch, done);
    batch = std::make_shared<ReadBatch>();
    sinceBatch.restart();
    first = false;
  };
  const bool keepBytes = request.keepBytes;
  const RowsToRead rows{request.folder, listing.found.files, listing.toRead, keepBytes};
  const bool whole = ReadRowsInOrder(
      files_, kCatalogue, rows, ReadingThreads(), [this, scan] { return wanted_ != scan; },
      [&](GarageRow&& row, std::string&& read) {
        if (batch->rows.empty()) batch->rows.reserve(kFirstBatchRows);
        batch->rows.push_back(std::move(row));
        if (keepBytes) batch->bytes.push_back(std::move(read));
        ++done;
        const bool due = first
                             ? batch->rows.size() >= kFirstBatchRows || sinceBatch.elapsed() >= kFirstBatchMilliseconds
                             : sinceBatch.elapsed() >= kBatchMilliseconds;
        if (due) send();
      });
  if (!batch->rows.empty()) send();
  emit Finished(scan, whole);
}

}  // namespace gridvane
