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

// The existing content of the target, whole, so that bytes past the new
// content survive the save.
Expected<std::string, std::string> ReadExisting(FileSystem& files, const TargetInfo& target) {
  if (!target.exists) return std::string();
  auto handle = files.OpenForReading(target.path);
  if (!handle) return Unexpected{handle.error()};
  std::string content;
  constexpr std::size_t kChunk = 1 << 16;
  for (;;) {
    auto chunk = files.ReadAt(*handle, content.size(), kChunk);
    if (!chunk) {
      files.Close(*handle);
      return chunk;
    }
    content += *chunk;
    if (chunk->size() < kChunk) break;
  }
  files.Close(*handle);
  return content;
}

// Writes the content to a new file beside the target and renames it over
// the target. On any failure the temporary file is removed.
Expected<Done, std::string> ReplaceFile(FileSystem& files, const TargetInfo& target, std::string_view content) {
  std::string temporary;
  auto handle = files.CreateTemporary(FolderOf(target.path), target.mode, temporary);
  if (!handle) return Unexpected{handle.error()};
  auto fail = [&](std::string description) -> Expected<Done, std::string> {
    files.Close(*handle);
    files.Remove(temporary);
    return Unexpected{std::move(description)};
  };
  if (auto written = files.Write(*handle, content); !written) return fail(written.error());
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
  auto existing = ReadExisting(files, *target);
  if (!existing) return SaveError(existing.error());
  if (existing->size() > encoded->size()) encoded->append(*existing, encoded->size());

  if (auto replaced = ReplaceFile(files, *target, *encoded); !replaced) return SaveError(replaced.error());
  return std::nullopt;
}

}  // namespace gridvane
