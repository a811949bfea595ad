#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "cli_fixture.h"
#include "common/utc_time.h"
#include "setupfile/file_layout.h"
#include "sharing/setup_code.h"
#include "support/file_bytes.h"

namespace gridvane::cli {
namespace {

using testing::ReadBytes;
using testing::RunInProcess;
using testing::TempFolder;

// Bristol's defaults with RF Camber -2.50 and a Rear Weight of 1800.
std::string BristolBytes() {
  auto texts = testing::DefaultTexts();
  texts[5] = "-250";
  texts[12] = "1800";
  return testing::SetupBytes(texts, "loose on exit\r\n<fast> & low", "BRISTOL.");
}

TEST(Export, TextListsWhatDiffersFromTheDefaultInRealUnits) {
  TempFolder folder;
  const std::string path = folder.Write("bristol/quick.stg", BristolBytes());
  const auto run = RunInProcess({"export", path, "--format", "text"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Track: Bristol\nSetup: quick.stg\nName field: BRISTOL.\nRF Camber -2.50 (default -2.70)\n"
            "Rear Weight 1800 (default 1750)\nComment: loose on exit\n<fast> & low\nSetup code: " +
                SetupCode(BristolBytes()) + "\n");
}

// A setup of the default values under `name`, with this name field and comment.
struct SharedCase {
  const char* what;
  std::string name;
  std::string nameField;
  std::string comment;
  std::string expected;  // the whole chat text, or the CSV after the parameters
};

TEST(Export, TextCarriesTheTrackTheNameFieldAndTheCommentOrSaysNone) {
  const SharedCase cases[] = {
      {"all three", "bristol/race.stg", "P3,LOOSE", "soft springs\r\nlow pressure",
       "Track: Bristol\nSetup: race.stg\nName field: P3,LOOSE\nEvery parameter as in the default setup\n"
       "Comment: soft springs\nlow pressure\n"},
      {"none of them", "plain.stg", "", "",
       "Track: none\nSetup: plain.stg\nName field: none\nEvery parameter as in the default setup\nComment: none\n"},
      {"a comment ending in a line end", "plain.stg", "PLAIN", "soft\r\n",
       "Track: none\nSetup: plain.stg\nName field: PLAIN\nEvery parameter as in the default setup\nComment: soft\n"},
  };
  for (const SharedCase& c : cases) {
    TempFolder folder;
    const std::string path = folder.Write(c.name, testing::SetupBytes(testing::DefaultTexts(), c.comment, c.nameField));
    const auto run = RunInProcess({"export", path, "--format", "text"});
    EXPECT_EQ(run.status, 0) << c.what;
    const std::string code = SetupCode(testing::SetupBytes(testing::DefaultTexts(), c.comment, c.nameField));
    EXPECT_EQ(run.out, c.expected + "Setup code: " + code + "\n") << c.what;
  }
}

TEST(Export, CsvHasParameterStoredAndRealValue) {
  TempFolder folder;
  const std::string path = folder.Write("quick.stg", BristolBytes());
  const auto run = RunInProcess({"export", path, "--format=csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("parameter,stored value,real value\nLF Tire,50,50\nRF Tire,50,50\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\nRF Camber,-250,-2.50\n"), std::string::npos);
  EXPECT_NE(run.out.find("\nStagger,1000,1.000\ntrack,"), std::string::npos);
}

TEST(Export, CsvEndsWithTheTrackTheNameFieldAndTheCommentQuotedAsASpreadsheetReadsThem) {
  const SharedCase cases[] = {
      {"all three, quoted where they must be", "bristol/race.stg", "P3,LOOSE", "said \"go\", then\r\nlow",
       "track,Bristol,\nname field,\"P3,LOOSE\",\ncomment,\"said \"\"go\"\", then\nlow\",\n"},
      {"none of them", "plain.stg", "", "", "track,,\nname field,,\ncomment,,\n"},
  };
  const std::string last = "Stagger,1000,1.000\n";
  for (const SharedCase& c : cases) {
    TempFolder folder;
    const std::string path = folder.Write(c.name, testing::SetupBytes(testing::DefaultTexts(), c.comment, c.nameField));
    const auto run = RunInProcess({"export", path, "--format", "csv"});
    EXPECT_EQ(run.status, 0) << c.what;
    const std::size_t after = run.out.find(last);
    ASSERT_NE(after, std::string::npos) << c.what << ": " << run.out;
    EXPECT_EQ(run.out.substr(after + last.size()), c.expected) << c.what;
  }
}

TEST(Export, JsonIsTheDumpWithItsSchema) {
  TempFolder folder;
  const std::string path = folder.Write("quick.stg", BristolBytes());
  const auto dump = RunInProcess({"dump", path, "--json"});
  const auto run = RunInProcess({"export", path, "--format", "json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "{\n  \"schema\": 1," + dump.out.substr(1));
}

// Today's date in UTC, as the sheet shows it.
std::string Today() {
  return UtcTimeText(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())).substr(0, 10);
}

TEST(Export, SheetShowsTheWindowsVerdictsInWordsWithTheNameFieldDateAndCounts) {
  TempFolder folder;
  const std::string path = folder.Write("bristol/quick.stg", BristolBytes());
  const std::string out = folder.Path("sheet.html");
  const std::string before = Today();
  const auto run = RunInProcess({"export", path, "--format", "sheet", "-o", out});
  const std::string after = Today();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  const std::string html = ReadBytes(out);
  const char* parts[] = {
      "<h1>quick.stg</h1>",
      "<td class=\"label\">Track</td><td><b>Bristol</b></td>",
      "<td class=\"label\">Name field</td><td><b>BRISTOL.</b></td>",
      // Bristol's front spoiler is not the defaults' 350, nor its stagger the defaults' 1000.
      "<td class=\"label\">INVALID (red)</td><td><b>1</b></td>",
      "<td class=\"label\">UNEXPECTED (dark grey)</td><td colspan=\"3\"><b>1</b></td>",
      "<th class=\"part\" colspan=\"4\" align=\"left\">Tires</th>",
      "<th class=\"part\" colspan=\"4\" align=\"left\">Tire Compound</th>",
      // A value in range is white and ok, with its real value beside it.
      "<tr><td>RF Camber</td><td class=\"value\" align=\"right\" style=\"background-color: #FFFFFF\" "
      "title=\"white\">-250</td><td class=\"real\" align=\"right\">-2.50</td><td class=\"verdict\">ok</td></tr>",
      // A whole number fills both value cells; the 5th gear is an Indycar setting (light grey).
      "<tr><td>5th Gear</td><td class=\"value\" align=\"right\" colspan=\"2\" style=\"background-color: #C0C0C0\" "
      "title=\"light grey\">320</td><td class=\"verdict\">as expected</td></tr>",
      "<tr><td>Front Spoiler</td><td class=\"value\" align=\"right\" style=\"background-color: #FF0000; color: "
      "#FFFFFF\" title=\"red\">350</td><td class=\"real\" align=\"right\">3.50</td><td "
      "class=\"verdict\"><b>INVALID</b></td></tr>",
      "<tr><td>Stagger</td><td class=\"value\" align=\"right\" style=\"background-color: #808080; color: #FFFFFF\" "
      "title=\"dark grey\">1000</td><td class=\"real\" align=\"right\">1.000</td><td "
      "class=\"verdict\"><b>UNEXPECTED</b></td></tr>",
      "<pre class=\"comment\">loose on exit\n&lt;fast&gt; &amp; low</pre>",
      "@media print",
  };
  for (const char* part : parts) EXPECT_NE(html.find(part), std::string::npos) << part;
  EXPECT_LT(html.find(">Tires</th>"), html.find(">Camber</th>"));
  // The sheet is dated the day it was made (either side of midnight).
  const bool dated = html.find("<td class=\"label\">Date</td><td><b>" + before + "</b></td>") != std::string::npos ||
                     html.find("<td class=\"label\">Date</td><td><b>" + after + "</b></td>") != std::string::npos;
  EXPECT_TRUE(dated) << html;
}

TEST(Import, RefusesAnInvalidSetupWithOneMessageAndNoFile) {
  TempFolder folder;
  const std::string json = folder.Write("bad.json", "{\"parameters\": []}");
  const std::string out = folder.Path("OUT.STG");
  const auto run = RunInProcess({"import", json, out});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "gridvane-cli: " + json + ": parameter \"LF Tire\" is missing\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  const auto missing = RunInProcess({"import", folder.Path("none.json"), out});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "gridvane-cli: " + folder.Path("none.json") + ": cannot be read\n");
}

TEST(Import, AFolderGivenAsTheJsonCannotBeRead) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path("setups"));
  const std::string out = folder.Path("OUT.STG");
  const auto run = RunInProcess({"import", folder.Path("setups"), out});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "gridvane-cli: " + folder.Path("setups") + ": cannot be read\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(Import, RefusesToReplaceAFileWithoutForce) {
  TempFolder folder;
  const std::string setup = folder.Write("A.STG", BristolBytes());
  const std::string json = folder.Write("a.json", RunInProcess({"export", setup, "--format", "json"}).out);
  const std::string out = folder.Write("OUT.STG", "earlier");
  EXPECT_EQ(RunInProcess({"import", json, out}).status, 2);
  EXPECT_EQ(ReadBytes(out), "earlier");
  EXPECT_EQ(RunInProcess({"import", json, out, "--force"}).status, 0);
  EXPECT_EQ(ReadBytes(out), BristolBytes());
}

// What a save always writes its own way: the header, the zero block, and
// the comment's line ends (a save stores no line feed).
std::string AsASaveWritesIt(const std::string& file) {
  const auto length =
      static_cast<std::size_t>(static_cast<unsigned char>(file[140]) | static_cast<unsigned char>(file[141]) << 8);
  std::string fixed = file.substr(0, kFixedPartSize);
  fixed.replace(kHeaderOffset, 4, kHeader, 4);
  fixed.replace(kZeroBlockOffset, 4, std::string(4, '\0'));
  std::string comment;
  for (const char c : file.substr(kCommentOffset, length)) {
    if (c != '\n') comment += c;
  }
  const auto n = static_cast<unsigned>(comment.size());
  fixed.replace(kCommentLengthOffset, 4, std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), 0, 0});
  return fixed + comment;
}

TEST(Import, DumpThenImportGivesTheSameSetupBytes) {
  // The reader's seeds that are setups: odd headers, zero blocks, name
  // fields, extreme values, Latin-1 comments, stray line ends.
  TempFolder folder;
  int tried = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GRIDVANE_READER_CORPUS)) {
    const std::string original = ReadBytes(entry.path().string());
    const std::string name = entry.path().filename().string();
    const std::string copy = folder.Write(name + ".stg", original);
    const auto dump = RunInProcess({"dump", copy, "--json"});
    if (dump.status != 0) continue;  // no setup
    ++tried;
    const std::string json = folder.Write(name + ".json", dump.out);
    // The save takes its name field from a short (8.3) name.
    const std::string out = folder.Path("OUT" + std::to_string(tried) + ".STG");
    const auto imported = RunInProcess({"import", json, out});
    // A comment whose lines, each end a CR LF in the window, pass the
    // limit cannot be saved from the window either.
    const std::string comment = AsASaveWritesIt(original).substr(kCommentOffset);
    if (comment.size() + std::count(comment.begin(), comment.end(), '\r') > kMaxCommentLength) {
      EXPECT_EQ(imported.status, 2) << name;
      EXPECT_EQ(imported.err,
                "gridvane-cli: " + json + ": the setup cannot be stored: Comment longer than 32767 characters\n");
      continue;
    }
    ASSERT_EQ(imported.status, 0) << name << ": " << imported.err;
    EXPECT_EQ(ReadBytes(out), AsASaveWritesIt(original)) << name;
  }
  EXPECT_GE(tried, 5);
}

}  // namespace
}  // namespace gridvane::cli
