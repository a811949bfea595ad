#include "garage/side_by_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "garage/difference_bar.h"
#include "garage/side_by_side_csv.h"
#include "garage/side_by_side_json.h"
#include "garage_fixture.h"

namespace gridvane {
namespace {

// A setup with a new window's values, some of them changed by field.
SideBySideSetup Compared(const std::string& name, const std::vector<std::pair<int, std::int64_t>>& changes = {},
                       const std::string& comment = "") {
  SideBySideSetup setup{name, BoxValues(testing::DefaultTexts()), comment};
  for (const auto& [field, value] : changes) setup.values[static_cast<std::size_t>(field)] = value;
  return setup;
}

constexpr int kLfTire = 0;
constexpr int kRfCamber = 5;  // hundredths, -270 in a new window
constexpr int kRearWeight = 12;
constexpr int kStagger = 32;  // thousandths, 1000 in a new window
constexpr int kLrCamber = 6;  // range 0 to 0
constexpr int kUnknown1 = 22;  // range 0 to 0

TEST(SideBySide, EachColumnIsComparedWithTheFirstAsColumnMinusReference) {
  const SideBySide grid(
      {Compared("a.stg", {{kRfCamber, -250}}), Compared("b.stg"), Compared("c.stg", {{kRfCamber, -200}})});
  const SideBySideRow& camber = grid.Parameters()[kRfCamber];
  ASSERT_EQ(camber.columns.size(), 3u);
  const struct {
    std::int64_t value;
    std::int64_t difference;
    double realDifference;
    std::string real;
  } expected[] = {{-250, 0, 0.0, "-2.50"}, {-270, -20, -0.2, "-2.70"}, {-200, 50, 0.5, "-2.00"}};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(camber.columns[k].otherValue, expected[k].value);
    EXPECT_EQ(camber.columns[k].thisValue, -250);
    EXPECT_EQ(camber.columns[k].difference, expected[k].difference);
    EXPECT_DOUBLE_EQ(camber.columns[k].realDifference, expected[k].realDifference);
    EXPECT_EQ(RealValueText(camber.field, camber.columns[k].otherValue), expected[k].real);
  }
  EXPECT_EQ(grid.Names(), (std::vector<std::string>{"a.stg", "b.stg", "c.stg"}));
}

// A row differs when any two setups disagree, also when the reference
// agrees with some of them; only the rows where all agree are hidden.
TEST(SideBySide, DifferencesOnlyHidesTheRowsWhereEverySetupAgrees) {
  const SideBySide grid({Compared("a", {{kStagger, 500}}), Compared("b", {{kStagger, 500}, {kLfTire, 55}}),
                         Compared("c", {{kStagger, 500}, {kRearWeight, 1800}})});
  EXPECT_TRUE(grid.Parameters()[kLfTire].differs);      // only the second column differs
  EXPECT_TRUE(grid.Parameters()[kRearWeight].differs);  // only the last
  EXPECT_FALSE(grid.Parameters()[kStagger].differs);    // changed from a new window, the same in all
  EXPECT_EQ(grid.ShownRows(true), (std::vector<int>{kLfTire, kRearWeight}));

  std::vector<int> every;
  for (int row = 0; row <= kCommentRow; ++row) every.push_back(row);
  EXPECT_EQ(grid.ShownRows(false), every);
}

TEST(SideBySide, TheCommentRowDiffersWhenAnyCommentDoes) {
  const struct {
    std::vector<std::string> comments;
    std::vector<bool> differsFromReference;
  } cases[] = {
      {{"fast", "fast", "fast"}, {false, false, false}},
      {{"fast", "fast", "Fast"}, {false, false, true}},
      {{"fast", "fast\r\nsecond", "fast"}, {false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comments[1] + "|" + c.comments[2]);
    const SideBySide grid(
        {Compared("a", {}, c.comments[0]), Compared("b", {}, c.comments[1]), Compared("c", {}, c.comments[2])});
    const bool differs = c.differsFromReference[1] || c.differsFromReference[2];
    EXPECT_EQ(grid.Comment().texts, c.comments);
    EXPECT_EQ(grid.Comment().differsFromReference, c.differsFromReference);
    EXPECT_EQ(grid.Comment().differs, differs);
    EXPECT_EQ(grid.ShownRows(true), differs ? std::vector<int>{kCommentRow} : std::vector<int>{});
  }
}

TEST(SideBySide, TakesTwoToEightSetups) {
  for (std::size_t count = 0; count <= 9; ++count) {
    SCOPED_TRACE(count);
    const std::vector<SideBySideSetup> setups(count, Compared("same"));
    if (count >= 2 && count <= 8) {
      EXPECT_EQ(SideBySide(setups).ColumnCount(), count);
      EXPECT_EQ(SideBySide(setups).Parameters()[kLfTire].columns.size(), count);
    } else {
      EXPECT_THROW(SideBySide{setups}, std::invalid_argument);
    }
  }
}

// The bar is the difference's share of the parameter's range, whichever
// its sign, and never longer than the cell.
TEST(DifferenceBar, IsTheDifferenceAgainstTheRangeAtMostWhole) {
  const struct {
    int field;
    std::int64_t difference;
    double bar;
  } cases[] = {
      {kLfTire, 0, 0.0},    // equal
      {kLfTire, 30, 1.0},   // 30 to 60: the whole range
      {kLfTire, -30, 1.0},  // lower by as much
      {kLfTire, 15, 0.5},
      {kLfTire, -10, 1.0 / 3.0},
      {kLfTire, 31, 1.0},             // past the range: clamped
      {kLfTire, -4294967295, 1.0},    // as far as the storage goes
      {kRfCamber, 20, 20.0 / 600.0},  // -300 to 300, in hundredths
      {kRearWeight, 5, 5.0 / 300.0},  // one step of 1600 to 1900
      {kStagger, 3000, 1.0},          // -1500 to 1500
      {kStagger, -100, 100.0 / 3000.0},
      {kLrCamber, 10, 0.0},  // a single value: no scale, no division
      {kUnknown1, -7, 0.0},
      {kUnknown1, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " by " + std::to_string(c.difference));
    EXPECT_DOUBLE_EQ(DifferenceBar(c.field, c.difference), c.bar);
  }
  EXPECT_THROW(DifferenceBar(-1, 5), std::out_of_range);
  EXPECT_THROW(DifferenceBar(kFieldCount, 5), std::out_of_range);
}

// The script's state holds the "Differences only" switch and every row with
// its bars, whatever the switch; the command line's rows have no bars.
TEST(SideBySideJson, HoldsTheSwitchAndEveryRowWithItsBars) {
  const SideBySide grid(
      {Compared("a.stg"), Compared("b.stg", {{kLfTire, 40}}), Compared("c.stg", {{kLfTire, 60}, {kStagger, 900}})});
  const std::string tire =
      "{\"field\": 0, \"parameter\": \"LF Tire\", \"values\": [50, 40, 60], \"real\": null, "
      "\"differences\": [0, -10, 10], \"real_differences\": null, \"differs\": true";
  EXPECT_EQ(SideBySideRowJson(grid.Parameters()[kLfTire]), tire + "}");
  for (const bool only : {false, true}) {
    SCOPED_TRACE(only);
    const std::string json = SideBySideJson(grid, only);
    EXPECT_EQ(json.rfind(std::string("{\"files\": [\"a.stg\", \"b.stg\", \"c.stg\"], \"differences_only\": ") +
                             (only ? "true" : "false") + ", \"rows\": [" + tire + ", \"bars\": [null, 0.333, 0.333]}, ",
                         0),
              0u)
        << json;
    // 100 of the stagger's 3000, to the thousandth; none where all agree.
    EXPECT_NE(json.find("\"differs\": true, \"bars\": [null, null, 0.033]}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"parameter\": \"RF Tire\", \"values\": [50, 50, 50], \"real\": null, \"differences\": "
                        "[0, 0, 0], \"real_differences\": null, \"differs\": false, \"bars\": [null, null, null]}"),
              std::string::npos)
        << json;
    std::size_t rows = 0;
    for (std::size_t at = json.find("\"field\": "); at != std::string::npos; at = json.find("\"field\": ", at + 1))
      ++rows;
    EXPECT_EQ(rows, static_cast<std::size_t>(kFieldCount));
  }
}

TEST(SideBySideCsv, HoldsValuesRealValuesAndDifferencesWithNamesAndCommentsQuoted) {
  const SideBySide grid({Compared("race, short.stg", {{kRfCamber, -250}}, "say \"hi\""),
                         Compared("qual.stg", {{kLfTire, 55}}, "line one\r\nline two")});
  EXPECT_EQ(SideBySideCsv(grid, true),
            "Parameter,\"race, short.stg\",\"race, short.stg real\",qual.stg,qual.stg real,"
            "\"qual.stg - race, short.stg\"\n"
            "LF Tire,50,,55,,+5\n"
            "RF Camber,-250,-2.50,-270,-2.70,-20\n"
            "Comment,\"say \"\"hi\"\"\",,\"line one\r\nline two\",,differs\n");

  const std::string all = SideBySideCsv(grid, false);
  EXPECT_NE(all.find("\nStagger,1000,1.000,1000,1.000,0\n"), std::string::npos) << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + kFieldCount + 1 + 1);  // the comment's own line end too
}

TEST(SideBySideCsv, ACommaInACommentKeepsTheCommentOneField) {
  const SideBySide grid({Compared("a.stg", {}, "loose, on exit"), Compared("b.stg", {}, "tight")});
  const std::string csv = SideBySideCsv(grid, true);
  EXPECT_EQ(csv,
            "Parameter,a.stg,a.stg real,b.stg,b.stg real,b.stg - a.stg\n"
            "Comment,\"loose, on exit\",,tight,,differs\n");
}

}  // namespace
}  // namespace gridvane
