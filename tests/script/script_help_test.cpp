// "gridvane-script --help" as a shell runs it: the usage and every command
// of the driver's command table, printed at once; the script on the input
// is not read.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "script/script_driver.h"
#include "support/run_program.h"

namespace gridvane {
namespace {

constexpr const char* kHelp = R"(Usage: gridvane-script < SCRIPT

Runs the Gridvane editor without a window. Reads one command per line from
standard input, each doing what a user does in the window, and writes the
window state to standard output as one line of JSON when state asks for it.
Blank lines and lines starting with "#" do nothing. The versions of each setup
are kept in the store of GRIDVANE_DATA_DIR when that is set, and none otherwise.

Commands:
  click N                          clicks field box N (0 to 32)
  type TEXT                        makes the edit box hold TEXT (type alone empties it)
  up                               presses "+"
  down                             presses "-"
  memo JSON                        makes the comments box hold a JSON string, e.g. memo "A\r\nB"
  track TEXT                       types in the track box until it holds TEXT
  pick NAME                        picks NAME from the track list
  scroll                           scrolls the track list
  open PATH                        File > Open, answering PATH
  save PATH                        File > Save as, answering PATH
  open-cancel                      File > Open, cancelled
  save-cancel                      File > Save as, cancelled
  open-recent N                    File > Open Recent: opens entry N (0 first) as File > Open would
  activate                         comes back to the window from another program
  answer ANSWER                    the answer to the next question: yes, no, save, discard or cancel (its first, Yes or Save, unless told)
  exit [PATH]                      File > Exit; a Save as it leads to answers PATH (none: cancelled); after it only state and differences answer
  undo                             Edit > Undo
  redo                             Edit > Redo
  revert N                         "Revert to Opened Value" on field box N
  revert-all                       Edit > Revert All
  compare PATH                     File > Compare With, answering PATH
  compare-cancel                   File > Compare With, cancelled
  compare-stop                     File > Stop Comparing
  restore-version ID               History > Restore on version ID: one step to undo
  compare-version ID               History > Compare on version ID
  label-version ID TEXT            gives version ID the label TEXT (none: takes it away)
  log-run TIME [LAPS [NOTE]]       File > Log a Run: best lap TIME (15.432 or 1:02.345), LAPS driven (- for none), NOTE a JSON string
  import PATH                      File > Import, answering PATH
  export FORMAT PATH               File > Export as FORMAT (sheet, text, code, json or csv), answering PATH; the sheet is what File > Print lays out
  copy-text                        Edit > Copy as Text: state's clipboard then holds the text
  copy-code                        Edit > Copy Setup Code: state's clipboard then holds the code
  copy-link                        Edit > Copy Setup Link: state's clipboard then holds gridvane: and the code
  paste [JSON]                     Edit > Paste Setup of a JSON string (what the user pastes), or of state's clipboard: one step to undo
  garage FOLDER                    File > Garage on FOLDER: reads every setup in it
  garage-find TEXT                 shows only the garage's rows that hold TEXT
  garage-track NAME|all            shows only track NAME's rows (none: no track's)
  garage-sort COLUMN asc|desc      sorts the rows by a list --json column or a field
  garage-column FIELD on|off       shows or hides the garage's column of FIELD (0 to 32 or its short name)
  garage-open N                    opens shown row N (0 first) as File > Open would
  garage-compare N...              sets 2 to 8 shown rows side by side
  garage-copy N TRACK...           copies shown row N to the tracks' folders
  garage-rescan                    reads again what changed in the garage
  side-by-side-differences on|off  the side-by-side window's "Differences only" switch
  side-by-side-csv                 prints what "Copy as CSV" copies as one JSON string
  state [KEY...]                   prints the window state as one line of JSON; with KEYs only those members (fields.28 garage.rows.0-2)
  differences                      prints the Differences window's list as one line of JSON

Options:
  -h, --help    show this help and exit

Exit status: 0 at the end of the input; 1 when an unexpected failure ends
it; 2 at the first line that is no command or has a wrong argument, or
when standard output cannot be written. An error quotes at most the first
80 characters of a line, and writes control characters out (\x1B).
)";

// Runs gridvane-script with `args`, a `state` command waiting on its input;
// standard output and standard error together.
testing::ProgramRun RunWithScriptWaiting(const std::vector<std::string>& args) {
  return testing::RunCommand("printf 'state\\n' | " + testing::CommandLine(GRIDVANE_SCRIPT_EXECUTABLE, args) + " 2>&1");
}

TEST(ScriptHelp, PrintsTheCommandsAndRunsNone) {
  const std::vector<std::string> cases[] = {{"--help"}, {"-h"}, {"extra", "--help"}};
  for (const auto& args : cases) {
    const testing::ProgramRun run = RunWithScriptWaiting(args);
    EXPECT_EQ(run.status, 0) << args.back();
    EXPECT_EQ(run.out, kHelp) << args.back();
  }
  EXPECT_EQ(ScriptDriver::HelpText(), kHelp);
}

TEST(ScriptHelp, WithoutItTheScriptRuns) {
  // The waiting `state` is answered.
  const testing::ProgramRun run = RunWithScriptWaiting({});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("{\"fields\":[", 0), 0u) << run.out;
}

TEST(ScriptHelp, UnwritableHelpIsAFailure) {
  // /dev/full takes no byte: the help is lost, so the program must not report success.
  const std::string command = "'" GRIDVANE_SCRIPT_EXECUTABLE "' --help </dev/null >/dev/full 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(ScriptHelp, UnwritableStateIsTwoWithAMessage) {
  const testing::ProgramRun run =
      testing::RunCommand("printf 'state\\nstate\\n' | '" GRIDVANE_SCRIPT_EXECUTABLE "' 2>&1 >/dev/full");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "gridvane-script: standard output cannot be written: No space left on device\n");
}

}  // namespace
}  // namespace gridvane
