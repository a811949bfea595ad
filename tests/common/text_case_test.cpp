#include "common/text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace gridvane {
namespace {

struct UpperCase {
  std::string text;
  std::string upper;
};

class AsciiUpperTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(AsciiUpperTest, ChangesOnlyTheLettersAToZ) { EXPECT_EQ(AsciiUpper(GetParam().text), GetParam().upper); }

INSTANTIATE_TEST_SUITE_P(
    Table, AsciiUpperTest,
    ::testing::Values(UpperCase{"", ""}, UpperCase{"atlanta", "ATLANTA"}, UpperCase{"N. Wilkes", "N. WILKES"},
                      UpperCase{"C:\\Races\\bristol\\a1.stg", "C:\\RACES\\BRISTOL\\A1.STG"},
                      UpperCase{"az{}`@[", "AZ{}`@["},
                      // UTF-8 "ä" and "ß", and the Latin-1 byte of "é": left as they are.
                      UpperCase{"\xC3\xA4\xC3\x9F", "\xC3\xA4\xC3\x9F"}, UpperCase{"\xE9t\xE9", "\xE9T\xE9"},
                      UpperCase{std::string("a\0b", 3), std::string("A\0B", 3)}));

TEST(AsciiUpper, OneCharacter) {
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const char expected = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : ch;
    EXPECT_EQ(AsciiUpper(ch), expected) << c;
  }
}

// Comparing in place gives what comparing the upper-cased copies gives,
// also for the characters a careless case fold would confuse.
TEST(EqualIgnoringCase, AgreesWithComparingUpperCasedCopies) {
  const std::string texts[] = {"",        "a",         "A",     "atlanta", "ATLANTA", "Atlanta ", "@",  "`",
                               "[",       "{",         "\xE9", "\xC9",   "n. wilkes", "N. Wilkes", "N.Wilkes",
                               "Sears Point", "sears point", std::string("a\0b", 3), std::string("A\0B", 3)};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      EXPECT_EQ(EqualIgnoringCase(a, b), AsciiUpper(a) == AsciiUpper(b)) << '"' << a << "\" vs \"" << b << '"';
    }
  }
}

TEST(Latin1Upper, EveryLatin1LetterWithAnUpperCaseForm) {
  const struct {
    char32_t c;
    char32_t upper;
  } cases[] = {
      {U'a', U'A'},   {U'z', U'Z'},   {U'A', U'A'},   {U'0', U'0'},   {U'{', U'{'},   {U'`', U'`'},
      {0xE0, 0xC0},   {0xE9, 0xC9},   {0xF1, 0xD1},   {0xF6, 0xD6},   {0xF8, 0xD8},   {0xFE, 0xDE},
      {0xF7, 0xF7},   // the division sign is no letter
      {0xDF, 0xDF},   // the sharp s and y with diaeresis have no upper case in Latin-1
      {0xFF, 0xFF},   {0xB5, 0xB5},   {0xC9, 0xC9},   {0xD7, 0xD7},   {0x100, 0x100}, {0x101, 0x101},
  };
  for (const auto& c : cases) EXPECT_EQ(Latin1Upper(c.c), c.upper) << static_cast<unsigned>(c.c);
}

}  // namespace
}  // namespace gridvane
