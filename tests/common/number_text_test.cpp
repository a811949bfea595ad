#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace gridvane {
namespace {

const double kInf = std::numeric_limits<double>::infinity();

struct ReadingCase {
  std::string text;
  double value;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 40) << '"'; }

class NumberReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(NumberReadingTest, ReadsTheLongestLeadingNumber) {
  EXPECT_EQ(NumberReading(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberReadingTest,
    ::testing::Values(
        ReadingCase{"", 0}, ReadingCase{"-", 0}, ReadingCase{"+", 0}, ReadingCase{"abc", 0},
        ReadingCase{"   ", 0}, ReadingCase{".", 0}, ReadingCase{"-.", 0},
        ReadingCase{"50", 50}, ReadingCase{"-270", -270}, ReadingCase{"+7", 7},
        ReadingCase{"0050", 50}, ReadingCase{"-0050", -50},
        ReadingCase{" 12abc", 12}, ReadingCase{"\t 12 34", 12}, ReadingCase{"12-3", 12},
        ReadingCase{"--5", 0}, ReadingCase{"1e3", 1000}, ReadingCase{"1E3", 1000},
        ReadingCase{"1e", 1}, ReadingCase{"1e+", 1}, ReadingCase{"1e-2", 0.01},
        ReadingCase{"2.5e1x", 25}, ReadingCase{".5", 0.5}, ReadingCase{"-.5", -0.5},
        ReadingCase{"5.", 5}, ReadingCase{"5.e1", 50}, ReadingCase{"2147483648", 2147483648.0},
        ReadingCase{"-2147483649", -2147483649.0},
        // Beyond a double: an infinity of the number's sign, or 0 when too small.
        ReadingCase{std::string(400, '9'), kInf}, ReadingCase{"-" + std::string(400, '9'), -kInf},
        ReadingCase{"1e400", kInf}, ReadingCase{"-1e400", -kInf}, ReadingCase{"1e-400", 0},
        ReadingCase{"0." + std::string(400, '0') + "1", 0},
        ReadingCase{"1" + std::string(400, '0') + "e-10", kInf},
        ReadingCase{"1" + std::string(400, '0') + "e-395", 1e5},
        ReadingCase{"1e99999999999999999999999", kInf}, ReadingCase{"1e-99999999999999999999999", 0},
        ReadingCase{std::string(400, '0') + "7", 7}));

// Plain integers are read without the general parser up to 15 digits; the
// rows around that edge pin both sides of it.
INSTANTIATE_TEST_SUITE_P(
    DigitCounts, NumberReadingTest,
    ::testing::Values(ReadingCase{"999999999999999", 999999999999999.0},
                      ReadingCase{"-999999999999999", -999999999999999.0},
                      ReadingCase{"123456789012345x", 123456789012345.0},
                      ReadingCase{"9999999999999999", 1e16},
                      ReadingCase{"9007199254740993", 9007199254740992.0},
                      ReadingCase{"1234567890123456789", 1234567890123456789.0},
                      ReadingCase{"000000000000000000000000001", 1},
                      ReadingCase{"123456789012345.5", 123456789012345.5},
                      ReadingCase{"12345678901234e2", 1234567890123400.0}));

// Every number text a user can make from a sign, digits and what follows
// them reads as the C library reads it (its reading of a number that starts
// the text is the same longest-leading-number rule).
TEST(NumberReading, AgreesWithTheCLibraryOnSignedDigitStrings) {
  std::vector<std::string> numbers;
  for (int k = 1; k <= 20; ++k) {
    numbers.push_back(std::string(static_cast<std::size_t>(k), '9'));
    numbers.push_back("1" + std::string(static_cast<std::size_t>(k - 1), '0'));
    numbers.push_back(std::string(static_cast<std::size_t>(k), '0'));
    std::string mixed;
    for (int d = 0; d < k; ++d) mixed += static_cast<char>('0' + (d * 7 + k) % 10);
    numbers.push_back(mixed);
  }
  for (const std::string sign : {"", "-", "+"}) {
    for (const std::string& number : numbers) {
      for (const std::string follower : {"", "x", " 5", "-", "5-", ".", ".25", "e2", "E-1", "e", "0"}) {
        const std::string text = sign + number + follower;
        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        const double read = NumberReading(text);
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
        const std::optional<double> whole =
            *end == '\0' ? std::optional<double>(expected) : std::nullopt;
        EXPECT_EQ(StrictNumberReading(text), whole) << text;
      }
    }
  }
}

TEST(NumberReading, MinusZeroReadsNegativeZero) {
  const double v = NumberReading("-0");
  EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(std::signbit(v));
}

TEST(NumberReading, ThreeHundredNineDigitsAreBeyondADouble) {
  // 1 followed by 308 zeros still fits; one more digit does not.
  EXPECT_EQ(NumberReading("1" + std::string(308, '0')), 1e308);
  EXPECT_EQ(NumberReading("1" + std::string(309, '0')), kInf);
}

struct StrictCase {
  std::string text;
  std::optional<double> value;
};

void PrintTo(const StrictCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 40) << '"'; }

class StrictNumberReadingTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumberReadingTest, ReadsOnlyAWholeNumber) {
  EXPECT_EQ(StrictNumberReading(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrictNumberReadingTest,
    ::testing::Values(StrictCase{"", std::nullopt}, StrictCase{"-", std::nullopt},
                      StrictCase{"   ", std::nullopt}, StrictCase{"12abc", std::nullopt},
                      StrictCase{" 12abc", std::nullopt}, StrictCase{"1e", std::nullopt},
                      StrictCase{"1 2", std::nullopt}, StrictCase{"--1", std::nullopt},
                      StrictCase{"5", 5.0}, StrictCase{"-0", 0.0}, StrictCase{"0050", 50.0},
                      StrictCase{" 5 ", 5.0}, StrictCase{"1e3", 1000.0}, StrictCase{".5", 0.5},
                      StrictCase{"-270", -270.0},
                      StrictCase{std::string(400, '9'), std::numeric_limits<double>::infinity()}));

struct TextCase {
  double value;
  std::string text;
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesPlainDecimalDigits) { EXPECT_EQ(NumberText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Table, NumberTextTest,
                         ::testing::Values(TextCase{0.0, "0"}, TextCase{-0.0, "0"}, TextCase{5.0, "5"},
                                           TextCase{-270.0, "-270"}, TextCase{65535.0, "65535"},
                                           TextCase{2147483647.0, "2147483647"},
                                           TextCase{2147483648.0, "2147483648"},
                                           TextCase{-2147483648.0, "-2147483648"},
                                           TextCase{1e20, "100000000000000000000"},
                                           TextCase{-1e20, "-100000000000000000000"},
                                           TextCase{0.5, "0.5"}, TextCase{-2.5, "-2.5"}));

// Whole numbers below 2^53 are formatted as integers; on both sides of that
// edge and across magnitudes they print as the C library prints them.
TEST(NumberText, WholeNumbersPrintAsTheCLibraryPrintsThem) {
  std::vector<double> values = {9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e300};
  for (double v = 1; v < 1e19; v *= 7) values.push_back(std::floor(v));
  for (double v : values) {
    for (double signed_value : {v, -v}) {
      char expected[400];
      std::snprintf(expected, sizeof expected, "%.0f", signed_value);
      EXPECT_EQ(NumberText(signed_value), expected) << expected;
    }
  }
}

TEST(NumberText, ReadsBackToTheSameValue) {
  for (double v : {0.0, 1.0, -1.0, 1750.0, -2147483648.0, 4294967295.0, 1e15, 9007199254740993.0, 1e300}) {
    EXPECT_EQ(NumberReading(NumberText(v)), v) << NumberText(v);
  }
}

}  // namespace
}  // namespace gridvane
