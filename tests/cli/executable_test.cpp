// The installed program itself: arguments, output streams and exit status
// as a shell sees them.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cli/cli_help.h"
#include "cli_fixture.h"
#include "sharing/setup_import.h"
#include "support/data_folder_variable.h"
#include "support/file_bytes.h"
#include "support/nested_folders.h"
#include "support/run_program.h"

namespace gridvane::cli {
namespace {

using testing::TempFolder;

// Runs gridvane-cli with the arguments; standard error goes to `errFile`.
testing::ProgramRun RunExecutable(const std::vector<std::string>& args, const std::string& errFile) {
  return testing::RunCommand(testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
}

TEST(Executable, ExitStatusesAndStreams) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string noTrack = folder.Write("other/race.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string errFile = folder.Path("stderr.txt");

  const struct {
    std::vector<std::string> args;
    int status;
    std::string outStart;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "Usage: gridvane-cli COMMAND", ""},
      {{"check", good}, 0, good + ": track Atlanta", ""},
      {{"check", noTrack}, 1, noTrack + ": no track", ""},
      {{"check", folder.Path("missing.stg")}, 2, "",
       "gridvane-cli: " + folder.Path("missing.stg") + ": Error in opening file!\n"},
      {{"dump", good, "--json"}, 0, "{\n  \"file\": ", ""},
      {{"diff", good, noTrack}, 0, "No parameter differs", ""},
      {{"frobnicate"}, 2, "",
       "gridvane-cli: unknown command 'frobnicate'\nTry 'gridvane-cli --help' for more information.\n"},
  };
  for (const auto& c : cases) {
    const testing::ProgramRun result = RunExecutable(c.args, errFile);
    EXPECT_EQ(result.status, c.status) << c.args[0];
    EXPECT_EQ(result.out.rfind(c.outStart, 0), 0u) << c.args[0] << "\n" << result.out;
    EXPECT_EQ(testing::ReadBytes(errFile), c.err) << c.args[0];
  }
}

// A save that fails gives the window's own text, then a blank and the
// system's reason.
TEST(Executable, AFailedSaveSaysWhyAfterABlank) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string json = folder.Path("good.json");
  const std::string errFile = folder.Path("stderr.txt");
  ASSERT_EQ(RunExecutable({"export", good, "--format", "json", "-o", json}, errFile).status, 0);
  const std::string out = folder.Path("gone/OUT.STG");  // in a folder that does not exist
  const testing::ProgramRun result = RunExecutable({"import", json, out}, errFile);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(testing::ReadBytes(errFile),
            "gridvane-cli: " + out + ": Error in saving file! No such file or directory\n");
}

// A folder given as import's JSON once ended the program with an exception
// nothing caught (an abort, no word on standard error).
TEST(Executable, ImportOfAFolderEndsWithAMessageAndTwo) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  std::filesystem::create_directories(folder.Path("setups"));
  const testing::ProgramRun result = RunExecutable({"import", folder.Path("setups"), folder.Path("OUT.STG")}, errFile);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + folder.Path("setups") + ": cannot be read\n");
}

// A JSON written on Windows ends its comment's lines with CR LF; each is one
// line end, as the comments box takes it, never two (CR CR). Taken as two,
// 16,383 of them (all the box holds) made a comment too long for the file.
TEST(Executable, ImportTakesEachWindowsLineEndAsOne) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  const std::string lines[] = {"one\ntwo\n\nlast", std::string(16383, '\n')};
  for (const std::string& shownWithLf : lines) {
    std::string memo;  // the window's text: CR LF line ends
    for (const char c : shownWithLf) memo += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string setup = folder.Write("race.stg", testing::SetupBytes(testing::DefaultTexts(), memo, "RACE.STG"));
    std::string json = testing::RunInProcess({"dump", "--json", setup}).out;
    // The comment's line ends as Windows writes them.
    for (std::size_t at = 0; (at = json.find("\\n", at)) != std::string::npos; at += 4) json.replace(at, 2, "\\r\\n");
    ASSERT_NE(json.find("\"comment\": \"" + std::string(shownWithLf[0] == 'o' ? "one" : "") + "\\r\\n"), std::string::npos)
        << json;
    const std::string jsonFile = folder.Write("race.json", json);
    const std::string out = folder.Path("OUT.STG");
    std::filesystem::remove(out);
    const testing::ProgramRun run = RunExecutable({"import", jsonFile, out}, errFile);
    EXPECT_EQ(run.status, 0) << testing::ReadBytes(errFile);
    EXPECT_EQ(testing::ReadBytes(out), testing::ReadBytes(setup)) << "the comment of " << shownWithLf.size() << " bytes";
  }
}

// A JSON longer than any setup's is refused unread, with what is wrong and
// the limit; one at the limit is read and judged as JSON.
TEST(Executable, ImportOfAJsonPastTheLimitSaysItIsTooLargeAndTheLimit) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  const std::string huge = folder.Write("huge.json", std::string(kMostSetupJsonBytes + 1, ' '));
  const std::string just = folder.Write("just.json", std::string(kMostSetupJsonBytes, ' '));
  const std::string out = folder.Path("OUT.STG");
  const testing::ProgramRun refused = RunExecutable({"import", huge, out}, errFile);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(testing::ReadBytes(errFile),
            "gridvane-cli: " + huge + ": is too large (a setup's JSON is at most 1048576 bytes)\n");
  const testing::ProgramRun judged = RunExecutable({"import", just, out}, errFile);
  EXPECT_EQ(judged.status, 2);
  EXPECT_EQ(testing::ReadBytes(errFile).rfind("gridvane-cli: " + just + ": not a JSON setup: ", 0), 0u)
      << testing::ReadBytes(errFile);
  EXPECT_FALSE(std::filesystem::exists(out));
}

// Standard output that takes no byte (/dev/full): whatever the command
// found, its result is lost, which is trouble (2) said on standard error,
// never a silent 0 or a 1 that reads as a finding. Enough setups for check
// that its output fills the C library's buffer and fails while it runs.
TEST(Executable, OutputThatCannotBeWrittenIsTwoWithAMessage) {
  TempFolder folder;
  testing::DataFolderVariable data(folder.Path("data"));
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string red = folder.Write("other/race.stg", testing::SetupBytes(testing::DefaultTexts()));
  std::vector<std::string> many = {"check"};
  for (int k = 0; k < 60; ++k) many.push_back(good);
  const std::string full = "gridvane-cli: standard output cannot be written: No space left on device\n";
  const std::string missing = folder.Path("missing.stg");
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--help"}, full},
      {{"--version"}, full},
      {{"help", "tracks"}, full},
      {{"list", "--help"}, full},
      {{"dump", good}, full},
      {{"dump", "--json", good}, full},
      {{"check", good}, full},
      {{"check", red}, full},
      {many, full},
      {{"check", good, missing}, "gridvane-cli: " + missing + ": Error in opening file!\n" + full},
      {{"diff", good, red}, full},
      {{"compare", good, red}, full},
      {{"compare", "--json", good, red}, full},
      {{"list", folder.Path()}, full},
      {{"list", "--json", folder.Path()}, full},
      {{"history", good}, full},
      {{"history", "--json", good}, full},
      {{"export", good, "--format", "sheet"}, full},
      {{"export", good, "--format", "text"}, full},
      {{"export", good, "--format", "json"}, full},
      {{"export", good, "--format", "csv"}, full},
  };
  const std::string errFile = folder.Path("stderr.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::CommandLine("gridvane-cli", c.args));
    const int status =
        std::system((testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, c.args) + " >/dev/full 2>'" + errFile + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(testing::ReadBytes(errFile), c.err);
  }
}

// A temporary folder for trees too deep for a path, emptied folder by folder.
struct DeepFolder {
  ~DeepFolder() { testing::RemoveEverythingInside(folder.Path()); }
  TempFolder folder;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// list leaves out no setup however deep it lies: a tree 300 folders deep,
// a setup in every tenth and a link loop at the bottom, is 30 lines.
TEST(Executable, ListShowsEverySetupOfATree300FoldersDeep) {
  DeepFolder deep;
  const std::string errFile = deep.folder.Path("stderr.txt");
  std::vector<std::string> names;
  for (int level = 0; level < 300; ++level) names.push_back("d" + std::to_string(level));
  const std::string setup = testing::SetupBytes(testing::DefaultTexts());
  testing::MakeNestedFolders(deep.folder.Path(), names, [&](std::size_t level, int folder) {
    if (level % 10 == 9) testing::WriteInFolder(folder, "s.stg", setup);
    if (level == 299) {
      ASSERT_EQ(::symlinkat("..", folder, "up"), 0);
    }
  });
  const testing::ProgramRun result = RunExecutable({"list", deep.folder.Path()}, errFile);
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  EXPECT_EQ(lines.size(), 30u);
  std::vector<std::string> files;
  for (const std::string& line : lines) {
    files.push_back(line.substr(0, line.find('\t')));
    EXPECT_TRUE(files.back().ends_with("/s.stg")) << line;
    EXPECT_EQ(line.find("Error"), std::string::npos) << line;
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(std::unique(files.begin(), files.end()), files.end()) << "each setup once, the loop followed never";
  EXPECT_EQ(testing::ReadBytes(errFile), "");
}

// Past the system's path limit, a setup is a line that says why it cannot
// be read, and a folder that cannot be listed is named on standard error.
TEST(Executable, ListSaysWhyASetupPastThePathLimitCannotBeRead) {
  DeepFolder deep;
  const std::string errFile = deep.folder.Path("stderr.txt");
  std::vector<std::string> names;
  for (int level = 0; level < 30; ++level) names.push_back(std::to_string(level) + std::string(200, 'x'));
  const std::string setupName = std::string(240, 's') + ".stg";
  const std::string setup = testing::SetupBytes(testing::DefaultTexts());
  testing::MakeNestedFolders(deep.folder.Path(), names,
                             [&](std::size_t, int folder) { testing::WriteInFolder(folder, setupName, setup); });
  const std::string tooLong = std::strerror(ENAMETOOLONG);
  std::size_t readable = 0, unreadable = 0;
  std::string path = deep.folder.Path();
  for (const std::string& name : names) {
    path += "/" + name;
    if (path.size() >= PATH_MAX) break;
    ++((path + "/" + setupName).size() < PATH_MAX ? readable : unreadable);
  }
  ASSERT_GT(unreadable, 0u);
  const testing::ProgramRun result = RunExecutable({"list", deep.folder.Path()}, errFile);
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  EXPECT_EQ(lines.size(), readable + unreadable);
  const auto said = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find("\tError in opening file! (" + tooLong + ")\t") != std::string::npos;
  });
  EXPECT_EQ(static_cast<std::size_t>(said), unreadable);
  EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + path + ": cannot read the folder: " + tooLong + "\n");
}

}  // namespace
#ifdef GRIDVANE_PSEUDO_LANGUAGE_DIR
// In a language, what people read is translated and what programs read is
// not: in the test language (every text in brackets) a failed open says so
// in brackets, while the JSON is byte for byte the English run's, in German
// (a decimal comma) too; "C" is English whatever LANGUAGE asks.
TEST(Executable, SpeaksTheLanguageToPeopleAndNotToPrograms) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string missing = folder.Path("missing.stg");
  const std::string errFile = folder.Path("stderr.txt");
  const std::string pseudo =
      std::string("GRIDVANE_LANGUAGE=pseudo GRIDVANE_TRANSLATIONS='") + GRIDVANE_PSEUDO_LANGUAGE_DIR + "' ";
  auto run = [&](const std::string& environment, const std::vector<std::string>& args) {
    return testing::RunCommand("env -u GRIDVANE_LANGUAGE " + environment +
                               testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
  };

  EXPECT_EQ(run(pseudo, {"check", missing}).status, 2);
  EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + missing + ": [Error in opening file!]\n");

  const testing::ProgramRun english = run("LANG=C ", {"dump", good, "--json"});
  ASSERT_EQ(english.status, 0);
  for (const std::string& environment : {pseudo, std::string("GRIDVANE_LANGUAGE=de "), std::string("LANG=de_DE.UTF-8 ")}) {
    const testing::ProgramRun translated = run(environment, {"dump", good, "--json"});
    EXPECT_EQ(translated.status, 0) << environment;
    EXPECT_EQ(translated.out, english.out) << environment;
  }

  EXPECT_EQ(run("LANG=C LANGUAGE=de ", {"check", missing}).status, 2);
  EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + missing + ": Error in opening file!\n");
}

// Translated names with accents line up by characters: in French every
// value of dump and check ends in the same column as "Poids arrière"'s.
TEST(Executable, ColumnsLineUpByCharactersInTheLanguage) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string errFile = folder.Path("stderr.txt");
  auto run = [&](const std::vector<std::string>& args) {
    return testing::RunCommand("env -u GRIDVANE_LANGUAGE GRIDVANE_LANGUAGE=fr " +
                               testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
  };
  auto characters = [](const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  for (const std::string& command : {std::string("dump"), std::string("check")}) {
    const testing::ProgramRun shown = run({command, good});
    ASSERT_NE(shown.out.find("  Poids arri\xC3\xA8re "), std::string::npos) << shown.out;
    std::vector<std::size_t> ends;
    std::size_t start = 0;
    for (std::size_t end = shown.out.find('\n'); end != std::string::npos; end = shown.out.find('\n', start = end + 1)) {
      const std::string line = shown.out.substr(start, end - start);
      if (line.rfind("  ", 0) != 0) continue;
      // Where the value (the second column, 11 wide) ends: 2 + 15 + 11 characters in.
      const std::size_t cut = line.find_first_not_of(' ', 2);
      const std::size_t valueEnd = line.find(' ', line.find_first_not_of(' ', line.find("  ", cut)));
      ends.push_back(characters(line.substr(0, valueEnd == std::string::npos ? line.size() : valueEnd)));
    }
    ASSERT_FALSE(ends.empty()) << shown.out;
    for (const std::size_t end : ends) EXPECT_EQ(end, 28u) << command << "\n" << shown.out;
  }
}

// A lap time in German: typed and shown with a decimal comma, while the
// JSON keeps the "." it is stored with.
TEST(Executable, LapTimesInTheLanguagesDecimalPointForPeopleOnly) {
  TempFolder folder;
  testing::DataFolderVariable data(folder.Path("data"));
  const std::string good = folder.Write("atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string errFile = folder.Path("stderr.txt");
  auto run = [&](const std::string& environment, const std::vector<std::string>& args) {
    return testing::RunCommand("env -u GRIDVANE_LANGUAGE " + environment +
                               testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
  };
  const testing::ProgramRun logged = run("GRIDVANE_LANGUAGE=de ", {"log-run", good, "--best", "1:02,345"});
  ASSERT_EQ(logged.status, 0) << testing::ReadBytes(errFile);
  EXPECT_NE(logged.out.find("1:02,345"), std::string::npos) << logged.out;
  EXPECT_EQ(logged.out.find("1:02.345"), std::string::npos) << logged.out;

  const testing::ProgramRun runs = run("GRIDVANE_LANGUAGE=de ", {"runs", good});
  EXPECT_NE(runs.out.find("  1:02,345"), std::string::npos) << runs.out;
  const testing::ProgramRun history = run("GRIDVANE_LANGUAGE=de ", {"history", good});
  EXPECT_NE(history.out.find("1:02,345"), std::string::npos) << history.out;
  EXPECT_EQ(history.out.find("1:02.345"), std::string::npos) << history.out;
  // "geöffnet" fills the source column's eight places and still leaves a space.
  EXPECT_NE(history.out.find("  ge\xC3\xB6" "ffnet "), std::string::npos) << history.out;
  EXPECT_NE(run("LANG=C ", {"runs", good}).out.find("  1:02.345"), std::string::npos);

  const testing::ProgramRun json = run("GRIDVANE_LANGUAGE=de ", {"runs", "--json", good});
  EXPECT_EQ(json.out, run("LANG=C ", {"runs", "--json", good}).out);
  EXPECT_NE(json.out.find("\"best\": \"1:02.345\""), std::string::npos) << json.out;
  // A program's time keeps its ".": the comma is a person's.
  EXPECT_EQ(run("LANG=C ", {"log-run", good, "--best", "1:02,345"}).status, 2);
}

TEST(Executable, HelpFindingsAndVerdictsInTheLanguageAndTheSameJson) {
  TempFolder folder;
  const std::string noTrack = folder.Write("garage/other/race.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string good = folder.Write("garage/atlanta/good.stg", testing::SetupBytes(testing::DefaultTexts()));
  folder.Write("garage/atlanta/short.stg", std::string(11, 'x'));
  const std::string garage = folder.Path("garage");
  const std::string errFile = folder.Path("stderr.txt");
  const std::string pseudo =
      std::string("GRIDVANE_LANGUAGE=pseudo GRIDVANE_TRANSLATIONS='") + GRIDVANE_PSEUDO_LANGUAGE_DIR + "' ";
  auto run = [&](const std::string& environment, const std::vector<std::string>& args) {
    return testing::RunCommand("env -u GRIDVANE_LANGUAGE " + environment +
                               testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
  };

  // The help: each text from the catalogue, the command and option names as they are.
  EXPECT_EQ(run(pseudo, {"--help"}).out, "[" + HelpText(Command::None) + "]");
  const std::string dumpHelp = run(pseudo, {"dump", "--help"}).out;
  EXPECT_EQ(dumpHelp.rfind("[Usage: gridvane-cli dump FILE [--json]]\n\n[Shows the 33 parameters", 0), 0u) << dumpHelp;
  EXPECT_NE(dumpHelp.find("\n[Options:]\n  --json        [write JSON instead of text]\n"), std::string::npos)
      << dumpHelp;
  EXPECT_EQ(run("LANG=C ", {"dump", "--help"}).out, HelpText(Command::Dump));

  // A red verdict: the sentence, its count, the parameters' and colours' names.
  const testing::ProgramRun check = run(pseudo, {"check", noTrack});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(noTrack + ": [no track (front spoiler and stagger are judged against 0)]\n"),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find("  [Stagger]"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("  [red]\n"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(noTrack + ": [2 fields red or dark grey: [Front Spoiler], [Stagger]]\n"), std::string::npos)
      << check.out;
  // English keeps both its forms of a count.
  const testing::ProgramRun english = run("LANG=C ", {"check", noTrack});
  EXPECT_NE(english.out.find(noTrack + ": 2 fields red or dark grey: Front Spoiler, Stagger\n"), std::string::npos)
      << english.out;

  // A file that is no setup: the open's message and its reason for a person,
  // in English for a program.
  const testing::ProgramRun listed = run(pseudo, {"list", garage});
  EXPECT_NE(listed.out.find("[[Error in opening file!] ([too short: 11 bytes of the 144 every setup has])]"),
            std::string::npos)
      << listed.out;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"list", garage, "--json"},
                                             {"compare", good, noTrack, "--json"},
                                             {"export", good, "--format", "json"},
                                             {"export", good, "--format", "csv"}}) {
    const testing::ProgramRun inEnglish = run("LANG=C ", args);
    for (const std::string& environment : {pseudo, std::string("GRIDVANE_LANGUAGE=fr ")}) {
      const testing::ProgramRun translated = run(environment, args);
      EXPECT_EQ(translated.status, inEnglish.status) << args[0] << " " << environment;
      EXPECT_EQ(translated.out, inEnglish.out) << args[0] << " " << environment;
    }
  }
}
#endif

}  // namespace gridvane::cli
