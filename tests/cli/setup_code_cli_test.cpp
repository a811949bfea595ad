// Setup codes through the program itself: every generated setup exported as
// a code (and as chat text), imported back from a file holding it amid other
// text and from standard input, comes back byte for byte with the name field
// of its new name; a code changed, cut, of another version or too long, and
// a text with none, get one message, status 2 and no file.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "common/full_path.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "sharing/setup_code.h"
#include "support/code_setups.h"
#include "support/file_bytes.h"
#include "support/run_program.h"

namespace gridvane::cli {
namespace {

using testing::TempFolder;

testing::ProgramRun Cli(const std::vector<std::string>& args, const std::string& errFile,
                        const std::string& input = "/dev/null") {
  return testing::RunCommand(testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " <'" + input + "' 2>'" +
                             errFile + "'");
}

// The setup's bytes with the name field a save to `out` writes.
std::string NamedFor(std::string bytes, const std::string& out) {
  bytes.replace(kNameOffset, kNameLength, SaveNameField(FullPath(out)).value());
  return bytes;
}

TEST(SetupCodeCli, EverySetupComesBackByteForByteFromACodeInAChatOrOnStandardInput) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  std::filesystem::create_directories(folder.Path("back"));
  int count = 0;
  for (const testing::CodeSetup& setup : testing::CodeSetups()) {
    const std::string tag = std::to_string(count++);
    const std::string file = folder.Write("sent/SETUP" + tag + ".STG", setup.bytes);
    const testing::ProgramRun code = Cli({"export", file, "--format", "code"}, errFile);
    ASSERT_EQ(code.status, 0) << setup.what << testing::ReadBytes(errFile);
    ASSERT_EQ(code.out, SetupCode(setup.bytes) + "\n") << setup.what;

    // A chat message: words before, the code, words after.
    const std::string chat = folder.Write("chat" + tag + ".txt", "Try this one:\n" + code.out + "Good luck!\n");
    const std::string fromChat = folder.Path("back/CHAT" + tag + ".STG");
    ASSERT_EQ(Cli({"import", chat, fromChat}, errFile).status, 0) << setup.what << testing::ReadBytes(errFile);
    EXPECT_EQ(testing::ReadBytes(fromChat), NamedFor(setup.bytes, fromChat)) << setup.what;

    const std::string fromInput = folder.Path("back/IN" + tag + ".STG");
    ASSERT_EQ(Cli({"import", "-", fromInput}, errFile, chat).status, 0) << setup.what << testing::ReadBytes(errFile);
    EXPECT_EQ(testing::ReadBytes(fromInput), NamedFor(setup.bytes, fromInput)) << setup.what;

    // The whole chat text brings the setup back too.
    const testing::ProgramRun text = Cli({"export", file, "--format", "text", "-o", folder.Path("text" + tag)}, errFile);
    ASSERT_EQ(text.status, 0) << setup.what;
    const std::string fromText = folder.Path("back/TEXT" + tag + ".STG");
    ASSERT_EQ(Cli({"import", folder.Path("text" + tag), fromText}, errFile).status, 0) << setup.what;
    EXPECT_EQ(testing::ReadBytes(fromText), NamedFor(setup.bytes, fromText)) << setup.what;
  }
}

TEST(SetupCodeCli, ARefusedCodeGetsOneMessageStatusTwoAndNoFile) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  const std::string code = SetupCode(testing::WithNameAndComment(testing::DefaultSetupBytes(), "RACE.STG", "soft"));
  std::string changed = code;
  changed[20] = changed[20] == 'x' ? 'y' : 'x';
  const struct {
    const char* what;
    std::string text;
    std::string reason;
  } cases[] = {
      {"changed", "Setup code: " + changed + "\n", "holds a setup code that is damaged: a character in it was changed, added or lost"},
      {"cut", "Setup code: " + code.substr(0, 30) + "\n",
       "holds a setup code that is cut short: 30 of its " + std::to_string(code.size()) + " characters"},
      {"another version", "GV7" + code.substr(3), "holds a setup code of version 7, and this Gridvane reads version 1 only"},
      {"too long", "GV1" + std::string(MostSetupCodeCharacters(), '0'),
       "holds a setup code longer than any setup's (at most " + std::to_string(MostSetupCodeCharacters()) +
           " characters)"},
      {"none", "Track: Bristol\nsoft springs\n", "holds no setup code (a word that begins with GV1)"},
  };
  for (const auto& c : cases) {
    const std::string input = folder.Write("input.txt", c.text);
    const std::string out = folder.Path("OUT.STG");
    const testing::ProgramRun fromFile = Cli({"import", input, out}, errFile);
    EXPECT_EQ(fromFile.status, 2) << c.what;
    EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: " + input + ": " + c.reason + "\n") << c.what;
    const testing::ProgramRun fromInput = Cli({"import", "-", out}, errFile, input);
    EXPECT_EQ(fromInput.status, 2) << c.what;
    EXPECT_EQ(testing::ReadBytes(errFile), "gridvane-cli: standard input: " + c.reason + "\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
  }
}

TEST(SetupCodeCli, JsonOnStandardInputIsReadAsJson) {
  TempFolder folder;
  const std::string errFile = folder.Path("stderr.txt");
  const std::string bytes = testing::WithNameAndComment(testing::DefaultSetupBytes(), "P3", "soft");
  const std::string file = folder.Write("sent/SETUP.STG", bytes);
  ASSERT_EQ(Cli({"export", file, "--format", "json", "-o", folder.Path("setup.json")}, errFile).status, 0);
  std::filesystem::create_directories(folder.Path("back"));
  const std::string out = folder.Path("back/JSON.STG");
  ASSERT_EQ(Cli({"import", "-", out}, errFile, folder.Path("setup.json")).status, 0) << testing::ReadBytes(errFile);
  EXPECT_EQ(testing::ReadBytes(out), bytes);  // the JSON's own name field
}

}  // namespace
}  // namespace gridvane::cli
