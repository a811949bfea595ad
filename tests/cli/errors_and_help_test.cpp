/*
 * Runs the command line inside the test process and compares its exit status, standard output and
 * standard error with fixed texts. The error tests hand it damaged setup files made in a temporary
 * folder, or wrong arguments, and expect status 2. The help tests expect status 0 and a usage
 * text, and walk through the track catalogue, so a track added there has to appear in the help as
 * well.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "garage/unreadable_reason.h"
#include "model/catalogue.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

// Files that the window cannot open either, each made by hand.
TEST(Errors, AnUnreadableFileGivesTheWindowsMessageAndTwo) {
  TempFolder folder;
  // With no comment the setup is its fixed part alone: 144 bytes, of which the last four, 140 to
  // 143, are the comment length, low byte first. The damaged variants are cut or patched from it.
  const std::string fixedPart = testing::SetupBytes(testing::DefaultTexts());
  std::string negativeLength = fixedPart;
  negativeLength.replace(140, 4, std::string("\xFF\xFF\xFF\xFF", 4));  // comment length -1
  // Ends up 146 bytes long where its length field asks for 149. The fixed part is complete, so a
  // check against 144 bytes alone would let it through.
  std::string longComment = fixedPart;
  longComment.replace(140, 4, std::string("\x05\x00\x00\x00", 4));  // 5 bytes promised, 2 follow
  longComment += "ab";
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", folder.Path("missing.stg")},
      {"a folder", folder.Path("")},
      {"143 bytes, short of the fixed part", folder.Write("short.stg", fixedPart.substr(0, 143))},
      {"comment length -1", folder.Write("negative.stg", negativeLength)},
      {"comment shorter than its length", folder.Write("cut.stg", longComment)},
  };
  for (const auto& c : cases) {
    for (const char* command : {"dump", "check"}) {
      const auto run = RunInProcess({command, c.path});
      EXPECT_EQ(run.status, 2) << command << ": " << c.what;
      EXPECT_EQ(run.out, "") << command << ": " << c.what;
      // The message is the same for all five causes and repeats the path as it was given; `what`
      // tells in a failure which case it was.
      EXPECT_EQ(run.err, "gridvane-cli: " + c.path + ": Error in opening file!\n") << command << ": " << c.what;
    }
  }
}

TEST(Errors, WrongArgumentsGiveAHintAndTwo) {
  const auto run = RunInProcess({"dump"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "gridvane-cli: dump takes exactly one FILE\n"
            "Try 'gridvane-cli --help' for more information.\n");
  const auto none = RunInProcess({});
  EXPECT_EQ(none.status, 2);
  // Searching backwards from position 0 can match at index 0 only, so a result of 0 means "begins
  // with". The text after the first line is left open here.
  EXPECT_EQ(none.err.rfind("gridvane-cli: no command given\n", 0), 0u);
}

TEST(Help, EachCommandAndTheProgramHaveOne) {
  // A help option wins over the command's other arguments: dump does not complain of its missing
  // FILE, and check ends with 0 although no a.stg is made here.
  const struct {
    std::vector<std::string> args;
    const char* firstLine;
  } cases[] = {
      {{"--help"}, "Usage: gridvane-cli COMMAND [ARGUMENTS]\n"},
      {{"help"}, "Usage: gridvane-cli COMMAND [ARGUMENTS]\n"},
      {{"dump", "--help"}, "Usage: gridvane-cli dump FILE [--json]\n"},
      {{"help", "dump"}, "Usage: gridvane-cli dump FILE [--json]\n"},
      {{"check", "a.stg", "-h"}, "Usage: gridvane-cli check FILE... [--track NAME]\n"},
      {{"diff", "--help"}, "Usage: gridvane-cli diff A B\n"},
      {{"help", "compare"}, "Usage: gridvane-cli compare A B [C ...] [--all] [--json]\n"},
      {{"help", "--help"}, "Usage: gridvane-cli help [COMMAND]\n"},
      {{"help", "-h"}, "Usage: gridvane-cli help [COMMAND]\n"},
      {{"help", "help"}, "Usage: gridvane-cli help [COMMAND]\n"},
      {{"list", "--help"},
       "Usage: gridvane-cli list FOLDER [--track NAME] [--find TEXT] [--sort COLUMN] [--desc] [--json]\n"},
  };
  for (const auto& c : cases) {
    const auto run = RunInProcess(c.args);
    EXPECT_EQ(run.status, 0) << c.firstLine;
    EXPECT_EQ(run.err, "") << c.firstLine;
    EXPECT_EQ(run.out.rfind(c.firstLine, 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Exit status:"), std::string::npos) << c.firstLine;
  }
}

// The track keys are where a user looks for them: named in the program's
// help and in list's, and listed by "help tracks".
TEST(Help, HelpTracksListsEachTracksKey) {
  const auto run = RunInProcess({"help", "tracks"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Usage: gridvane-cli help tracks\n\n", 0), 0u) << run.out;
  // Track numbers start at 1, so the loop runs up to and including kTrackCount.
  for (int k = 1; k <= kTrackCount; ++k) {
    const std::string key(kCatalogue.TrackKey(k));
    const std::string name(kCatalogue.TrackName(k));
    // The newline and two spaces tie the key to the start of a line, and the space after it ties
    // down its end, so a key that begins another key cannot match the wrong line.
    const std::size_t line = run.out.find("\n  " + key + " ");
    // Has to stop the test: substr throws when it is given npos as its start.
    ASSERT_NE(line, std::string::npos) << key;
    // The character at `line` is itself a newline, so the search for the line's end starts one
    // further on; from `line` the length would come out as 0.
    EXPECT_TRUE(run.out.substr(line, run.out.find('\n', line + 1) - line).ends_with("   " + name)) << key;
  }
  EXPECT_NE(run.out.find("A folder named \"chrltte\" gives Charlotte; one named \"Charlotte\" gives none.\n"),
            std::string::npos)
      << run.out;

  const struct {
    std::vector<std::string> args;
    const char* mention;
  } mentions[] = {
      {{"--help"}, "\n  help tracks                   how a setup's track is found: each track's key\n"},
      {{"help", "help"}, "'gridvane-cli help tracks'"},
      {{"list", "--help"}, "see 'gridvane-cli help tracks'"},
  };
  for (const auto& m : mentions) {
    const auto help = RunInProcess(m.args);
    EXPECT_NE(help.out.find(m.mention), std::string::npos) << help.out;
  }

  // A topic is no command, and any other name still none.
  const auto command = RunInProcess({"tracks"});
  EXPECT_EQ(command.status, 2);
  EXPECT_EQ(command.err.rfind("gridvane-cli: unknown command 'tracks'\n", 0), 0u) << command.err;
  const auto unknown = RunInProcess({"help", "trucks"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err.rfind("gridvane-cli: unknown command 'trucks'\n", 0), 0u) << unknown.err;
}

// Every kind of reason the JSON can give is named in list's help.
TEST(Help, ListsHelpNamesEveryReasonKind) {
  const auto run = RunInProcess({"list", "--help"});
  // The kinds are written out by hand, so a new one is tested only once it is added here. The key
  // is searched with its quotes, since a word such as "empty" could also stand in plain prose.
  for (const UnreadableKind kind :
       {UnreadableKind::Missing, UnreadableKind::Empty, UnreadableKind::TooShort, UnreadableKind::NotARegularFile,
        UnreadableKind::NoPermission, UnreadableKind::LinkLoop, UnreadableKind::NotASetup, UnreadableKind::Other}) {
    const std::string key = "\"" + std::string(UnreadableKindKey(kind)) + "\"";
    EXPECT_NE(run.out.find(key), std::string::npos) << key;
  }
}

TEST(Help, VersionIsTheProjects) {
  const auto run = RunInProcess({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("gridvane-cli ") + GRIDVANE_VERSION + "\n");
}

}  // namespace
}  // namespace gridvane::cli
