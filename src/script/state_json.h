#pragma once
// The window state as one line of JSON, as the scripted driver prints it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/notice.h"
#include "editor/edit_session.h"
#include "editor/editor.h"
#include "editor/headless_platform.h"
#include "editor/window_state.h"
#include "garage/garage_browser.h"
#include "garage/side_by_side.h"
#include "history/version_store.h"

namespace gridvane {

// What the window shows beside its state: File > Open Recent's list
// (newest first), the text Edit > Copy as Text put on the clipboard and the
// status bar's line when history is off.
struct DriverExtras {
  std::vector<std::string> recent;
  std::optional<std::string> clipboard;
  std::optional<std::string> historyOff;
};

// A version of the open setup as state lists it: with how many runs were
// logged for it and their best lap (0 without runs).
struct StateVersion {
  VersionInfo info;
  std::int64_t runs = 0;
  std::int64_t bestMs = 0;
};

// Six uppercase hex digits of the 0xBBGGRR value, or "default" for the
// toolkit's default colour.
std::string ColourText(Colour colour);

// "information", "exclamation", "question" or "none".
std::string IconText(NoticeIcon icon);

// "yes", "no", "save", "discard" or "cancel": an answer as state shows it
// and the script's answer command takes it.
std::string_view AnswerName(Answer answer);

// {"fields":[{"text":..,"colour":..,"changed":..,"other":..} x33],"input":..,
//  "hex":..,"part":..,"track":..,"memo":..,"current":..,"switching":..,
//  "dialog":{..},"messages":[{"text":..,"title":..,"icon":..} and, for a
//  question, "answers":[..],"default":..,"answered":..],"ended":..,"memoChanged":..,"undo":..,
//  "redo":..,"compare":null|{"file":..,"memo":..},"versions":[{"id":..,
//  "source":..,"summary":..,"label":..,"best_ms":null|..,"runs":..}],"garage":null|{..},"recent":[..],
//  "clipboard":null|..,"history_off":null|..} without a line end; `versions`
//  are the open setup's, newest first; "garage" as GarageJson gives it
//  (with `garageVersions`, each row's versions and latest label),
//  followed by "side_by_side":{..} (SideBySideJson, every parameter) when
//  one is open, with `sideBySideDifferencesOnly` as its switch; the last
//  three are `extras`'.
std::string StateJson(const WindowState& window, const Editor& editor, const EditSession& session,
                      const ScriptedDialog& dialog, const std::vector<ShownNotice>& messages,
                      const std::vector<StateVersion>& versions, const DriverExtras& extras,
                      const GarageBrowser* garage = nullptr, const std::vector<PathVersions>* garageVersions = nullptr,
                      const SideBySide* sideBySide = nullptr, bool sideBySideDifferencesOnly = false);

}  // namespace gridvane
