#include <gtest/gtest.h>

#include <algorithm>

#include "cli_fixture.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

// Three qualifying setups: B changes RF Camber (hundredths) and the
// comment, C changes Rear Weight and Stagger (thousandths); LF Tire is
// changed from a new window alike in all three, so it never differs.
struct ThreeSetups {
  TempFolder folder;
  std::string a, b, c;
  ThreeSetups() {
    auto texts = testing::DefaultTexts();
    texts[0] = "55";
    a = folder.Write("atlanta/qual.stg", testing::SetupBytes(texts, "low line"));
    texts[5] = "-250";
    b = folder.Write("b.stg", testing::SetupBytes(texts, "low line\r\nsecond"));
    texts[5] = "-270";
    texts[12] = "1700";
    texts[32] = "-500";
    c = folder.Write("c.stg", testing::SetupBytes(texts, "low line"));
  }
};

TEST(Compare, ShowsTheParametersThatDifferWithEachDifferenceFromA) {
  const ThreeSetups s;
  const auto run = RunInProcess({"compare", s.a, s.b, s.c});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "A: " + s.a + "\nB: " + s.b + "\nC: " + s.c +
                         "\n"
                         "  Parameter               A             B  B - A              C  C - A\n"
                         "  RF Camber    -270 (-2.70)  -250 (-2.50)    +20   -270 (-2.70)      0\n"
                         "  Rear Weight          1750          1750      0           1700    -50\n"
                         "  Stagger      1000 (1.000)  1000 (1.000)      0  -500 (-0.500)  -1500\n"
                         "Comments differ from A: B\n");
}

// The order of the files decides the sign: each difference is the
// column's value minus the first file's.
TEST(Compare, TheFirstFileIsTheReference) {
  const ThreeSetups s;
  const auto run = RunInProcess({"compare", s.c, s.a});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "A: " + s.c + "\nB: " + s.a +
                         "\n"
                         "  Parameter                A             B  B - A\n"
                         "  Rear Weight           1700          1750    +50\n"
                         "  Stagger      -500 (-0.500)  1000 (1.000)  +1500\n"
                         "Comments are the same\n");
}

TEST(Compare, AllShowsEveryParameterAndSameSetupsShowNoDifference) {
  const ThreeSetups s;
  const auto same = RunInProcess({"compare", s.a, s.a});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "A: " + s.a + "\nB: " + s.a + "\nNo parameter differs\nComments are the same\n");

  const auto all = RunInProcess({"compare", s.a, s.a, "--all"});
  EXPECT_EQ(all.status, 0);
  const std::string out = all.out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2 + 1 + kFieldCount + 1) << out;
  EXPECT_NE(out.find("\n  LF Tire                  55            55      0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n  Stagger        1000 (1.000)  1000 (1.000)      0\n"), std::string::npos) << out;
}

TEST(Compare, JsonHoldsValuesRealValuesDifferencesAndTheComments) {
  const ThreeSetups s;
  const auto run = RunInProcess({"compare", s.a, s.b, s.c, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\n  \"files\": [\"" + s.a + "\", \"" + s.b + "\", \"" + s.c +
                "\"],\n  \"rows\": [\n"
                "    {\"field\": 5, \"parameter\": \"RF Camber\", \"values\": [-270, -250, -270], \"real\": [-2.70, "
                "-2.50, -2.70], \"differences\": [0, 20, 0], \"real_differences\": [0.00, 0.20, 0.00], \"differs\": "
                "true},\n"
                "    {\"field\": 12, \"parameter\": \"Rear Weight\", \"values\": [1750, 1750, 1700], \"real\": null, "
                "\"differences\": [0, 0, -50], \"real_differences\": null, \"differs\": true},\n"
                "    {\"field\": 32, \"parameter\": \"Stagger\", \"values\": [1000, 1000, -500], \"real\": [1.000, "
                "1.000, -0.500], \"differences\": [0, 0, -1500], \"real_differences\": [0.000, 0.000, -1.500], "
                "\"differs\": true}\n"
                "  ],\n"
                "  \"comment\": {\"values\": [\"low line\", \"low line\\r\\nsecond\", \"low line\"], "
                "\"differences\": [false, true, false], \"differs\": true}\n}\n");

  const auto same = RunInProcess({"compare", s.a, s.a, "--json"});
  EXPECT_NE(same.out.find("\"rows\": [],\n"), std::string::npos) << same.out;
  const auto all = RunInProcess({"compare", s.a, s.a, "--json", "--all"});
  EXPECT_NE(all.out.find("{\"field\": 0, \"parameter\": \"LF Tire\", \"values\": [55, 55], \"real\": null, "
                         "\"differences\": [0, 0], \"real_differences\": null, \"differs\": false},\n"),
            std::string::npos)
      << all.out;
  EXPECT_NE(all.out.find("{\"field\": 32,"), std::string::npos) << all.out;
}

TEST(Compare, ReportsEveryUnreadableFileAndWritesNoGrid) {
  const ThreeSetups s;
  const std::string missing = s.folder.Path("missing.stg");
  const std::string notSetup = s.folder.Write("short.stg", "too short");
  const auto run = RunInProcess({"compare", s.a, missing, s.b, notSetup});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "gridvane-cli: " + missing + ": Error in opening file!\ngridvane-cli: " + notSetup +
                         ": Error in opening file!\n");
}

TEST(Compare, TakesTwoToEightFiles) {
  const ThreeSetups s;
  for (std::size_t count = 0; count <= 9; ++count) {
    SCOPED_TRACE(count);
    std::vector<std::string> args = {"compare"};
    for (std::size_t k = 0; k < count; ++k) args.push_back(s.a);
    const auto run = RunInProcess(args);
    if (count >= 2 && count <= 8) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "gridvane-cli: compare takes 2 to 8 FILEs\nTry 'gridvane-cli --help' for more information.\n");
    }
  }
}

}  // namespace
}  // namespace gridvane::cli
