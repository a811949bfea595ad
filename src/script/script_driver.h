#pragma once
// The editor run headless from a script: one command per line on the
// input, the window state as JSON on the output when `state` asks for it.
// Message boxes are answered OK at once and kept for the next `state`, as
// are questions, answered as `answer` told (with their first answer, Yes or
// Save, unless told otherwise); the file dialog answers with the path the
// command gives, or is cancelled.
// Versions are kept in the store of $GRIDVANE_DATA_DIR when that is set
// (a script never writes into the user's own history unless pointed at
// it), and none otherwise. The recent list and the clipboard are the run's
// own, empty at its start.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/edit_session.h"
#include "editor/editor.h"
#include "editor/headless_platform.h"
#include "editor/memory_recent_store.h"
#include "editor/null_version_recorder.h"
#include "editor/recent_files.h"
#include "editor/window_state.h"
#include "garage/garage_browser.h"
#include "garage/side_by_side.h"
#include "history/setup_history.h"
#include "script/state_json.h"
#include "history/version_store.h"
#include "setupfile/setup_content.h"
#include "setupfile/system_file_system.h"
#include "sharing/setup_text.h"

namespace gridvane {

class ScriptDriver {
 public:
  // The designed window, then its load notification; history in the
  // store of $GRIDVANE_DATA_DIR when that is set.
  ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  // Runs every line of `in`. Returns 0 at the end of the input, or 2 at
  // the first line that is no command (its error goes to `err`, its
  // control characters written out as common/terminal_text.h does).
  int Run(std::istream& in, std::ostream& out, std::ostream& err);

  // Runs one command line; `state` writes its line to `out`. Returns the
  // error text for a line that is no command (quoting at most its first 80
  // characters, then "..."), nothing otherwise. Once the
  // program has ended, every command but `state` is read and ignored.
  std::optional<std::string> Execute(std::string_view line, std::ostream& out);

  // What `gridvane-script --help` prints: the usage, then every command of
  // the command table with what it does.
  static std::string HelpText();

 private:
  // One command of a script: its name, what may follow it as the help names
  // it (empty: nothing but blanks), what it does as the help tells it, and
  // what it does with that argument (the error text when the argument is
  // wrong).
  struct Command {
    std::string_view name;
    std::string_view argument;
    std::string_view help;
    std::optional<std::string> (*run)(ScriptDriver& driver, std::string_view argument, std::ostream& out);
  };
  static const std::vector<Command>& Commands();
  // Runs a command's action, unless the program has ended.
  void Act(const std::function<void()>& action);
  // The open setup's versions once every version handed in is written;
  // none while history is off.
  std::vector<StateVersion> Versions();
  // Each garage row's versions, in the order of its Rows(), once every
  // version handed in is written; nothing without a garage, while history
  // is not kept or has turned off, or when the store cannot be read.
  std::optional<std::vector<PathVersions>> GarageVersions();
  // What the diary tells of the version the boxes hold, as the window's
  // sheet and chat text show it: nothing without history or a run, or when
  // the store cannot say.
  SharedRunInfo RunShown();
  // The status bar's line once history has turned off, after every version
  // handed in is written or let go; nothing while it is on or not kept.
  std::optional<std::string> HistoryOff();
  // The recent list as state shows it: each path inside the current folder
  // as "./" and its place there.
  std::vector<std::string> RecentShown() const;
  // The setup of the version `argument` names, for the command `command`;
  // the error text when there is none.
  std::optional<std::string> KeptSetup(std::string_view command, std::string_view argument, std::int64_t& id,
                                       SetupContent& setup);
  // The garage commands': the garage's row shown at `position` (0 first),
  // or nothing; the error text when no garage is open.
  std::optional<std::string> NeedGarage(std::string_view command) const;
  std::optional<std::size_t> ShownRow(std::string_view position) const;
  // The side-by-side commands': the error text when no rows are side by side.
  std::optional<std::string> NeedSideBySide(std::string_view command) const;

  RecordingToolkit toolkit_;
  ScriptedDialog dialog_;
  SystemFileSystem files_;
  NullVersionRecorder noHistory_;
  // Null while history is off. It records on its own thread, is read and
  // labelled here, and its tally counts the garage's versions as the
  // Garage window counts them.
  std::unique_ptr<SetupHistory> history_;
  EditSession session_;
  MemoryRecentStore recentStore_;
  RecentFiles recent_{recentStore_};
  // The text Edit > Copy as Text, Copy Setup Code or Copy Setup Link last
  // put on the clipboard.
  std::optional<std::string> clipboard_;
  // Puts a copy's text on the clipboard, or shows why there is none.
  void Copy(const Expected<std::string, Notice>& text);
  // The garage once `garage` has named its folder, and the side-by-side
  // comparison last set up.
  std::optional<GarageBrowser> garage_;
  std::optional<SideBySide> sideBySide_;
  // Its "Differences only" switch, off in each new comparison as in each
  // new side-by-side window.
  bool sideBySideDifferencesOnly_ = false;
};

}  // namespace gridvane
