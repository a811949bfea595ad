#pragma once
// A setup brought in from JSON (the form setup_json.h writes), checked
// field by field before anything is made of it.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_content.h"

namespace gridvane {

// The 144 + n bytes a save writes for the setup the JSON document gives:
// its 33 parameters by name, its name field and its comment. Every value
// must be a whole number the parameter's storage holds, as the edit box
// lets a person type it (digits and a leading minus, nothing past the
// storage's limits). A byte-order mark in front is skipped. Fails with one
// message, for people, on the first fault: no JSON (a string that is not
// UTF-8 and a key given twice in one object among them), no setup object,
// a parameter missing, unknown or given twice, a value of the wrong type or
// outside the storage, a "field", "decimals" or "real" that disagrees with
// the parameter's value, a name field that does not fit, a comment the
// file cannot hold.
Expected<std::string, std::string> ImportSetupJson(std::string_view json);

// The setup of the JSON file at `path`, read through the file layer and
// checked as ImportSetupJson checks it: what the window's File > Import
// puts into the boxes. Fails with one message, for people: the file that
// cannot be read (with the system's words) or is too large, or the JSON's
// first fault.
Expected<SetupContent, std::string> ImportSetupFile(FileSystem& files, const std::string& path);

// More than any setup's JSON takes: a comment of 32,767 characters, each
// written as \u00XX, is under 200 KB. A longer file is refused unread.
inline constexpr std::size_t kMostSetupJsonBytes = std::size_t{1} << 20;

// What an import says of a file longer than that, after "the file is" or
// the file's name: "too large (a setup's JSON is at most 1048576 bytes)".
std::string JsonTooLargeText();

// The JSON setup at `path`, read whole: at most kMostSetupJsonBytes, or the
// file layer's failure (LongerThan that for a longer file).
Expected<std::string, FileError> ReadSetupJson(FileSystem& files, const std::string& path);

}  // namespace gridvane
