#pragma once
// Opening and saving a setup file. A failed open gives no content; a failed
// save changes nothing, except where it had to write in place (see SaveFile).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/file_error.h"
#include "setupfile/file_stamp.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_content.h"

namespace gridvane {

// Reads the setup at `path` (a regular file, for reading only). `read`, when
// given, receives the stamp of what was read: on success, and when the
// bytes read hold no setup.
Expected<SetupContent, FileError> OpenFile(FileSystem& files, const std::string& path, FileStamp* read = nullptr);

// Writes the field texts and the comment into the file at `path`: the new
// 144 + n bytes over the file's earlier content, whatever lay past them
// kept. Everything is encoded before the file is touched. The save takes
// one of two ways:
// - Through a new file beside the target that replaces it once complete
//   (for a new file, and for an existing one when the replacement can be
//   given everything the file was: its folder lets names be replaced, it
//   has one name, and its owner, group, permissions and extended attributes
//   carry over). A failure on this way leaves the file as it was.
// - Otherwise in place, as one write at offset 0 (a file with a second
//   name, in a folder this user may not change, or whose owner or attributes
//   a new file could not be given). The disk's room for the new bytes is
//   taken before that write, so that a full disk refuses the save with the
//   file as it was. A failure before the write changes nothing; a failure
//   during it can leave any part of the 144 + n bytes new and the rest old,
//   and nothing past them is touched.
// Returns why the path was refused or the save failed; nothing on success.
// `written`, when given, receives on success the stamp of what this save
// wrote (the new bytes and the file's length after it), which is what it
// holds unless another program has written it since.
std::optional<FileError> SaveFile(FileSystem& files, const std::string& path,
                                  const std::array<std::string, kFieldCount>& fieldTexts, std::string_view comment,
                                  FileStamp* written = nullptr);

// Writes a setup's 144 + n bytes as they are (a kept version, an imported
// setup, each with its own name field) to `path` by the same rules and the
// same two ways as SaveFile: a path the save refuses is refused here too.
std::optional<FileError> SaveSetupBytes(FileSystem& files, const std::string& path, std::string_view bytes,
                                        FileStamp* written = nullptr);

}  // namespace gridvane
