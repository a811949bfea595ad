#include "app/garage_scanner.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "app/path_text.h"
#include "app/qt_text.h"
#include "common/thread_priority.h"
#include "garage/listing_changes.h"
#include "garage/rows_in_order.h"

namespace gridvane {
namespace {

// The first rows go out soon, so that the list fills at once; the rest go
// in fewer, larger batches, since each batch costs the GUI thread a pass
// over the rows it holds and a repaint of the list, whatever its size.
constexpr std::size_t kFirstBatchRows = 200;
constexpr qint64 kFirstBatchMilliseconds = 50;
constexpr qint64 kBatchMilliseconds = 100;

// Every folder the listing searched, the tree's own first, as the watcher
// watches them.
QStringList FoldersOf(const std::string& folder, const FoundFiles& listing) {
  const QDir root(QtPath(folder));
  QStringList folders;
  folders.reserve(static_cast<qsizetype>(listing.folders.size()));
  for (const std::string& inside : listing.folders) {
    folders << (inside.empty() ? root.path() : root.filePath(QtPath(inside)));
  }
  return folders;
}

}  // namespace

GarageScanner::GarageScanner(std::shared_ptr<VersionTally> tally) : tally_(std::move(tally)) {
  qRegisterMetaType<gridvane::Listing>();
  qRegisterMetaType<gridvane::RowBatch>();
  qRegisterMetaType<std::optional<gridvane::GarageTableModel::VersionsByFile>>();
}

void GarageScanner::Scan(quint64 scan, const std::string& folder, const std::vector<FoundFile>& listed,
                         bool keepBytes) {
  // Below the window, as the threads it reads with: typing stays as quick
  // while a scan uses every core. (Once lowered, it stays where it is.)
  LowerThisThreadsPriority();
  // Nothing may leave the worker's event loop: Qt would end the program.
  try {
    Run(scan, folder, listed, keepBytes);
  } catch (const std::exception& failure) {
    emit Failed(scan, QString::fromUtf8(failure.what()));
  } catch (...) {
    emit Failed(scan, QStringLiteral("unknown failure"));
  }
}

void GarageScanner::CountVersions(quint64 count, const std::string& folder, const std::vector<std::string>& files) {
  std::optional<GarageTableModel::VersionsByFile> versions;
  try {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const std::string& file : files) paths.push_back(folder + "/" + file);
    const auto counted = tally_ ? tally_->Count(paths) : std::nullopt;
    if (counted && counted->size() == files.size()) {
      versions.emplace();
      for (std::size_t k = 0; k < files.size(); ++k) (*versions)[files[k]] = (*counted)[k];
    }
  } catch (const std::exception&) {
    // History is a convenience: the columns stay blank.
    versions.reset();
  }
  emit Counted(count, versions);
}

void GarageScanner::Run(quint64 scan, const std::string& folder, const std::vector<FoundFile>& listed, bool keepBytes) {
  if (wanted_ != scan) {
    emit Finished(scan, false);
    return;
  }
  // Nothing read before: every file is read, and its open tells its size and time.
  auto listing = FindSetupFiles(files_, folder, listed.empty() ? FileLooks::NamesOnly : FileLooks::Each);
  if (!listing) {
    emit Failed(scan, QtText(listing.error()));
    return;
  }
  const RescanChanges changes = ListingChanges(listed, listing->files);
  std::vector<std::size_t> toRead;
  std::merge(changes.added.begin(), changes.added.end(), changes.changed.begin(), changes.changed.end(),
             std::back_inserter(toRead));
  // A copy made here, not on the window's thread: the files are read from
  // this listing while the window holds its own.
  emit Listed(scan, std::make_shared<FoundFiles>(*listing), FoldersOf(folder, *listing),
              static_cast<qsizetype>(toRead.size()));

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
  const RowsToRead rows{folder, listing->files, toRead, keepBytes};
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
