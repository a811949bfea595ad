#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

// The window's defaults, with the tires and shocks told apart.
std::array<std::string, kFieldCount> DumpTexts() {
  auto texts = testing::DefaultTexts();
  for (int k = 0; k < 4; ++k) {
    texts[static_cast<std::size_t>(k)] = std::to_string(41 + k);
    texts[static_cast<std::size_t>(8 + k)] = std::to_string(81 + k);
  }
  return texts;
}

TEST(Dump, JsonHasStableKeysAndRealValues) {
  TempFolder folder;
  const std::string path =
      folder.Write("a.stg", testing::SetupBytes(DumpTexts(), "Fast \"low\"\r\nCaf\xC3\xA9", "ATLANTA."));
  const auto run = RunInProcess({"dump", path, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string expected = "{\n  \"file\": \"" + path + R"(",
  "parameters": [
    {"field": 0, "name": "LF Tire", "value": 41, "decimals": 0, "real": 41},
    {"field": 1, "name": "RF Tire", "value": 42, "decimals": 0, "real": 42},
    {"field": 2, "name": "LR Tire", "value": 43, "decimals": 0, "real": 43},
    {"field": 3, "name": "RR Tire", "value": 44, "decimals": 0, "real": 44},
    {"field": 4, "name": "LF Camber", "value": 80, "decimals": 2, "real": 0.80},
    {"field": 5, "name": "RF Camber", "value": -270, "decimals": 2, "real": -2.70},
    {"field": 6, "name": "LR Camber", "value": 0, "decimals": 0, "real": 0},
    {"field": 7, "name": "RR Camber", "value": 0, "decimals": 0, "real": 0},
    {"field": 8, "name": "LF Shock", "value": 81, "decimals": 0, "real": 81},
    {"field": 9, "name": "RF Shock", "value": 82, "decimals": 0, "real": 82},
    {"field": 10, "name": "LR Shock", "value": 83, "decimals": 0, "real": 83},
    {"field": 11, "name": "RR Shock", "value": 84, "decimals": 0, "real": 84},
    {"field": 12, "name": "Rear Weight", "value": 1750, "decimals": 0, "real": 1750},
    {"field": 13, "name": "Left Weight", "value": 1900, "decimals": 0, "real": 1900},
    {"field": 14, "name": "Cross Weight", "value": 10, "decimals": 0, "real": 10},
    {"field": 15, "name": "1st Gear", "value": 980, "decimals": 2, "real": 9.80},
    {"field": 16, "name": "2nd Gear", "value": 780, "decimals": 2, "real": 7.80},
    {"field": 17, "name": "3rd Gear", "value": 450, "decimals": 2, "real": 4.50},
    {"field": 18, "name": "4th Gear", "value": 370, "decimals": 2, "real": 3.70},
    {"field": 19, "name": "5th Gear", "value": 320, "decimals": 0, "real": 320},
    {"field": 20, "name": "6th Gear", "value": 280, "decimals": 0, "real": 280},
    {"field": 21, "name": "Turbo Boast", "value": 5, "decimals": 0, "real": 5},
    {"field": 22, "name": "Unknown 1", "value": 0, "decimals": 0, "real": 0},
    {"field": 23, "name": "Front Spoiler", "value": 350, "decimals": 2, "real": 3.50},
    {"field": 24, "name": "Rear Spoiler", "value": 4000, "decimals": 2, "real": 40.00},
    {"field": 25, "name": "Steering Lock", "value": 9, "decimals": 0, "real": 9},
    {"field": 26, "name": "Fuel", "value": 2200, "decimals": 2, "real": 22.00},
    {"field": 27, "name": "Unknown 2", "value": 0, "decimals": 0, "real": 0},
    {"field": 28, "name": "LF Compound", "value": 1, "decimals": 0, "real": 1},
    {"field": 29, "name": "RF Compound", "value": 1, "decimals": 0, "real": 1},
    {"field": 30, "name": "LR Compound", "value": 0, "decimals": 0, "real": 0},
    {"field": 31, "name": "RR Compound", "value": 0, "decimals": 0, "real": 0},
    {"field": 32, "name": "Stagger", "value": 1000, "decimals": 3, "real": 1.000}
  ],
  "name_field": "ATLANTA.",
  "name_field_hex": "41 54 4C 41 4E 54 41 2E",
  "comment": "Fast \"low\"\nCafé"
}
)";
  EXPECT_EQ(run.out, expected);
}

TEST(Dump, JsonEscapesControlBytes) {
  // Name field bytes 'A', 0x01, 'B', then zero padding. The stored comment,
  // which the window never writes itself, holds a tab, a lone line feed (no
  // line end: the window does not show it and a save drops it) and a
  // carriage return followed by a line feed (one line end, as the window
  // shows it).
  std::string bytes = testing::SetupBytes(DumpTexts(), "", std::string("A\x01" "B", 3));
  const std::string stored = "x\ty\nz\r\nw";
  bytes.replace(140, 4, std::string("\x08\x00\x00\x00", 4));
  bytes += stored;
  TempFolder folder;
  const std::string path = folder.Write("b.stg", bytes);
  const auto run = RunInProcess({"dump", "--json", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\"name_field\": \"A\\u0001B\",\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"name_field_hex\": \"41 01 42 00 00 00 00 00\",\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"comment\": \"x\\tyz\\nw\"\n"), std::string::npos) << run.out;
}

TEST(Dump, JsonStaysValidForAPathThatIsNotUtf8) {
  // A Latin-1 file name: its byte becomes U+FFFD, so the output stays JSON.
#ifdef _WIN32
  GTEST_SKIP() << "Windows names files in UTF-16: no file name there is invalid UTF-8";
#endif
  TempFolder folder;
  const std::string path = folder.Write("caf\xE9 \"1\".stg", testing::SetupBytes(DumpTexts()));
  const auto run = RunInProcess({"dump", path, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("{\n  \"file\": \"" + folder.Path("") + "caf\xEF\xBF\xBD \\\"1\\\".stg\",\n", 0), 0u) << run.out;
}

TEST(Dump, TextShowsNamesValuesRealValuesNameFieldAndComment) {
  TempFolder folder;
  auto texts = DumpTexts();
  texts[32] = "-1500";
  const std::string path = folder.Write("c.stg", testing::SetupBytes(texts, "line 1\r\nline 2", "AB.STG"));
  const auto run = RunInProcess({"dump", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const char* lines[] = {
      "  LF Tire                 41\n",
      "  RF Camber             -270  real -2.70\n",
      "  5th Gear               320\n",
      "  Stagger              -1500  real -1.500\n",
      "Name field: AB.STG  (41 42 2E 53 54 47 00 00)\n",
      "Comment:\nline 1\nline 2\n",
  };
  for (const char* line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin\n" << run.out;
  EXPECT_EQ(run.out.rfind("File: " + path + "\n", 0), 0u);
}

TEST(Dump, AnEmptyCommentSaysSo) {
  TempFolder folder;
  const std::string path = folder.Write("d.stg", testing::SetupBytes(DumpTexts()));
  const auto run = RunInProcess({"dump", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\nComment: none\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace gridvane::cli
