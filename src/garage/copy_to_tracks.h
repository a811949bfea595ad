#pragma once
// Copies of a setup for other tracks: each in the folder named with the
// track's key under the garage folder, under the same file name.

#include <optional>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "setupfile/file_error.h"
#include "setupfile/file_system.h"

namespace gridvane {

enum class CopyOutcome {
  Copied,
  Exists,  // a file of that name is there and was left alone
  Failed,
};

struct TrackCopy {
  int track = 0;
  std::string path;  // where the copy is (or would have been)
  CopyOutcome outcome = CopyOutcome::Failed;
  std::string message;  // for Failed: the save's message, or the system's words for the folder
};

// Copies the setup at `setupPath` into `garageFolder`/KEY/ for each of the
// `tracks` (1 to 16), KEY being the track's key (an existing folder whose
// name is the key in another case is used). A missing folder is made. The
// copy holds the original's bytes, all of them, but for the name field: the
// one a save to the copy's path stores, so a file name that a save refuses
// is refused here too. An existing file is replaced only when `replace` is
// set (and the save would replace it); then by a new file renamed over it.
// Nothing is written when the original cannot be opened as a setup: every
// copy fails with the open's message.
std::vector<TrackCopy> CopyToTracks(FileSystem& files, const Catalogue& catalogue, const std::string& garageFolder,
                                    const std::string& setupPath, const std::vector<int>& tracks, bool replace);

}  // namespace gridvane
