// The field boxes' tooltips: description, range, step, and the real value
// of the parameters stored in hundredths or thousandths.

#include "editor/field_tooltip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace gridvane {
namespace {

// One row of the table: field and text are the two arguments of FieldTooltip, so no editor or
// window has to be started. The name ends up in the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct TooltipCase {
  const char* name;
  int field;
  std::string text;
  std::string tooltip;
  // GoogleTest finds this friend through the argument's type and prints the row's name on a
  // failure instead of a dump of its bytes.
  friend void PrintTo(const TooltipCase& c, std::ostream* os) { *os << c.name; }
};

// Named apart from the function FieldTooltip, which the test bodies call.
class FieldTooltipTable : public ::testing::TestWithParam<TooltipCase> {};

// Compares the whole string, so the order of the lines, the padding inside a description and the
// lack of a final line break all count.
TEST_P(FieldTooltipTable, DescribesTheField) {
  const TooltipCase& c = GetParam();
  EXPECT_EQ(FieldTooltip(c.field, c.text), c.tooltip);
}

// A field with hidden decimals repeats its range and step in real units and ends with the real
// value; a whole-number field shows neither. The range is information only: -2147483648 in field
// 15 lies far below 250 and still gets a real value. "-5" in field 4 guards the sign, which has to
// survive in -0.05 although the whole part is 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldTooltipTable,
    ::testing::Values(
        // Hundredths: the designed -270 of RF Camber is -2.70.
        TooltipCase{"RfCamberDesigned", 5, "-270",
                    "RF Camber     (2 decimal places not shown)\n"
                    "Range: -300 to 300 (-3.00 to 3.00)\n"
                    "Step: 10 (0.10)\n"
                    "Real value: -2.70"},
        TooltipCase{"LfCamberSmall", 4, "-5",
                    "LF Camber     (2 decimal places not shown)\n"
                    "Range: -300 to 300 (-3.00 to 3.00)\n"
                    "Step: 10 (0.10)\n"
                    "Real value: -0.05"},
        TooltipCase{"FuelFull", 26, "2200",
                    "Fuel         (2 decimal places not shown)\n"
                    "Range: 0 to 2200 (0.00 to 22.00)\n"
                    "Step: 10 (0.10)\n"
                    "Real value: 22.00"},
        TooltipCase{"RearSpoiler", 24, "4000",
                    "Rear Spoiler (2 decimal places not shown)\n"
                    "Range: 4000 to 7000 (40.00 to 70.00)\n"
                    "Step: 100 (1.00)\n"
                    "Real value: 40.00"},
        // Thousandths; judged against the track, so the tooltip says so.
        TooltipCase{"Stagger", 32, "-1500",
                    "Stagger      (3 decimal places not shown)\n"
                    "Range: -1500 to 1500 (-1.500 to 1.500)\n"
                    "Step: 100 (0.100)\n"
                    "Checked against the track's value, not the range\n"
                    "Real value: -1.500"},
        TooltipCase{"FrontSpoiler", 23, "350",
                    "Front Spoiler (2 decimal places not shown)\n"
                    "Range: 350 to 500 (3.50 to 5.00)\n"
                    "Step: 10 (0.10)\n"
                    "Checked against the track's value, not the range\n"
                    "Real value: 3.50"},
        // The storage limit after a correction.
        TooltipCase{"GearAtTheLimit", 15, "-2147483648",
                    "1st Gear     (2 decimal places not shown)\n"
                    "Range: 250 to 1190 (2.50 to 11.90)\n"
                    "Step: 10 (0.10)\n"
                    "Real value: -21474836.48"},
        // A lone "-" is stored as 0.
        TooltipCase{"LoneMinus", 5, "-",
                    "RF Camber     (2 decimal places not shown)\n"
                    "Range: -300 to 300 (-3.00 to 3.00)\n"
                    "Step: 10 (0.10)\n"
                    "Real value: 0.00"},
        // Whole-number fields: no real value.
        TooltipCase{"LfTire", 0, "50", "LF Tire\nRange: 30 to 60\nStep: 1"},
        TooltipCase{"CrossWeight", 14, "-15", "Cross Weight\nRange: -300 to 300\nStep: 5"},
        TooltipCase{"IndycarGear", 19, "320",
                    "5th Gear                  Indycar setting\nRange: 250 to 1190\nStep: 10"},
        TooltipCase{"Compound", 28, "65535",
                    "LF Compound               Indycar setting\nRange: 0 to 2\nStep: 1"},
        TooltipCase{"Unknown2", 27, "0", "Unknown 2\nRange: 0 to 0\nStep: 1"}),
    [](const ::testing::TestParamInfo<TooltipCase>& info) { return std::string(info.param.name); });

// Without a line break rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string LastLine(const std::string& text) { return text.substr(text.rfind('\n') + 1); }

// Covers padding and sign: "5" with three decimals needs two zeros in front to become 0.005, and
// "-0" loses its minus.
TEST(FieldTooltip, RealValueFollowsTheText) {
  const struct {
    int field;
    const char* text;
    const char* line;
  } cases[] = {
      {4, "80", "Real value: 0.80"},     {4, "300", "Real value: 3.00"},   {17, "1190", "Real value: 11.90"},
      {26, "0", "Real value: 0.00"},     {32, "5", "Real value: 0.005"},   {32, "-100", "Real value: -0.100"},
      {24, "7000", "Real value: 70.00"}, {23, "-0", "Real value: 0.00"},
  };
  // The rows have no names here, so the message carries field and text; EXPECT_EQ lets the
  // remaining rows run after a failure.
  for (const auto& c : cases) EXPECT_EQ(LastLine(FieldTooltip(c.field, c.text)), c.line) << c.field << " " << c.text;
}

TEST(FieldTooltip, LeavesOutARealValueNoWholeNumberCanGive) {
  // Over 308 digits read as infinity; no box keeps such a text after its
  // validation, but the tooltip must not print nonsense for it.
  const std::string huge(400, '9');
  // Field 32 normally ends with a real value, so comparing the full text proves that this line is
  // gone and that no line break is left dangling.
  EXPECT_EQ(FieldTooltip(32, huge),
            "Stagger      (3 decimal places not shown)\n"
            "Range: -1500 to 1500 (-1.500 to 1.500)\n"
            "Step: 100 (0.100)\n"
            "Checked against the track's value, not the range");
}

TEST(FieldTooltip, RefusesAnIndexOutsideTheFields) {
  // -1 and 33 are the nearest neighbours of the valid indices 0 to 32, and "0" is an acceptable
  // text, so only the index can cause the throw.
  EXPECT_THROW(FieldTooltip(-1, "0"), std::out_of_range);
  EXPECT_THROW(FieldTooltip(33, "0"), std::out_of_range);
}

}  // namespace
}  // namespace gridvane
