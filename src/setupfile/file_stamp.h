#pragma once
// What a setup file held when it was last read or written: enough to tell
// later, by content and cheaply, whether another program has rewritten it.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/file_error.h"
#include "setupfile/file_system.h"

namespace gridvane {

struct FileStamp {
  std::uint64_t size = 0;  // the whole file's, bytes past the comment included
  std::string bytes;       // its first 144 + n bytes, fewer when the file ends sooner
  // For a stamp read: the file's modification time at the read, as FactsOf
  // tells it (0 for a stamp of bytes written). Not what the file held: two
  // stamps are alike by size and bytes alone.
  std::int64_t modified = 0;

  friend bool operator==(const FileStamp& a, const FileStamp& b) { return a.size == b.size && a.bytes == b.bytes; }
};

// The stamp of the file at `path`: its size, the fixed part and, when the
// comment length there is one a setup can hold, the comment. Fails when it
// can no longer be opened for reading (deleted, moved away, no longer a
// regular file) or read.
Expected<FileStamp, FileError> ReadStamp(FileSystem& files, const std::string& path);

// The stamp of a file just written whole: `length` bytes that begin with
// `content`, of which it keeps what ReadStamp would read back.
FileStamp StampOfWritten(std::string_view content, std::uint64_t length);

}  // namespace gridvane
