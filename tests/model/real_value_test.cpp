// Putting the decimal point back into values stored in hundredths or
// thousandths: shared by the command line and the window's tooltips.

#include "model/real_value.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/field_table.h"

namespace gridvane {
namespace {

std::string_view Label(int field) { return kFieldRows[static_cast<std::size_t>(field)].label; }

TEST(DecimalPlaces, FollowsTheLabelsNote) {
  for (int field = 0; field < kFieldCount; ++field) {
    int expected = 0;
    // Gears split here: fields 15 to 18 carry two places, while field 19, the 5th gear, falls
    // through to 0.
    if (field == 4 || field == 5 || (field >= 15 && field <= 18) || field == 23 || field == 24 || field == 26) {
      expected = 2;
    }
    if (field == 32) expected = 3;
    EXPECT_EQ(kFieldRows[static_cast<std::size_t>(field)].decimals, expected) << "field " << field;
    // What the label tells people agrees with the column.
    const bool noted = Label(field).find("(" + std::to_string(expected) + " decimal places not shown)") !=
                       std::string_view::npos;
    // For a field without decimals the text searched for is "(0 decimal places not shown)", and
    // the label must not hold it.
    EXPECT_EQ(noted, expected > 0) << "field " << field;
  }
}

TEST(ScaledText, PutsThePointWithoutRounding) {
  // In -5 with two places the whole part is 0, so the sign has to be written apart from it to give
  // "-0.05". INT64_MIN is there because its magnitude does not fit an int64, so simply negating
  // the value would overflow.
  const struct {
    std::int64_t value;
    int places;
    const char* text;
  } cases[] = {
      {-270, 2, "-2.70"},   {80, 2, "0.80"},       {-5, 2, "-0.05"},
      {0, 2, "0.00"},       {5, 3, "0.005"},        {1000, 3, "1.000"},
      {-1500, 3, "-1.500"}, {4000, 2, "40.00"},     {50, 0, "50"},
      {-2147483648LL, 2, "-21474836.48"},           {2147483647, 3, "2147483.647"},
      {INT64_MIN, 3, "-9223372036854775.808"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaledText(c.value, c.places), c.text) << c.value << "/" << c.places;
}

TEST(SignedScaledText, MarksARiseWithPlus) {
  EXPECT_EQ(SignedScaledText(20, 2), "+0.20");
  EXPECT_EQ(SignedScaledText(-20, 2), "-0.20");
  EXPECT_EQ(SignedScaledText(50, 0), "+50");
  // Zero is no rise and takes no plus.
  EXPECT_EQ(SignedScaledText(0, 0), "0");
}

}  // namespace
}  // namespace gridvane
