#include "setupfile/setup_file.h"

#include <algorithm>
#include <cstdint>

#include "setupfile/file_handle.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "setupfile/setup_codec.h"

namespace gridvane {
namespace {

// Whether a rename can put a new file in the target's place without making
// it another file to those who use it: the folder lets this user replace
// its names, no second name (hard link) would keep the old content, and no
// mount covers the name. Owner and attributes are settled once the new file
// exists (CopyIdentity).
bool RenameKeepsTheFile(const TargetInfo& target) {
  return target.folderWritable && !target.mountedOnItsName && target.links == 1;
}

// What a save by rename that did not fail came to: saved, or given up before
// any change because the new file could not be given the earlier one's
// identity.
enum class Replacement { Saved, IdentityNotCarried };

// Writes the new content to a file beside the target, followed by whatever
// of the target's earlier content lies past it, and renames that file over
// the target. The earlier bytes are copied piece by piece, so that a save
// over a large file needs little memory. On any failure the target is
// untouched and the new file is gone. Once saved, `length` holds the new
// file's length.
Expected<Replacement, FileError> ReplaceFile(FileSystem& files, const TargetInfo& target, std::string_view content,
                                             std::uint64_t& length) {
  std::optional<FileHandle> earlier;
  if (target.exists) {
    auto opened = files.OpenForReading(target.path);
    if (!opened) return Unexpected{opened.error()};
    earlier.emplace(files, opened->handle);
  }
  std::string createdPath;
  auto created = files.CreateTemporary(target.folder, createdPath);
  if (!created) return Unexpected{created.error()};
  TemporaryFile temporary(files, createdPath);
  FileHandle handle(files, *created);
  // Before any byte is written: the new file was made with the permissions
  // of any new file, which may let more people read it than the earlier did.
  if (earlier && !files.CopyIdentity(earlier->Get(), handle.Get())) return Replacement::IdentityNotCarried;

  if (auto written = files.WriteAt(handle.Get(), 0, content); !written) return Unexpected{written.error()};
  std::size_t end = content.size();
  if (earlier) {
    constexpr std::size_t kPiece = 1 << 16;
    for (;;) {
      auto piece = files.ReadAt(earlier->Get(), end, kPiece);
      if (!piece) return Unexpected{piece.error()};
      if (piece->empty()) break;
      if (auto written = files.WriteAt(handle.Get(), end, *piece); !written) return Unexpected{written.error()};
      end += piece->size();
      if (piece->size() < kPiece) break;
    }
    earlier->Close();
  }
  if (auto flushed = files.Flush(handle.Get()); !flushed) return Unexpected{flushed.error()};
  handle.Close();
  if (auto renamed = files.Rename(temporary.Path(), target.path); !renamed) return Unexpected{renamed.error()};
  temporary.Placed();
  // The new name must survive a power cut as well as the bytes.
  length = end;
  if (auto flushed = files.FlushFolder(target.folder); !flushed) return Unexpected{flushed.error()};
  return Replacement::Saved;
}

// Writes the new content over the start of the file, in one write, and
// waits for the disk. The room for the new bytes is taken first, so that a
// full disk refuses the save before any old byte is gone; a header written
// without the comment it announces would leave a file that no longer opens.
// Nothing can promise here what the rename promises: a failure during the
// write (a lost connection, a power cut) may leave any part of the new
// bytes written and the rest old. A failure before it changes nothing, and
// the bytes past the new content are never touched. Returns the file's
// length after the write.
Expected<std::uint64_t, FileError> WriteInPlace(FileSystem& files, const TargetInfo& target,
                                                std::string_view content) {
  auto opened = files.OpenForWriting(target.path);
  if (!opened) return Unexpected{opened.error()};
  FileHandle handle(files, *opened);
  auto length = files.Reserve(handle.Get(), content.size());
  if (!length) return Unexpected{length.error()};
  if (auto written = files.WriteAt(handle.Get(), 0, content); !written) return Unexpected{written.error()};
  if (auto flushed = files.Flush(handle.Get()); !flushed) return Unexpected{flushed.error()};
  return std::max<std::uint64_t>(*length, content.size());
}

// Writes by the way the target allows; returns the file's length after.
Expected<std::uint64_t, FileError> WriteSetupBytes(FileSystem& files, const TargetInfo& target,
                                                   std::string_view content) {
  if (!target.exists || RenameKeepsTheFile(target)) {
    std::uint64_t length = 0;
    auto replaced = ReplaceFile(files, target, content, length);
    if (!replaced) return Unexpected{replaced.error()};
    if (*replaced == Replacement::Saved) return length;
  }
  return WriteInPlace(files, target, content);
}

// The target inspected, then written by the way it allows.
std::optional<FileError> WriteSetupFile(FileSystem& files, const std::string& path, std::string_view content,
                                        FileStamp* written) {
  auto target = files.InspectTarget(path);
  if (!target) return target.error();
  // What saves killed here before left behind goes before this one adds its own.
  files.RemoveAbandonedTemporaries(target->folder);
  auto length = WriteSetupBytes(files, *target, content);
  if (!length) return length.error();
  if (written) *written = StampOfWritten(content, *length);
  return std::nullopt;
}

}  // namespace

Expected<SetupContent, FileError> OpenFile(FileSystem& files, const std::string& path, FileStamp* read) {
  // The stamp holds exactly the bytes a setup uses: the fixed part, then the comment.
  auto stamp = ReadStamp(files, path);
  if (!stamp) return Unexpected{stamp.error()};
  auto content = DecodeSetup(stamp->bytes);
  if (read) *read = std::move(*stamp);
  if (!content) return Unexpected{FileError{FileErrorKind::NotASetup, content.error().description}};
  return std::move(*content);
}

std::optional<FileError> SaveFile(FileSystem& files, const std::string& path,
                                  const std::array<std::string, kFieldCount>& fieldTexts, std::string_view comment,
                                  FileStamp* written) {
  auto name = SaveNameField(path);
  if (!name) return name.error();
  auto encoded = EncodeSetup(fieldTexts, comment, *name);
  if (!encoded) return FileError{FileErrorKind::NotStorable, encoded.error().description};
  return WriteSetupFile(files, path, *encoded, written);
}

std::optional<FileError> SaveSetupBytes(FileSystem& files, const std::string& path, std::string_view bytes,
                                        FileStamp* written) {
  if (auto name = SaveNameField(path); !name) return name.error();
  return WriteSetupFile(files, path, bytes, written);
}

}  // namespace gridvane
