#include "validation/field_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <stdexcept>
#include <string>

namespace gridvane {
namespace {

// One call of the rule: the field, the edit box's text, the field box's text
// before the call and the track box's text; then the field box's text and
// back colour after it.
struct Case {
  int field;
  std::string input;
  std::string fieldText;
  std::string track;
  std::string text;
  Colour colour;
};

// The usual state: the field box holds what the edit box holds, and the
// track box shows the track the window opens with.
Case Same(int field, std::string input, std::string text, Colour colour, std::string track = "Atlanta") {
  std::string fieldText = input;
  return Case{field, std::move(input), std::move(fieldText), std::move(track), std::move(text), colour};
}
// The same text in and out.
Case Stays(int field, const std::string& input, Colour colour, std::string track = "Atlanta") {
  return Same(field, input, input, colour, std::move(track));
}

std::string ColourName(Colour c) {
  switch (c) {
    case kWhite: return "white";
    case kRed: return "red";
    case kLightGrey: return "light grey";
    case kDarkGrey: return "dark grey";
    default: return "other";
  }
}

void PrintTo(const Case& c, std::ostream* os) {
  auto shorten = [](const std::string& s) { return s.size() > 24 ? s.substr(0, 12) + "...(" + std::to_string(s.size()) + ")" : s; };
  *os << "field " << c.field << " edit \"" << shorten(c.input) << "\" box \"" << shorten(c.fieldText)
      << "\" track \"" << c.track << "\" -> \"" << c.text << "\" " << ColourName(c.colour);
}

class FieldRuleTest : public ::testing::TestWithParam<Case> {
 protected:
  static constexpr const Catalogue& catalogue_ = kCatalogue;
};

TEST_P(FieldRuleTest, TextAndColour) {
  const Case& c = GetParam();
  const FieldVerdict verdict = JudgeField(catalogue_, c.field, c.input, c.fieldText, c.track);
  const std::string after = verdict.corrected ? std::string(verdict.correction) : c.fieldText;
  EXPECT_EQ(after, c.text);
  EXPECT_EQ(ColourName(verdict.colour), ColourName(c.colour));
  EXPECT_EQ(verdict.colour, c.colour);
}

const std::string kNines(400, '9');   // beyond a double
const std::string kDigits(400, '1');  // beyond a double, ends in neither "0" nor "5"

// Fields whose colour is the range colour alone: tires, shocks, steering lock, fuel.
INSTANTIATE_TEST_SUITE_P(
    RangeOnly, FieldRuleTest,
    ::testing::Values(Stays(0, "30", kWhite), Stays(0, "60", kWhite), Stays(0, "29", kRed), Stays(0, "61", kRed),
                      Stays(3, "45", kWhite), Stays(3, "0", kRed), Stays(8, "0", kWhite), Stays(11, "100", kWhite),
                      Stays(9, "101", kRed), Stays(10, "-1", kRed), Stays(25, "5", kWhite), Stays(25, "30", kWhite),
                      Stays(25, "4", kRed), Stays(26, "0", kWhite), Stays(26, "2200", kWhite),
                      Stays(26, "2201", kRed), Stays(26, "7", kWhite),
                      // Leading zeros, "-0" and a lone "-" read as the number they start with.
                      Stays(0, "0050", kWhite), Stays(0, "-0", kRed), Stays(8, "-0", kWhite), Stays(8, "-", kWhite),
                      Stays(0, "-", kRed)));

// Past the storage limit of a 4-byte field the value wraps to the opposite extreme.
INSTANTIATE_TEST_SUITE_P(
    FourByteWrap, FieldRuleTest,
    ::testing::Values(Same(0, "2147483648", "-2147483648", kRed), Same(0, "-2147483649", "2147483647", kRed),
                      Stays(0, "2147483647", kRed), Stays(0, "-2147483648", kRed),
                      Same(26, "99999999999", "-2147483648", kRed), Same(26, "-99999999999", "2147483647", kRed),
                      Stays(26, "65536", kRed), Stays(26, "-1", kRed),
                      // A digit string beyond a double wraps like any value beyond the limit.
                      Same(0, kNines, "-2147483648", kRed), Same(0, "-" + kNines, "2147483647", kRed),
                      Same(8, "000" + kNines, "-2147483648", kRed),
                      // The leading zeros alone do not make a value large.
                      Stays(8, std::string(400, '0') + "50", kWhite)));

// Fields 4-5 and 15-18: the text must end in "0".
INSTANTIATE_TEST_SUITE_P(
    EndsInZero, FieldRuleTest,
    ::testing::Values(Stays(4, "-270", kWhite), Stays(4, "-27", kRed), Stays(5, "300", kWhite),
                      Stays(5, "-300", kWhite), Stays(5, "310", kRed), Stays(5, "-310", kRed), Stays(4, "0", kWhite),
                      Stays(4, "-0", kWhite), Stays(4, "5", kRed), Stays(4, "-", kRed), Stays(4, "0050", kWhite),
                      Stays(15, "250", kWhite), Stays(15, "1190", kWhite), Stays(16, "255", kRed),
                      Stays(17, "240", kRed), Stays(18, "1200", kRed), Stays(18, "1195", kRed),
                      Same(15, "2147483650", "-2147483648", kRed)));

// Fields 6-7: the range colour mapped to grey.
INSTANTIATE_TEST_SUITE_P(
    RearCamber, FieldRuleTest,
    ::testing::Values(Stays(6, "0", kLightGrey), Stays(6, "10", kDarkGrey), Stays(6, "-10", kDarkGrey),
                      Stays(7, "-0", kLightGrey), Stays(7, "000", kLightGrey), Stays(7, "-", kLightGrey),
                      Stays(7, "1", kDarkGrey), Same(6, kNines, "-2147483648", kDarkGrey),
                      Same(7, "-" + kNines, "2147483647", kDarkGrey)));

// Fields 12-14: the text must end in "0" or "5".
INSTANTIATE_TEST_SUITE_P(
    Weights, FieldRuleTest,
    ::testing::Values(Stays(14, "15", kWhite), Stays(14, "-5", kWhite), Stays(14, "13", kRed),
                      Stays(14, "305", kRed), Stays(14, "-300", kWhite), Stays(14, "-305", kRed),
                      Stays(14, "0", kWhite), Stays(14, "-0", kWhite), Stays(14, "-", kRed),
                      Stays(12, "1600", kWhite), Stays(12, "1900", kWhite), Stays(12, "1595", kRed),
                      Stays(12, "1905", kRed), Stays(13, "1751", kRed), Stays(13, "01750", kWhite),
                      Same(13, "2147483650", "-2147483648", kRed)));

// Fields 19-20: dark grey for a text not ending in "0"; red only for one that does.
INSTANTIATE_TEST_SUITE_P(
    IndycarGears, FieldRuleTest,
    ::testing::Values(Stays(19, "300", kLightGrey), Stays(19, "305", kDarkGrey), Stays(19, "200", kRed),
                      Stays(19, "205", kDarkGrey), Stays(20, "250", kLightGrey), Stays(20, "1190", kLightGrey),
                      Stays(20, "1200", kRed), Stays(20, "1195", kDarkGrey), Stays(20, "0", kRed),
                      Stays(20, "-0", kRed), Stays(20, "-", kDarkGrey), Stays(19, "0300", kLightGrey),
                      // The corrected text ends in 8 or 7, not in the 0 typed.
                      Same(19, "2147483650", "-2147483648", kDarkGrey),
                      Same(20, "-2147483650", "2147483647", kDarkGrey), Same(20, kNines, "-2147483648", kDarkGrey)));

// Field 21: red out of range; in range, light grey only for 5.
INSTANTIATE_TEST_SUITE_P(
    TurboBoost, FieldRuleTest,
    ::testing::Values(Stays(21, "5", kLightGrey), Stays(21, "4", kDarkGrey), Stays(21, "1", kDarkGrey),
                      Stays(21, "9", kDarkGrey), Stays(21, "10", kRed), Stays(21, "0", kRed), Stays(21, "-", kRed),
                      Stays(21, "-5", kRed), Stays(21, "05", kLightGrey), Stays(21, "005", kLightGrey),
                      Same(21, "2147483648", "-2147483648", kRed)));

// Fields 22 and 27: light grey only for a text that reads strictly as 0.
INSTANTIATE_TEST_SUITE_P(
    Unknowns, FieldRuleTest,
    ::testing::Values(Stays(22, "0", kLightGrey), Stays(22, "-0", kLightGrey), Stays(22, "1", kDarkGrey),
                      Stays(27, "0", kLightGrey), Stays(27, "000", kLightGrey), Stays(27, "-1", kDarkGrey),
                      Stays(27, "12345", kDarkGrey),
                      // A lone "-" is no number as a whole.
                      Stays(22, "-", kDarkGrey), Stays(27, "-", kDarkGrey),
                      Same(22, "2147483648", "-2147483648", kDarkGrey),
                      Same(27, "-" + kNines, "2147483647", kDarkGrey)));

// Field 23: white only for the track's front-spoiler reference.
INSTANTIATE_TEST_SUITE_P(
    FrontSpoiler, FieldRuleTest,
    ::testing::Values(Stays(23, "400", kWhite, "Bristol"), Stays(23, "350", kRed, "Bristol"),
                      Stays(23, "350", kWhite, "Atlanta"), Stays(23, "400", kRed, "Atlanta"),
                      Stays(23, "400", kWhite, "BRISTOL"), Stays(23, "0400", kWhite, "bristol"),
                      Stays(23, "0", kWhite, "Daytona"), Stays(23, "-0", kWhite, ""), Stays(23, "-", kWhite, ""),
                      Stays(23, "350", kRed, ""), Stays(23, "-", kRed, "Atlanta"),
                      // The range is not used: inside it, only the reference is white.
                      Stays(23, "360", kRed, "Atlanta"), Stays(23, "500", kRed, "Bristol"),
                      Same(23, "2147483648", "-2147483648", kRed, "Atlanta")));

// Field 24: the text must end in "00".
INSTANTIATE_TEST_SUITE_P(
    RearSpoiler, FieldRuleTest,
    ::testing::Values(Stays(24, "5000", kWhite), Stays(24, "5050", kRed), Stays(24, "0", kRed),
                      Stays(24, "4000", kWhite), Stays(24, "7000", kWhite), Stays(24, "3900", kRed),
                      Stays(24, "7100", kRed), Stays(24, "04000", kWhite), Stays(24, "-0", kRed),
                      Stays(24, "00", kRed), Stays(24, "-", kRed), Same(24, "2147483700", "-2147483648", kRed)));

// Fields 28-31: the 2-byte wrap, then red out of range, grey by the strict reading in range.
INSTANTIATE_TEST_SUITE_P(
    Compounds, FieldRuleTest,
    ::testing::Values(Stays(28, "1", kLightGrey), Stays(28, "0", kDarkGrey), Stays(28, "2", kDarkGrey),
                      Stays(28, "3", kRed), Stays(29, "1", kLightGrey), Stays(29, "001", kLightGrey),
                      Stays(29, "-0", kDarkGrey), Stays(30, "0", kLightGrey), Stays(30, "1", kDarkGrey),
                      Stays(31, "-0", kLightGrey), Stays(31, "000", kLightGrey), Stays(31, "2", kDarkGrey),
                      Stays(31, "3", kRed),
                      // A lone "-" reads 0, inside the range, and is no number as a whole.
                      Stays(28, "-", kDarkGrey), Stays(29, "-", kDarkGrey), Stays(30, "-", kDarkGrey),
                      Stays(31, "-", kDarkGrey),
                      // The 2-byte wrap.
                      Same(28, "65536", "0", kRed), Same(28, "-1", "65535", kRed), Stays(28, "65535", kRed),
                      Same(30, "65536", "0", kRed), Same(31, "-65536", "65535", kRed),
                      Same(29, "2147483648", "0", kRed), Same(29, "-2147483649", "65535", kRed),
                      Same(28, kNines, "0", kRed), Same(31, kNines, "0", kRed),
                      Same(28, "-" + kNines, "65535", kRed), Same(30, "-" + kNines, "65535", kRed)));

// Field 32: light grey only for the track's stagger reference.
INSTANTIATE_TEST_SUITE_P(
    Stagger, FieldRuleTest,
    ::testing::Values(Stays(32, "1500", kLightGrey, "Bristol"), Stays(32, "1000", kDarkGrey, "Bristol"),
                      Stays(32, "1000", kLightGrey, "Atlanta"), Stays(32, "01000", kLightGrey, "atlanta"),
                      Stays(32, "0", kLightGrey, "Daytona"), Stays(32, "-0", kLightGrey, ""),
                      Stays(32, "-", kLightGrey, ""), Stays(32, "-", kDarkGrey, "Atlanta"),
                      Stays(32, "-1000", kDarkGrey, "Atlanta"), Stays(32, "1000", kDarkGrey, ""),
                      Same(32, kDigits, "-2147483648", kDarkGrey, "Atlanta")));

// The tests of the text read the field box after the correction, while v and
// the range colour come from the edit box. Rows where the two boxes differ
// show which text each reading takes.
INSTANTIATE_TEST_SUITE_P(
    EditAndFieldBoxDiffer, FieldRuleTest,
    ::testing::Values(
        // Ending tests read the field box.
        Case{4, "20", "25", "Atlanta", "25", kRed}, Case{4, "25", "20", "Atlanta", "20", kWhite},
        Case{24, "5000", "5050", "Atlanta", "5050", kRed}, Case{19, "305", "300", "Atlanta", "300", kLightGrey},
        Case{13, "1751", "1750", "Atlanta", "1750", kWhite},
        // Strict and number readings read the field box.
        Case{22, "0", "1", "Atlanta", "1", kDarkGrey}, Case{27, "1", "0", "Atlanta", "0", kLightGrey},
        Case{23, "350", "400", "Bristol", "400", kWhite}, Case{32, "1500", "1000", "Bristol", "1000", kDarkGrey},
        // The gate of fields 21 and 28-31: a red range colour stays red,
        // whatever the field box reads as.
        Case{21, "10", "5", "Atlanta", "5", kRed}, Case{21, "-", "5", "Atlanta", "5", kRed},
        Case{28, "3", "1", "Atlanta", "1", kRed}, Case{30, "3", "0", "Atlanta", "0", kRed},
        Case{31, "-0", "0", "Atlanta", "0", kLightGrey},
        // The range colour maps to grey from v alone for fields 6-7.
        Case{6, "0", "10", "Atlanta", "10", kLightGrey},
        // Fields 19-20 go red from v only when the field box ends in "0".
        Case{19, "200", "205", "Atlanta", "205", kDarkGrey}, Case{20, "200", "300", "Atlanta", "300", kRed},
        Case{20, "300", "200", "Atlanta", "200", kLightGrey},
        // The wrap decides on v and replaces whatever the field box held.
        Case{0, "2147483648", "50", "Atlanta", "-2147483648", kRed},
        Case{28, "65536", "1", "Atlanta", "0", kRed}, Case{0, "50", "2147483648", "Atlanta", "2147483648", kWhite}));

TEST(FieldRule, TheRangeColourStillReflectsTheUncorrectedValue) {
  // Field 30 at 65536 wraps to "0", which alone would be light grey, but the
  // range colour of 65536 keeps the box red.
  const Catalogue& catalogue = kCatalogue;
  const FieldVerdict verdict = JudgeField(catalogue, 30, "65536", "65536", "Atlanta");
  EXPECT_TRUE(verdict.corrected);
  EXPECT_EQ(verdict.correction, "0");
  EXPECT_EQ(verdict.colour, kRed);
}

TEST(FieldRule, OnlyAValuePastTheStorageLimitIsCorrected) {
  const Catalogue& catalogue = kCatalogue;
  for (int field = 0; field < kFieldCount; ++field) {
    for (const char* text : {"0", "-", "-0", "1", "65535", "-2147483648", "2147483647"}) {
      const bool twoByte = field >= 28 && field <= 31;
      const bool wraps = twoByte && (std::string(text) == "-2147483648" || std::string(text) == "2147483647");
      SCOPED_TRACE(::testing::Message() << "field " << field << " text " << text);
      EXPECT_EQ(JudgeField(catalogue, field, text, text, "Atlanta").corrected, wraps);
    }
  }
}

TEST(FieldRule, AFieldIndexOutsideTheCatalogueThrows) {
  const Catalogue& catalogue = kCatalogue;
  EXPECT_THROW(JudgeField(catalogue, -1, "0", "0", "Atlanta"), std::out_of_range);
  EXPECT_THROW(JudgeField(catalogue, 33, "0", "0", "Atlanta"), std::out_of_range);
}

}  // namespace
}  // namespace gridvane
