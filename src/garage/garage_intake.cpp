#include "garage/garage_intake.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

#include "garage/listing_changes.h"

namespace gridvane {
namespace {

// Rows of one kind of step gathered until the next step differs, so that
// each run of rows removed, put in or read again is one step of the garage.
// The rows put in or read again are a run of the batch's own (`batch`),
// moved from there into the garage: a batch is never copied.
class Steps {
 public:
  Steps(Garage& garage, std::vector<GarageRow>& batch) : garage_(garage), batch_(batch) {}
  ~Steps() = default;
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;

  // The row at `at` goes.
  void Remove(std::size_t at) {
    if (kind_ != Kind::Remove || first_ != at) Flush(Kind::Remove, at);
    ++count_;
  }
  // The batch's row `next` is put in at `at`.
  void Insert(std::size_t at, std::size_t next) { Put(Kind::Insert, at, next); }
  // The row at `at` is the batch's row `next`, read again.
  void Replace(std::size_t at, std::size_t next) { Put(Kind::Replace, at, next); }

  void Flush() { Flush(Kind::None, 0); }

 private:
  enum class Kind { None, Remove, Insert, Replace };

  void Put(Kind kind, std::size_t at, std::size_t next) {
    if (kind_ != kind || first_ + count_ != at || from_ + count_ != next) {
      Flush(kind, at);
      from_ = next;
    }
    ++count_;
  }

  void Flush(Kind next, std::size_t at) {
    const auto run = [&] { return std::span<GarageRow>(batch_).subspan(from_, count_); };
    switch (kind_) {
      case Kind::Remove: garage_.RemoveRows(first_, count_); break;
      case Kind::Insert: garage_.InsertRows(first_, run()); break;
      case Kind::Replace: garage_.ReplaceRows(first_, run()); break;
      case Kind::None: break;
    }
    kind_ = next;
    first_ = at;
    count_ = 0;
  }

  Garage& garage_;
  std::vector<GarageRow>& batch_;
  Kind kind_ = Kind::None;
  std::size_t first_ = 0;  // the step's first row in the garage
  std::size_t count_ = 0;
  std::size_t from_ = 0;  // where its rows begin in the batch
};

}  // namespace

Expected<ScanListing, std::string> ListForScan(FileSystem& files, const std::string& folder,
                                               const std::vector<FoundFile>& listed) {
  auto found = FindSetupFiles(files, folder, listed.empty() ? FileLooks::NamesOnly : FileLooks::Each);
  if (!found) return Unexpected{found.error()};
  ScanListing listing;
  listing.changes = ListingChanges(listed, found->files);
  listing.found = std::move(*found);
  std::merge(listing.changes.added.begin(), listing.changes.added.end(), listing.changes.changed.begin(),
             listing.changes.changed.end(), std::back_inserter(listing.toRead));
  return listing;
}

void GarageIntake::Open(const std::string& folder) {
  scan_ = 0;
  again_ = false;
  seenWhole_ = false;
  openNext_ = true;
  stopped_.reset();
  listing_ = ScanListing{};
  garage_.Reset(folder);
}

std::optional<ScanRequest> GarageIntake::Start(bool keepVersions) {
  if (garage_.Folder().empty()) return std::nullopt;
  if (scan_ != 0) {
    again_ = true;
    return std::nullopt;
  }
  scan_ = ++lastScan_;
  opening_ = openNext_;
  openNext_ = false;
  growing_ = garage_.Rows().empty();
  keepBytes_ = seenWhole_ && keepVersions;
  listed_ = false;
  stopped_.reset();
  listing_ = ScanListing{};
  taken_ = applied_ = passed_ = removed_ = added_ = changed_ = 0;
  return ScanRequest{scan_, garage_.Folder(), garage_.Listed(), keepBytes_};
}

bool GarageIntake::Listed(std::uint64_t scan, ScanListing listing) {
  if (scan == 0 || scan != scan_ || listed_) return false;
  listing_ = std::move(listing);
  listed_ = true;
  // Rows appended batch by batch would grow the garage's list again and
  // again, and leave it with up to twice the room it needs.
  if (growing_) garage_.Reserve(listing_.found.files.size());
  return true;
}

ScanStep GarageIntake::Read(std::uint64_t scan, std::vector<GarageRow> rows, std::vector<std::string> bytes) {
  if (scan == 0 || scan != scan_ || !listed_ || rows.empty()) return {};
  const std::size_t left = listing_.toRead.size() - taken_;
  if (rows.size() > left) rows.resize(left);
  if (rows.empty()) return {};
  taken_ += rows.size();
  return ApplyThrough(listing_.toRead[taken_ - 1] + 1, rows, bytes, false);
}

ScanStep GarageIntake::End(std::uint64_t scan, bool complete) {
  if (scan == 0 || scan != scan_) return {};
  scan_ = 0;
  // Complete only when every file to read was handed in.
  if (!complete || !listed_ || taken_ != listing_.toRead.size()) return {};
  std::vector<GarageRow> none;
  std::vector<std::string> noBytes;
  ScanStep step = ApplyThrough(listing_.found.files.size(), none, noBytes, true);
  garage_.SetUnreadableFolders(std::move(listing_.found.unreadableFolders));
  listing_.found.unreadableFolders.clear();
  seenWhole_ = true;
  return step;
}

ScanStep GarageIntake::Fail(std::uint64_t scan, std::string description) {
  if (scan == 0 || scan != scan_) return {};
  scan_ = 0;
  ScanStep step;
  for (std::size_t k = 0; k < garage_.Rows().size(); ++k) step.changes.removed.push_back(k);
  garage_.RemoveRows(0, garage_.Rows().size());
  garage_.SetUnreadableFolders({});
  // Every setup found when the folder is back is there already, not new.
  seenWhole_ = false;
  stopped_ = ScanStop{0, listing_.found.files.size(), std::move(description)};
  return step;
}

void GarageIntake::Cancel() {
  if (scan_ == 0) return;
  scan_ = 0;
  again_ = false;
  stopped_ = ScanStop{garage_.Rows().size(), listing_.found.files.size(), std::nullopt};
}

bool GarageIntake::AgainWanted() { return std::exchange(again_, false); }

ScanStep GarageIntake::ApplyThrough(std::size_t through, std::vector<GarageRow>& rows, std::vector<std::string>& bytes,
                                    bool toTheEnd) {
  // Both the listing and the rows are in path order: one pass pairs each
  // file with its row before, and each run of rows removed, added or read
  // again is one step of the garage.
  const RescanChanges& changes = listing_.changes;
  const std::size_t appliedBefore = applied_;
  const std::size_t passedBefore = passed_;
  ScanStep step;
  Steps steps(garage_, rows);
  std::size_t next = 0;  // into rows
  const auto removeOne = [&] {
    // The row before that went sat at this place when the step began.
    step.changes.removed.push_back(appliedBefore + (passed_ - passedBefore));
    steps.Remove(applied_);
    ++passed_;
    ++removed_;
  };
  const auto removeAhead = [&] {
    while (removed_ < changes.removed.size() && changes.removed[removed_] == passed_) removeOne();
  };
  for (; applied_ < through; ++applied_) {
    removeAhead();
    const bool added = added_ < changes.added.size() && changes.added[added_] == applied_;
    const bool changed = !added && changed_ < changes.changed.size() && changes.changed[changed_] == applied_;
    if (!added && !changed) {
      ++passed_;  // kept where it stands
      continue;
    }
    if (next >= rows.size()) throw std::logic_error("a scan's rows were handed in out of step with its listing");
    GarageRow& row = rows[next];
    if (keepBytes_ && next < bytes.size() && !bytes[next].empty() && !row.error) {
      step.versions.push_back({garage_.FullPathOf(row), std::move(bytes[next])});
    }
    if (added) {
      step.changes.added.push_back(applied_);
      steps.Insert(applied_, next);
      ++added_;
    } else {
      step.changes.changed.push_back(applied_);
      steps.Replace(applied_, next);
      ++passed_;
      ++changed_;
    }
    ++next;
  }
  if (toTheEnd) {
    while (removed_ < changes.removed.size()) removeOne();
  }
  steps.Flush();
  return step;
}

Expected<ScanStep, std::string> ScanHere(GarageIntake& intake, bool keepVersions, unsigned threads) {
  const auto request = intake.Start(keepVersions);
  if (!request) throw std::logic_error("a scan here while another runs, or of no folder");
  auto listing = ListForScan(intake.Files(), request->folder, request->listed);
  if (!listing) {
    intake.Fail(request->scan, listing.error());
    return Unexpected{listing.error()};
  }
  ScanStep whole{listing->changes, {}};
  intake.Listed(request->scan, std::move(*listing));
  std::vector<GarageRow> rows;
  std::vector<std::string> bytes;
  rows.reserve(intake.ToRead().size());
  const RowsToRead toRead{request->folder, intake.Listing().files, intake.ToRead(), request->keepBytes};
  const bool read = ReadRowsInOrder(
      intake.Files(), intake.CatalogueUsed(), toRead, threads, [] { return false; },
      [&](GarageRow&& row, std::string&& setup) {
        rows.push_back(std::move(row));
        if (request->keepBytes) bytes.push_back(std::move(setup));
      });
  whole.versions = std::move(intake.Read(request->scan, std::move(rows), std::move(bytes)).versions);
  intake.End(request->scan, read);
  return whole;
}

}  // namespace gridvane
