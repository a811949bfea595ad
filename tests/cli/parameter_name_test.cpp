#include "cli/parameter_name.h"

#include <gtest/gtest.h>

#include <set>

#include "model/field_table.h"

namespace gridvane::cli {
namespace {

std::string_view Label(int field) { return kFieldRows[static_cast<std::size_t>(field)].label; }

TEST(ParameterName, IsTheLabelUpToItsRunOfBlanksOrParenthesis) {
  const struct {
    int field;
    const char* name;
  } cases[] = {
      {0, "LF Tire"},        {4, "LF Camber"},     {6, "LR Camber"},     {12, "Rear Weight"},
      {15, "1st Gear"},      {19, "5th Gear"},     {21, "Turbo Boast"},  {22, "Unknown 1"},
      {23, "Front Spoiler"}, {24, "Rear Spoiler"}, {25, "Steering Lock"}, {26, "Fuel"},
      {27, "Unknown 2"},     {28, "LF Compound"},  {32, "Stagger"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParameterName(Label(c.field)), c.name) << "field " << c.field;
}

TEST(ParameterName, NamesAll33ParametersApart) {
  std::set<std::string> names;
  for (int field = 0; field < kFieldCount; ++field) names.insert(ParameterName(Label(field)));
  EXPECT_EQ(names.size(), 33u);
}

TEST(DecimalPlaces, FollowsTheLabelsNote) {
  for (int field = 0; field < kFieldCount; ++field) {
    int expected = 0;
    if (field == 4 || field == 5 || (field >= 15 && field <= 18) || field == 23 || field == 24 || field == 26) {
      expected = 2;
    }
    if (field == 32) expected = 3;
    EXPECT_EQ(DecimalPlaces(Label(field)), expected) << "field " << field;
  }
}

TEST(ScaledText, PutsThePointWithoutRounding) {
  const struct {
    std::int64_t value;
    int places;
    const char* text;
  } cases[] = {
      {-270, 2, "-2.70"},   {80, 2, "0.80"},       {-5, 2, "-0.05"},
      {0, 2, "0.00"},       {5, 3, "0.005"},        {1000, 3, "1.000"},
      {-1500, 3, "-1.500"}, {4000, 2, "40.00"},     {50, 0, "50"},
      {-2147483648LL, 2, "-21474836.48"},           {2147483647, 3, "2147483.647"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaledText(c.value, c.places), c.text) << c.value << "/" << c.places;
}

TEST(SignedScaledText, MarksARiseWithPlus) {
  EXPECT_EQ(SignedScaledText(20, 2), "+0.20");
  EXPECT_EQ(SignedScaledText(-20, 2), "-0.20");
  EXPECT_EQ(SignedScaledText(50, 0), "+50");
  EXPECT_EQ(SignedScaledText(0, 0), "0");
}

}  // namespace
}  // namespace gridvane::cli
