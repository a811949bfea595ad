#pragma once
// The window's setup shared: what File > Export writes, Print prints and
// Copy as Text copies, for the window and the scripted driver alike. It is
// the setup the boxes hold (EditSession::SetupInBoxes), with the track the
// track box names and the setup file last opened or saved.

#include <optional>
#include <string>

#include "common/expected.h"
#include "common/notice.h"
#include "editor/edit_session.h"
#include "setupfile/file_system.h"
#include "sharing/export_format.h"

namespace gridvane {

// The boxes' setup in `format`, with what `run` tells of its version; fails
// with the notice to show when the setup cannot be written (a comment the
// file cannot hold).
Expected<std::string, Notice> ExportBoxes(const EditSession& session, const ExportFormat& format,
                                          const SharedRunInfo& run = {});

// The same written as the whole file at `path` (taken from the current
// folder when relative): a new file that replaces one already there once
// it is complete. The setup file itself is refused. Nothing on success,
// else the notice to show; a failure leaves the file as it was.
std::optional<Notice> ExportBoxesTo(const EditSession& session, const ExportFormat& format, FileSystem& files,
                                    const std::string& path, const SharedRunInfo& run = {});

// What Edit > Copy as Text puts on the clipboard: the boxes' chat text;
// fails as ExportBoxes does.
Expected<std::string, Notice> TextToCopy(const EditSession& session, const SharedRunInfo& run = {});

// The file an export dialog proposes: the setup file's path with the
// format's ending in place of its own; "" before a setup is opened or saved.
std::string ProposedExportPath(const EditSession& session, const ExportFormat& format);

}  // namespace gridvane
