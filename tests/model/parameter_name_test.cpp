// The parameters' short names, as the command line shows them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/field_table.h"

namespace gridvane {
namespace {

// Takes an int so that the loops and tables here can count in plain numbers; the index is not
// checked, so callers stay within 0 to kFieldCount - 1.
const FieldRow& Row(int field) { return kFieldRows[static_cast<std::size_t>(field)]; }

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
  // The whole name is compared: in "LF Camber" the single blank stays, and the name ends where the
  // label goes on with more blanks or a parenthesis.
  for (const auto& c : cases) EXPECT_EQ(Row(c.field).name, c.name) << "field " << c.field;
}

TEST(ParameterName, EveryNameStartsItsLabel) {
  for (int field = 0; field < kFieldCount; ++field) {
    EXPECT_TRUE(Row(field).label.starts_with(Row(field).name)) << "field " << field;
  }
}

TEST(ParameterName, NamesAll33ParametersApart) {
  std::set<std::string_view> names;
  // The set drops repeats, so two fields sharing a name would leave it with fewer than 33 entries.
  for (int field = 0; field < kFieldCount; ++field) names.insert(Row(field).name);
  EXPECT_EQ(names.size(), 33u);
}

}  // namespace
}  // namespace gridvane
