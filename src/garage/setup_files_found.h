#pragma once
// Finding the setup files of a folder tree: their names and their size and
// modification time, nothing read from inside them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "setupfile/file_system.h"

namespace gridvane {

// Whether a file name ends in ".stg" or ".st1", in any case.
bool HasSetupName(std::string_view name);

struct FoundFile {
  std::string relative;                     // from the tree's folder, "/" between names
  // 0 when the name leads nowhere (a broken link), and for a regular file
  // listed by its name alone (FileLooks::NamesOnly): its reader takes them
  // from its open.
  std::uint64_t size = 0;
  std::int64_t modified = 0;                // nanoseconds since 1970 (UTC); 0 likewise
  EntryKind kind = EntryKind::RegularFile;  // what the name leads to: Link when nowhere
};

// How closely a listing looks at the setup files it finds.
enum class FileLooks {
  Each,       // a look at each: a listing to compare with the files as last read
  NamesOnly,  // a regular file by its name alone: a listing whose files are all read anyway (a first scan)
};

// A folder inside the tree that could not be listed, and why.
struct FolderProblem {
  std::string relative;
  std::string description;
};

struct FoundFiles {
  std::vector<FoundFile> files;  // in byte order of `relative`
  std::vector<FolderProblem> unreadableFolders;
  // Every folder searched, listed or not, from the tree's folder ("": the
  // tree's own, first): what is watched for new files.
  std::vector<std::string> folders;
};

// Every name with a setup's ending in the tree at `folder` (the system's
// bytes), whatever it is (a FIFO, a device, a broken link), except folders,
// which are searched. Nothing is opened but folders. Linked folders are
// followed, each folder at most once, so that a link loop ends. Fails with
// the system's words when `folder` itself cannot be listed. A name that
// vanishes while the tree is searched is left out, but with NamesOnly one
// that vanishes after its folder was listed is still found.
Expected<FoundFiles, std::string> FindSetupFiles(FileSystem& files, const std::string& folder,
                                                 FileLooks looks = FileLooks::Each);

}  // namespace gridvane
