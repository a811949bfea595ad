#pragma once
// The messages the window shows for a failed open or save, and for a
// failure that nothing else caught; gridvane-cli prints the same texts.

#include <string_view>

#include "common/notice.h"
#include "setupfile/file_error.h"

namespace gridvane {

// "Error in opening file!", whatever the failure.
Notice OpenFailureNotice(const FileError& error);
// The two path refusals, or "Error in saving file!" followed at once by the
// failure's description.
Notice SaveFailureNotice(const FileError& error);
// "Unexpected error: " and the description, under the application's title.
Notice UnexpectedErrorNotice(std::string_view description);

}  // namespace gridvane
