#pragma once
// A whole file read or written through the file layer: the files read and
// written besides setups (an import's JSON, an export).

#include <cstddef>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/file_error.h"
#include "setupfile/file_system.h"

namespace gridvane {

// Every byte of the regular file at `path`, to its end; a file longer than
// `most` bytes is refused once that much is read, so that an endless or
// enormous file costs no more than `most`, with LongerThan(most).
Expected<std::string, FileError> ReadWholeFile(FileSystem& files, const std::string& path, std::size_t most);

// ReadWholeFile's refusal of a file longer than `most` bytes.
FileError LongerThan(std::size_t most);

// Makes `bytes` the whole content of the file at `target` (as InspectTarget
// gave it): a new file in the target's folder, renamed over the target once
// complete, so that a failure leaves the target as it was. An existing
// target is replaced by a new file with the permissions of any new file.
Expected<Done, FileError> WriteWholeFile(FileSystem& files, const TargetInfo& target, std::string_view bytes);

}  // namespace gridvane
