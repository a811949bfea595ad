#include "garage/copy_to_tracks.h"

#include "common/text_case.h"
#include "editor/file_messages.h"
#include "setupfile/file_handle.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "setupfile/setup_file.h"

namespace gridvane {
namespace {

// The file name: what follows the last separator ("/", or "\" on Windows).
std::string FileNameOf(const std::string& path) {
#ifdef _WIN32
  const std::size_t separator = path.find_last_of("/\\");
#else
  const std::size_t separator = path.rfind('/');
#endif
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

// The track's folder under the garage folder: one already there whose name
// is the key in any case (a link to a folder too), else a new one named
// with the key.
Expected<std::string, std::string> TrackFolder(FileSystem& files, const std::string& garageFolder,
                                               std::string_view key) {
  auto entries = files.ListFolder(garageFolder);
  if (!entries) return Unexpected{entries.error().description};
  for (const FolderEntry& entry : *entries) {
    if (!EqualIgnoringCase(entry.name, key)) continue;
    const std::string folder = garageFolder + "/" + entry.name;
    if (entry.kind == EntryKind::Folder) return folder;
    if (entry.kind != EntryKind::Link) continue;
    if (auto facts = files.FactsOf(folder); facts && facts->kind == EntryKind::Folder) return folder;
  }
  const std::string folder = garageFolder + "/" + std::string(key);
  if (auto made = files.MakeFolder(folder); !made) return Unexpected{made.error().description};
  return folder;
}

// Writes the original's bytes, with `nameField` in place of its own, to a
// new file in the target's folder and renames it over the target: the way a
// save takes to a new file, so a failure leaves no part of a copy behind.
Expected<Done, FileError> WriteCopy(FileSystem& files, int original, const TargetInfo& target,
                                    const std::string& nameField) {
  std::string createdPath;
  auto created = files.CreateTemporary(target.folder, createdPath);
  if (!created) return Unexpected{created.error()};
  TemporaryFile temporary(files, createdPath);
  FileHandle handle(files, *created);
  constexpr std::size_t kPiece = 1 << 16;
  for (std::size_t offset = 0;;) {
    auto piece = files.ReadAt(original, offset, kPiece);
    if (!piece) return Unexpected{piece.error()};
    if (piece->empty()) break;
    if (offset == 0) {
      // The name field lies inside the fixed part, unless the file was cut since it was opened.
      if (piece->size() < static_cast<std::size_t>(kFixedPartSize)) {
        return Unexpected{FileError{FileErrorKind::NotASetup, "the setup changed while it was copied"}};
      }
      piece->replace(kNameOffset, kNameLength, nameField);
    }
    if (auto written = files.WriteAt(handle.Get(), offset, *piece); !written) return Unexpected{written.error()};
    offset += piece->size();
    if (piece->size() < kPiece) break;
  }
  if (auto flushed = files.Flush(handle.Get()); !flushed) return Unexpected{flushed.error()};
  handle.Close();
  if (auto renamed = files.Rename(temporary.Path(), target.path); !renamed) return Unexpected{renamed.error()};
  temporary.Placed();
  return files.FlushFolder(target.folder);
}

TrackCopy CopyToTrack(FileSystem& files, const Catalogue& catalogue, const std::string& garageFolder,
                      const std::string& fileName, int original, int track, bool replace) {
  TrackCopy copy;
  copy.track = track;
  auto folder = TrackFolder(files, garageFolder, catalogue.TrackKey(track));
  if (!folder) {
    copy.path = garageFolder + "/" + std::string(catalogue.TrackKey(track)) + "/" + fileName;
    copy.message = folder.error();
    return copy;
  }
  copy.path = *folder + "/" + fileName;
  auto nameField = SaveNameField(copy.path);
  if (!nameField) {
    copy.message = SaveFailureNotice(nameField.error()).text;
    return copy;
  }
  // Any name there, a link to nowhere or a file the save would refuse
  // included, is left alone unless the caller asked to replace it.
  if (!replace && files.FactsOf(copy.path)) {
    copy.outcome = CopyOutcome::Exists;
    return copy;
  }
  auto target = files.InspectTarget(copy.path);
  if (!target) {
    copy.message = SaveFailureNotice(target.error()).text;
    return copy;
  }
  if (target->exists && !replace) {
    copy.outcome = CopyOutcome::Exists;
    return copy;
  }
  if (auto written = WriteCopy(files, original, *target, *nameField); !written) {
    copy.message = SaveFailureNotice(written.error()).text;
    return copy;
  }
  copy.outcome = CopyOutcome::Copied;
  return copy;
}

}  // namespace

std::vector<TrackCopy> CopyToTracks(FileSystem& files, const Catalogue& catalogue, const std::string& garageFolder,
                                    const std::string& setupPath, const std::vector<int>& tracks, bool replace) {
  std::vector<TrackCopy> copies;
  const std::string fileName = FileNameOf(setupPath);
  // Only a setup is copied: one that "&Open" reads.
  auto opened = OpenFile(files, setupPath);
  std::optional<FileHandle> original;
  std::string openFailure;
  if (opened) {
    auto handle = files.OpenForReading(setupPath);
    if (handle)
      original.emplace(files, handle->handle);
    else
      openFailure = OpenFailureNotice(handle.error()).text;
  } else {
    openFailure = OpenFailureNotice(opened.error()).text;
  }
  for (const int track : tracks) {
    if (!original) {
      const std::string path = garageFolder + "/" + std::string(catalogue.TrackKey(track)) + "/" + fileName;
      copies.push_back({track, path, CopyOutcome::Failed, openFailure});
      continue;
    }
    copies.push_back(CopyToTrack(files, catalogue, garageFolder, fileName, original->Get(), track, replace));
  }
  return copies;
}

}  // namespace gridvane
