#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

TEST(Diff, ListsDifferingParametersWithBothValuesAndTheDifference) {
  TempFolder folder;
  auto textsB = testing::DefaultTexts();
  textsB[5] = "-250";    // RF Camber, hundredths
  textsB[12] = "1800";   // Rear Weight
  textsB[32] = "-500";   // Stagger, thousandths
  textsB[29] = "65535";  // RF Compound, 2-byte
  const std::string a = folder.Write("a.stg", testing::SetupBytes(testing::DefaultTexts(), "same"));
  const std::string b = folder.Write("b.stg", testing::SetupBytes(textsB, "same", "OTHER"));
  const auto run = RunInProcess({"diff", a, b});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "  Parameter                A           B       B - A\n"
            "  RF Camber             -270        -250         +20  real -2.70 -> -2.50, +0.20\n"
            "  Rear Weight           1750        1800         +50\n"
            "  RF Compound              1       65535      +65534\n"
            "  Stagger               1000        -500       -1500  real 1.000 -> -0.500, -1.500\n"
            "Comments are the same\n");
}

TEST(Diff, EveryDifferenceIsBMinusA) {
  TempFolder folder;
  auto textsMore = testing::DefaultTexts();
  textsMore[0] = "55";    // LF Tire
  textsMore[4] = "100";   // LF Camber, hundredths
  const std::string base = folder.Write("base.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string more = folder.Write("more.stg", testing::SetupBytes(textsMore));
  const struct {
    std::string a;
    std::string b;
    std::string out;
  } cases[] = {
      {base, more,
       "  Parameter                A           B       B - A\n"
       "  LF Tire                 50          55          +5\n"
       "  LF Camber               80         100         +20  real 0.80 -> 1.00, +0.20\n"
       "Comments are the same\n"},
      {more, base,
       "  Parameter                A           B       B - A\n"
       "  LF Tire                 55          50          -5\n"
       "  LF Camber              100          80         -20  real 1.00 -> 0.80, -0.20\n"
       "Comments are the same\n"},
  };
  for (const auto& c : cases) {
    const auto run = RunInProcess({"diff", c.a, c.b});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(Diff, ExitStatusSaysWhetherTheSetupsAgree) {
  TempFolder folder;
  const auto texts = testing::DefaultTexts();
  const std::string base = folder.Write("base.stg", testing::SetupBytes(texts, "A\r\nB", "BASE"));
  // Another name field only: the name comes from the file's name, not the setup.
  const std::string renamed = folder.Write("renamed.stg", testing::SetupBytes(texts, "A\r\nB", "RENAMED"));
  const std::string otherComment = folder.Write("comment.stg", testing::SetupBytes(texts, "A\r\nC", "BASE"));

  const auto same = RunInProcess({"diff", base, renamed});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "No parameter differs\nComments are the same\n");

  const auto comment = RunInProcess({"diff", base, otherComment});
  EXPECT_EQ(comment.status, 1);
  EXPECT_EQ(comment.out, "No parameter differs\nComments differ\n");
}

TEST(Diff, ReportsEveryUnreadableFile) {
  TempFolder folder;
  const std::string good = folder.Write("good.stg", testing::SetupBytes(testing::DefaultTexts()));
  const std::string missing = folder.Path("missing.stg");
  const auto oneMissing = RunInProcess({"diff", good, missing});
  EXPECT_EQ(oneMissing.status, 2);
  EXPECT_EQ(oneMissing.out, "");
  EXPECT_EQ(oneMissing.err, "gridvane-cli: " + missing + ": Error in opening file!\n");

  const auto bothMissing = RunInProcess({"diff", missing, folder.Path("gone.stg")});
  EXPECT_EQ(bothMissing.status, 2);
  EXPECT_EQ(bothMissing.err, "gridvane-cli: " + missing + ": Error in opening file!\ngridvane-cli: " +
                                 folder.Path("gone.stg") + ": Error in opening file!\n");
}

}  // namespace
}  // namespace gridvane::cli
