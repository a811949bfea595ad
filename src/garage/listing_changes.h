#pragma once
// How a new listing of a garage's folder differs from the files as they
// were when last read: the one comparison behind every rescan, whether the
// garage lists and reads the files itself or a worker thread does it for a
// window.

#include <vector>

#include "garage/rescan_changes.h"
#include "garage/setup_files_found.h"

namespace gridvane {

// Both lists in byte order of `relative`, as FindSetupFiles gives them. A
// file of `before` missing from `after` is removed; one of `after` missing
// from `before` is added; one in both whose size or modification time
// differs is changed (it is to be read again); so `after` looked at each
// file (FileLooks::Each) whenever `before` holds any. Every file of `after`
// that is added or changed is one a rescan reads.
RescanChanges ListingChanges(const std::vector<FoundFile>& before, const std::vector<FoundFile>& after);

}  // namespace gridvane
