#include "setupfile/file_stamp.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "setupfile/file_handle.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"

namespace gridvane {

namespace {

// Where the bytes a setup uses end: after the comment its fixed part
// announces, or after the fixed part alone when that holds no valid length.
std::size_t SetupEnd(std::string_view bytes) {
  std::size_t end = kFixedPartSize;
  if (auto n = CommentLength(bytes)) end += static_cast<std::size_t>(*n);
  return end;
}

// The stamp of a file opened for reading.
Expected<FileStamp, FileError> ReadStampOf(FileSystem& files, int handle, std::uint64_t size, std::int64_t modified) {
  // A file no longer than the longest setup is read whole at once (the
  // fixed part at least); a longer one only as far as its setup reaches:
  // the fixed part, then the comment it announces.
  constexpr std::uint64_t kLongest = kFixedPartSize + kMaxCommentLength;
  const auto wanted =
      static_cast<std::size_t>(size <= kLongest ? std::max<std::uint64_t>(size, kFixedPartSize) : kFixedPartSize);
  auto read = files.ReadAt(handle, 0, wanted);
  if (!read) return Unexpected{read.error()};
  FileStamp stamp{size, std::move(*read), modified};
  const bool ended = stamp.bytes.size() < wanted;
  // Without a valid comment length the fixed part alone tells the file apart.
  const std::size_t end = SetupEnd(stamp.bytes);
  if (stamp.bytes.size() > end) {
    stamp.bytes.resize(end);
  } else if (stamp.bytes.size() < end && !ended) {
    auto rest = files.ReadAt(handle, stamp.bytes.size(), end - stamp.bytes.size());
    if (!rest) return Unexpected{rest.error()};
    stamp.bytes += *rest;
  }
  return stamp;
}

}  // namespace

Expected<FileStamp, FileError> ReadStamp(FileSystem& files, const std::string& path) {
  auto opened = files.OpenForReading(path);
  if (!opened) return Unexpected{opened.error()};
  FileHandle handle(files, opened->handle);
  return ReadStampOf(files, handle.Get(), opened->size, opened->modified);
}

FileStamp StampOfWritten(std::string_view content, std::uint64_t length) {
  return FileStamp{length, std::string(content.substr(0, SetupEnd(content))), 0};
}

}  // namespace gridvane
