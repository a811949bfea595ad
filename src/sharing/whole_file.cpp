#include "sharing/whole_file.h"

#include "setupfile/file_handle.h"

namespace gridvane {

Expected<std::string, FileError> ReadWholeFile(FileSystem& files, const std::string& path, std::size_t most) {
  auto opened = files.OpenForReading(path);
  if (!opened) return Unexpected{opened.error()};
  FileHandle handle(files, opened->handle);
  // Read to the end rather than to the size: a file may grow while it is
  // read, and some report no size at all.
  constexpr std::size_t kPiece = 1 << 16;
  std::string bytes;
  for (;;) {
    auto piece = files.ReadAt(handle.Get(), bytes.size(), kPiece);
    if (!piece) return Unexpected{piece.error()};
    bytes += *piece;
    if (bytes.size() > most) return Unexpected{LongerThan(most)};
    if (piece->size() < kPiece) break;
  }
  return bytes;
}

FileError LongerThan(std::size_t most) {
  return FileError{FileErrorKind::System, "longer than " + std::to_string(most) + " bytes"};
}

Expected<Done, FileError> WriteWholeFile(FileSystem& files, const TargetInfo& target, std::string_view bytes) {
  std::string createdPath;
  auto created = files.CreateTemporary(target.folder, createdPath);
  if (!created) return Unexpected{created.error()};
  TemporaryFile temporary(files, createdPath);
  FileHandle handle(files, *created);
  if (auto written = files.WriteAt(handle.Get(), 0, bytes); !written) return written;
  if (auto flushed = files.Flush(handle.Get()); !flushed) return flushed;
  handle.Close();
  if (auto renamed = files.Rename(temporary.Path(), target.path); !renamed) return renamed;
  temporary.Placed();
  // The new name must survive a power cut as well as the bytes.
  return files.FlushFolder(target.folder);
}

}  // namespace gridvane
