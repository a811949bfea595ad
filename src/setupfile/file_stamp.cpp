#include "setupfile/file_stamp.h"

#include <utility>

#include "setupfile/file_handle.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"

namespace gridvane {

Expected<FileStamp, FileError> ReadStamp(FileSystem& files, int handle) {
  auto size = files.SizeOf(handle);
  if (!size) return Unexpected{size.error()};
  auto fixedPart = files.ReadAt(handle, 0, kFixedPartSize);
  if (!fixedPart) return Unexpected{fixedPart.error()};
  FileStamp stamp{*size, std::move(*fixedPart)};
  // Without a valid comment length the fixed part alone tells the file apart.
  if (auto n = CommentLength(stamp.bytes)) {
    auto comment = files.ReadAt(handle, kFixedPartSize, static_cast<std::size_t>(*n));
    if (!comment) return Unexpected{comment.error()};
    stamp.bytes += *comment;
  }
  return stamp;
}

Expected<FileStamp, FileError> ReadStamp(FileSystem& files, const std::string& path) {
  auto opened = files.OpenForReading(path);
  if (!opened) return Unexpected{opened.error()};
  FileHandle handle(files, *opened);
  return ReadStamp(files, handle.Get());
}

}  // namespace gridvane
