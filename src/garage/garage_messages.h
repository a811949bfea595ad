#pragma once
// Every text the garage's fronts show the user in a message box or a
// question, each written once and named: the script and the Garage window
// show the same. Each notice has its own title, since the garage asks the
// toolkit directly. Opening a row over changes not saved asks the editor's
// own question (UnsavedChangesQuestion, editor/file_messages.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/notice.h"
#include "garage/copy_to_tracks.h"

namespace gridvane {

// The garage's folder cannot be listed, with the system's words.
Notice GarageFolderNotice(std::string_view folder, std::string_view description);
// After the status line's counts: how many folders of the tree could not
// be listed ("2 folders could not be read"), so none of their setups is a row.
std::string UnlistedFoldersText(std::size_t folders);
// A setup that could not be read has no values to set beside the others.
Notice NotComparableNotice(std::string_view file);
// Copies to other tracks would replace the files at `paths`: replace them?
Notice ReplaceCopiesQuestion(const std::vector<std::string>& paths);
// Copies that failed: each path with its message, one a line.
Notice CopiesFailedNotice(const std::vector<TrackCopy>& failed);

}  // namespace gridvane
