// Two setups compared as numbers: both values, the difference (other minus
// this) in stored and real units, whether it differs, and the texts shown.

#include "validation/setup_comparison.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace gridvane {
namespace {

struct ParameterCase {
  const char* name;
  int field;
  std::int64_t thisValue;
  std::int64_t otherValue;
  std::int64_t difference;
  double realDifference;
  bool differs;
  std::string differenceText;
  std::string realDifferenceText;
  friend void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name; }
};

class ParameterComparisonTable : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterComparisonTable, GivesTheOtherValueMinusThisOne) {
  const ParameterCase& c = GetParam();
  const ParameterComparison comparison = CompareParameter(c.field, c.thisValue, c.otherValue);
  EXPECT_EQ(comparison.field, c.field);
  EXPECT_EQ(comparison.thisValue, c.thisValue);
  EXPECT_EQ(comparison.otherValue, c.otherValue);
  EXPECT_EQ(comparison.difference, c.difference);
  EXPECT_DOUBLE_EQ(comparison.realDifference, c.realDifference);
  EXPECT_EQ(comparison.differs, c.differs);
  EXPECT_EQ(DifferenceText(comparison), c.differenceText);
  EXPECT_EQ(RealDifferenceText(comparison), c.realDifferenceText);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, ParameterComparisonTable,
    ::testing::Values(
        // RF Camber, in hundredths: the other setup has 0.20 more.
        ParameterCase{"HundredthsMore", 5, -270, -250, 20, 0.20, true, "+20", "+0.20"},
        ParameterCase{"HundredthsLess", 5, -250, -270, -20, -0.20, true, "-20", "-0.20"},
        // Stagger, in thousandths, across zero.
        ParameterCase{"ThousandthsAcrossZero", 32, 1000, -500, -1500, -1.5, true, "-1500", "-1.500"},
        ParameterCase{"ThousandthsSmall", 32, 0, 5, 5, 0.005, true, "+5", "+0.005"},
        // Rear Weight, unscaled: the real difference is the difference itself.
        ParameterCase{"UnscaledMore", 12, 1750, 1800, 50, 50, true, "+50", ""},
        ParameterCase{"UnscaledLess", 0, 50, 45, -5, -5, true, "-5", ""},
        ParameterCase{"UnscaledNegative", 0, -10, -40, -30, -30, true, "-30", ""},
        ParameterCase{"EqualScaled", 5, -270, -270, 0, 0, false, "0", "0.00"},
        ParameterCase{"EqualUnscaled", 12, 1750, 1750, 0, 0, false, "0", ""},
        // A two-byte compound at its storage limit.
        ParameterCase{"WideUnscaled", 29, 1, 65535, 65534, 65534, true, "+65534", ""}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

TEST(SetupComparison, ComparesEveryFieldAndTheComment) {
  FieldValues these{};
  FieldValues others{};
  these[5] = -270;
  others[5] = -250;
  others[12] = 100;
  const SetupComparison comparison = CompareSetups(these, "line\r\nmore", others, "line\r\nmore");
  for (int field = 0; field < kFieldCount; ++field) {
    const ParameterComparison& parameter = comparison.parameters[static_cast<std::size_t>(field)];
    EXPECT_EQ(parameter.field, field);
    EXPECT_EQ(parameter.differs, field == 5 || field == 12) << "field " << field;
  }
  EXPECT_EQ(comparison.parameters[5].difference, 20);
  EXPECT_EQ(comparison.parameters[12].difference, 100);
  EXPECT_FALSE(comparison.commentsDiffer);
  EXPECT_TRUE(comparison.Differs());
}

TEST(SetupComparison, DiffersByTheCommentAlone) {
  const FieldValues values = BoxValues({});
  struct {
    const char* thisComment;
    const char* otherComment;
    bool differ;
  } const cases[] = {
      // clang-format off
      {"", "", false},
      {"same", "same", false},
      {"A\r\nB", "A\r\nC", true},
      {"a", "A", true},   // case counts
      {"a", "a ", true},  // so does a trailing blank
      // clang-format on
  };
  for (const auto& c : cases) {
    const SetupComparison comparison = CompareSetups(values, c.thisComment, values, c.otherComment);
    EXPECT_EQ(comparison.commentsDiffer, c.differ) << c.thisComment << " / " << c.otherComment;
    EXPECT_EQ(comparison.Differs(), c.differ) << c.thisComment << " / " << c.otherComment;
  }
}

TEST(SetupComparison, BoxTextsDifferWheneverTheirTextsDo) {
  const struct {
    const char* thisText;
    const char* otherText;
    std::int64_t difference;
    bool differs;
  } cases[] = {
      // clang-format off
      {"-270", "-250", 20, true},
      {"-270", "-270", 0, false},
      {"-", "0", 0, true},  // the same number, yet the box is marked
      {"", "0", 0, true},
      {"", "", 0, false},
      // clang-format on
  };
  for (const auto& c : cases) {
    std::array<std::string, kFieldCount> these{};
    std::array<std::string, kFieldCount> others{};
    these[5] = c.thisText;
    others[5] = c.otherText;
    const SetupComparison comparison = CompareBoxTexts(these, "note", others, "Note");
    const ParameterComparison& camber = comparison.parameters[5];
    EXPECT_EQ(camber.thisValue, BoxValue(c.thisText)) << c.thisText << " / " << c.otherText;
    EXPECT_EQ(camber.otherValue, BoxValue(c.otherText)) << c.thisText << " / " << c.otherText;
    EXPECT_EQ(camber.difference, c.difference) << c.thisText << " / " << c.otherText;
    EXPECT_EQ(camber.differs, c.differs) << c.thisText << " / " << c.otherText;
    // The one box's comparison, as a view renews it, is the same row.
    EXPECT_EQ(CompareBoxText(5, c.thisText, c.otherText), camber) << c.thisText << " / " << c.otherText;
    EXPECT_FALSE(comparison.parameters[4].differs);
    EXPECT_TRUE(comparison.commentsDiffer);
  }
}

TEST(SetupComparison, BoxTextsCountAsTheirNumberReading) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {
      {"-270", -270}, {"0", 0}, {"", 0}, {"-", 0}, {"12abc", 12}, {"1e3", 1000}, {"99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BoxValue(c.text), c.value) << c.text;
  EXPECT_EQ(StoredValues({-270.0, 65535.0})[1], 65535);
}

TEST(SetupComparison, RealValuesOfScaledFieldsOnly) {
  EXPECT_EQ(RealValueText(5, -270), "-2.70");
  EXPECT_EQ(RealValueText(32, 5), "0.005");
  EXPECT_EQ(RealValueText(12, 1750), "");
  EXPECT_THROW((void)RealValueText(33, 0), std::out_of_range);
  EXPECT_THROW((void)CompareParameter(-1, 0, 0), std::out_of_range);
}

}  // namespace
}  // namespace gridvane
