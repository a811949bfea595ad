#include "app/garage_scanner.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <algorithm>
#include <exception>
#include <iterator>

#include "app/path_text.h"
#include "app/qt_text.h"
#include "garage/garage_row_reader.h"
#include "garage/listing_changes.h"

namespace gridvane {
namespace {

constexpr std::size_t kBatchRows = 200;
constexpr qint64 kBatchMilliseconds = 50;

// Every folder of the tree, the tree's own first, as the watcher watches
// them; links to folders are not followed.
QStringList FoldersOf(const std::string& folder) {
  const QString root = QtPath(folder);
  QStringList folders{root};
  QDirIterator inside(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (inside.hasNext()) folders << inside.next();
  return folders;
}

}  // namespace

GarageScanner::GarageScanner() {
  qRegisterMetaType<gridvane::FoundFiles>();
  qRegisterMetaType<std::vector<gridvane::GarageRow>>();
}

void GarageScanner::Scan(quint64 scan, const std::string& folder, const std::vector<FoundFile>& listed) {
  // Nothing may leave the worker's event loop: Qt would end the program.
  try {
    Run(scan, folder, listed);
  } catch (const std::exception& failure) {
    emit Failed(scan, QString::fromUtf8(failure.what()));
  } catch (...) {
    emit Failed(scan, QStringLiteral("unknown failure"));
  }
}

void GarageScanner::Run(quint64 scan, const std::string& folder, const std::vector<FoundFile>& listed) {
  if (wanted_ != scan) {
    emit Finished(scan, false);
    return;
  }
  auto listing = FindSetupFiles(files_, folder);
  if (!listing) {
    emit Failed(scan, QtText(listing.error()));
    return;
  }
  const RescanChanges changes = ListingChanges(listed, listing->files);
  std::vector<std::size_t> toRead;
  std::merge(changes.added.begin(), changes.added.end(), changes.changed.begin(), changes.changed.end(),
             std::back_inserter(toRead));
  emit Listed(scan, *listing, FoldersOf(folder), static_cast<qsizetype>(toRead.size()));

  GarageRowReader reader(files_, kCatalogue, folder);
  std::vector<GarageRow> batch;
  QElapsedTimer sinceBatch;
  sinceBatch.start();
  qsizetype done = 0;
  for (const std::size_t k : toRead) {
    if (wanted_ != scan) {
      if (!batch.empty()) emit Read(scan, batch, done);
      emit Finished(scan, false);
      return;
    }
    batch.push_back(reader.Read(listing->files[k]));
    ++done;
    if (batch.size() >= kBatchRows || sinceBatch.elapsed() >= kBatchMilliseconds) {
      emit Read(scan, batch, done);
      batch.clear();
      sinceBatch.restart();
    }
  }
  if (!batch.empty()) emit Read(scan, batch, done);
  emit Finished(scan, true);
}

}  // namespace gridvane
