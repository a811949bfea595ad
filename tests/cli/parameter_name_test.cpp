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

TEST(SignedScaledText, MarksARiseWithPlus) {
  EXPECT_EQ(SignedScaledText(20, 2), "+0.20");
  EXPECT_EQ(SignedScaledText(-20, 2), "-0.20");
  EXPECT_EQ(SignedScaledText(50, 0), "+50");
  EXPECT_EQ(SignedScaledText(0, 0), "0");
}

}  // namespace
}  // namespace gridvane::cli
