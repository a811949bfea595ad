#pragma once
// Before a run is logged from the window (or the scripted driver): the
// setup file whose version the run belongs to. A run belongs to what was
// driven, so boxes holding changes not saved are offered a save first.

#include <optional>
#include <string>

#include "editor/edit_session.h"
#include "editor/platform.h"

namespace gridvane {

// The setup file to log a run for, or nothing once the user has been told
// why not: with changes not saved it asks whether to save them first (Yes
// saves as File > Save does, and a save that is cancelled or fails logs
// nothing; No logs against the file as last opened or saved); without a
// setup file it says that one must be opened or saved first.
std::optional<std::string> SetupFileForRun(EditSession& session, Toolkit& toolkit);

}  // namespace gridvane
