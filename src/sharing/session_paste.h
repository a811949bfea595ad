#pragma once
// A setup code copied from the window and brought back into it: Edit > Copy
// Setup Code and Copy Setup Link, Edit > Paste Setup (and a dropped text),
// and a gridvane: link the program is started with; for the window and the
// scripted driver alike.
//
// A paste is File > Import from text: the code's setup goes into the boxes
// as one step of the undo history, marked where it differs from the opened
// values, and nothing is written until "Save as". So it asks no question
// before it: Undo gives back whatever the boxes held, unsaved changes too.

#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "common/notice.h"
#include "editor/edit_session.h"

namespace gridvane {

// A link's scheme, with its colon: "gridvane:CODE".
inline constexpr std::string_view kSetupLinkScheme = "gridvane:";

// What Edit > Copy Setup Code puts on the clipboard: the boxes' setup code,
// one line without a line end; fails as an export of the boxes does (a
// comment the file cannot hold).
Expected<std::string, Notice> CodeToCopy(const EditSession& session);

// What Edit > Copy Setup Link puts there: "gridvane:" and the code.
Expected<std::string, Notice> LinkToCopy(const EditSession& session);

// Puts the setup of the code in `text` (its last, as FindSetupCode finds it)
// into the boxes as PutSetup does. Nothing on success; else the notice to
// show, with the boxes as they were.
std::optional<Notice> PasteSetup(EditSession& session, std::string_view text);

// Whether a program argument is a gridvane: link (the scheme in any case)
// rather than a path.
bool IsSetupLink(std::string_view argument);

// The most characters a link may have: the scheme, "//" a browser may add,
// the longest code and a "/" after it. A longer one is refused unread.
std::size_t MostSetupLinkCharacters();

// Opens the setup of a gridvane: link as a paste does: one step to undo,
// nothing written, nothing run. Nothing on success; else the notice to show.
std::optional<Notice> OpenSetupLink(EditSession& session, std::string_view link);

}  // namespace gridvane
