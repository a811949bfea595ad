#include "setupfile/setup_file.h"

#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "setupfile/setup_codec.h"

namespace gridvane {
namespace {

Notice OpenError() { return Notice{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation}; }

Notice SaveError(std::string_view description) {
  return Notice{"Error in saving file!" + std::string(description), "Save File Error", NoticeIcon::Exclamation};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Reads the bytes a setup uses: the fixed part, then exactly the comment.
Expected<std::string, std::string> ReadSetupBytes(FileSystem& files, int handle) {
  auto fixedPart = files.ReadAt(handle, 0, kFixedPartSize);
  if (!fixedPart) return fixedPart;
  auto n = CommentLength(*fixedPart);
  if (!n) return Unexpected{n.error().description};
  auto comment = files.ReadAt(handle, kFixedPartSize, static_cast<std::size_t>(*n));
  if (!comment) return comment;
  return *fixedPart + *comment;
}

// Writes the new content to a file beside the target, followed by whatever
// of the target's earlier content lies past it, and renames that file over
// the target. The earlier bytes are copied piece by piece, so that a save
// over a large file needs little memory. On any failure the temporary file
// is removed and the target is untouched.
Expected<Done, std::string> ReplaceFile(FileSystem& files, const TargetInfo& target, std::string_view content) {
  int earlier = -1;
  if (target.exists) {
    auto opened = files.OpenForReading(target.path);
    if (!opened) return Unexpected{opened.error()};
    earlier = *opened;
  }
  std::string temporary;
  auto handle = files.CreateTemporary(FolderOf(target.path), target.mode, temporary);
  if (!handle) {
    if (earlier >= 0) files.Close(earlier);
    return Unexpected{handle.error()};
  }
  auto fail = [&](std::string description) -> Expected<Done, std::string> {
    if (earlier >= 0) files.Close(earlier);
    files.Close(*handle);
    files.Remove(temporary);
    return Unexpected{std::move(description)};
  };
  if (auto written = files.Write(*handle, content); !written) return fail(written.error());
  if (earlier >= 0) {
    constexpr std::size_t kPiece = 1 << 16;
    for (std::size_t offset = content.size();;) {
      auto piece = files.ReadAt(earlier, offset, kPiece);
      if (!piece) return fail(piece.error());
      if (piece->empty()) break;
      if (auto written = files.Write(*handle, *piece); !written) return fail(written.error());
      offset += piece->size();
      if (piece->size() < kPiece) break;
    }
    files.Close(earlier);
    earlier = -1;
  }
  if (auto flushed = files.Flush(*handle); !flushed) return fail(flushed.error());
  files.Close(*handle);
  if (auto renamed = files.Rename(temporary, target.path); !renamed) {
    files.Remove(temporary);
    return Unexpected{renamed.error()};
  }
  return Done{};
}

}  // namespace

Expected<SetupContent, Notice> OpenFile(FileSystem& files, const std::string& path) {
  auto handle = files.OpenForReading(path);
  if (!handle) return Unexpected{OpenError()};
  auto bytes = ReadSetupBytes(files, *handle);
  files.Close(*handle);
  if (!bytes) return Unexpected{OpenError()};
  auto content = DecodeSetup(*bytes);
  if (!content) return Unexpected{OpenError()};
  return std::move(*content);
}

std::optional<Notice> SaveFile(FileSystem& files, const std::string& path,
                               const std::array<std::string, kFieldCount>& fieldTexts, std::string_view comment) {
  auto name = SaveNameField(path);
  if (!name) return name.error();
  auto encoded = EncodeSetup(fieldTexts, comment, *name);
  if (!encoded) return SaveError(encoded.error().description);

  auto target = files.InspectTarget(path);
  if (!target) return SaveError(target.error());
  if (auto replaced = ReplaceFile(files, *target, *encoded); !replaced) return SaveError(replaced.error());
  return std::nullopt;
}

}  // namespace gridvane
