// Selecting, typing, stepping and the hex view, with the number of
// validations each change makes and how deep the edit box's changes nest.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor_fixture.h"

namespace gridvane::testing {
namespace {

using FieldEditing = EditorTest;

// Trace: the user types one character that the filter keeps.
TEST_F(FieldEditing, KeptCharacterCommitsAndValidatesOnce) {
  Select(14, "10");
  Forget();
  window.SetInputText("105");
  EXPECT_EQ(ValidationsSinceForget(), 1);
  EXPECT_EQ(window.DeepestInputChange(), 1);
  EXPECT_EQ(window.InputText(), "105");
  EXPECT_EQ(window.FieldText(14), "105");
  EXPECT_EQ(window.FieldColour(14), kWhite);
  EXPECT_EQ(window.ViewText(), " 00 00 00 69");
}

// Trace: "x" typed after "50" is dropped; the filter's own assignment runs
// a nested change that commits "50", then the outer change commits it again.
TEST_F(FieldEditing, DroppedCharacterValidatesTwice) {
  editor.txtF_Click(0);
  Forget();
  window.SetInputText("50x");
  EXPECT_EQ(ValidationsSinceForget(), 2);
  EXPECT_EQ(window.DeepestInputChange(), 2);
  EXPECT_EQ(window.InputText(), "50");
  EXPECT_EQ(window.FieldText(0), "50");
  EXPECT_EQ(window.FieldColour(0), kWhite);
  EXPECT_EQ(window.ViewText(), " 00 00 00 32");
}

// Trace: field 28 holds "6553" and the user types "6" at its end.
TEST_F(FieldEditing, ValueBeyondTwoBytesIsCorrectedToZero) {
  Select(28, "6553");
  Forget();
  window.SetInputText("65536");
  EXPECT_EQ(ValidationsSinceForget(), 2);
  EXPECT_EQ(window.DeepestInputChange(), 2);
  EXPECT_EQ(window.InputText(), "0");
  EXPECT_EQ(window.FieldText(28), "0");
  EXPECT_EQ(window.FieldColour(28), kDarkGrey);
  EXPECT_EQ(window.ViewText(), " 00 00");
}

// What the edit box, the field box and its colour hold after the edit box
// was made to hold `typed`, starting from the field's default text.
struct TypingCase {
  const char* name;
  int field;
  const char* typed;
  const char* text;  // in the edit box and the field box afterwards
  Colour colour;
  long validations;
  int depth;  // deepest nesting of the edit box's change handler
  friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class Typing : public EditorTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, FiltersCommitsAndValidates) {
  const TypingCase& c = GetParam();
  editor.txtF_Click(static_cast<std::int16_t>(c.field));
  Forget();
  window.SetInputText(c.typed);
  EXPECT_EQ(window.InputText(), c.text);
  EXPECT_EQ(window.FieldText(c.field), c.text);
  EXPECT_EQ(window.FieldColour(c.field), c.colour);
  EXPECT_EQ(ValidationsSinceForget(), c.validations);
  EXPECT_EQ(window.DeepestInputChange(), c.depth);
  EXPECT_LE(window.DeepestInputChange(), 3) << "a change nests at most two runs below itself";
}

INSTANTIATE_TEST_SUITE_P(
    EditBox, Typing,
    ::testing::Values(
        // Deleting everything leaves "0", and "0" is committed.
        TypingCase{"Emptied", 14, "", "0", kWhite, 2, 2},
        // A letter is removed at once.
        TypingCase{"LetterDropped", 14, "10a", "10", kWhite, 2, 2},
        // "-" before the first character stays; anywhere else it goes.
        TypingCase{"LeadingMinusKept", 14, "-10", "-10", kWhite, 1, 1},
        TypingCase{"InnerMinusDropped", 14, "1-0", "10", kWhite, 2, 2},
        TypingCase{"MinusAfterLetterDropped", 14, "a-5", "5", kWhite, 2, 2},
        TypingCase{"SecondMinusDropped", 14, "--5", "-5", kWhite, 2, 2},
        TypingCase{"TrailingMinusDropped", 14, "5-", "5", kWhite, 2, 2},
        // Only dropped characters: "" and then "0", three runs deep.
        TypingCase{"OnlyDroppedCharacters", 22, "x", "0", kLightGrey, 3, 3},
        // A lone "-" stays in both boxes; turbo's range gate makes it red,
        // the unknowns' failed strict reading dark grey.
        TypingCase{"LoneMinusTurbo", 21, "-", "-", kRed, 1, 1},
        TypingCase{"LoneMinusUnknown", 22, "-", "-", kDarkGrey, 1, 1},
        TypingCase{"LoneMinusCompound", 30, "-", "-", kDarkGrey, 1, 1},
        // Past a storage limit the value wraps to the opposite extreme.
        TypingCase{"AboveFourByteLimit", 0, "2147483648", "-2147483648", kRed, 2, 2},
        TypingCase{"BelowFourByteLimit", 0, "-2147483649", "2147483647", kRed, 2, 2},
        TypingCase{"AtFourByteLimit", 0, "2147483647", "2147483647", kRed, 1, 1},
        TypingCase{"BelowZeroTwoBytes", 28, "-1", "65535", kRed, 2, 2},
        // A dropped character and a correction at once: three runs deep.
        TypingCase{"DroppedAndCorrected", 28, "65536x", "0", kDarkGrey, 3, 3}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(FieldEditing, TypingGoesOnAfterALoneMinus) {
  editor.txtF_Click(22);
  window.SetInputText("-");
  window.SetInputText("-0");
  EXPECT_EQ(window.FieldText(22), "-0");
  EXPECT_EQ(window.FieldColour(22), kLightGrey);
  EXPECT_EQ(window.ViewText(), " 00 00 00 00");
}

// Trace: clicking another field commits the field being left, then loads
// the new one into the edit box, whose change validates it.
TEST_F(FieldEditing, ClickOnAnotherFieldCommitsTheOldAndValidatesTheNew) {
  ASSERT_EQ(editor.CurrentField(), 32);
  window.SetFieldColour(32, kRed);  // shows that field 32 is validated again
  window.SetFieldColour(0, kRed);   // and that field 0 is
  editor.txtF_Click(0);
  EXPECT_EQ(ValidationsSinceForget(), 2);
  EXPECT_EQ(window.DeepestInputChange(), 1);
  EXPECT_EQ(window.FieldColour(32), kLightGrey);
  EXPECT_EQ(window.FieldColour(0), kWhite);
  EXPECT_EQ(editor.CurrentField(), 0);
  EXPECT_EQ(editor.SwitchingField(), 0);
  EXPECT_EQ(window.PartCaption(), "LF Tire");
  EXPECT_EQ(window.InputText(), "50");
  EXPECT_EQ(window.ViewText(), " 00 00 00 32");
  EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"focus", "left-arrow"}));
}

// Trace: field 31 selected, holding "0", hex view " 00 00"; a click on field
// 22, also "0", changes no text: field 22 is not validated and the hex view
// keeps its two-byte form.
TEST_F(FieldEditing, ClickOnFieldWithTheSameTextRunsNoChange) {
  editor.txtF_Click(31);
  ASSERT_EQ(window.ViewText(), " 00 00");
  window.SetFieldColour(22, kRed);  // a validation would make it light grey
  Forget();
  editor.txtF_Click(22);
  EXPECT_EQ(ValidationsSinceForget(), 1);  // field 31's commit only
  EXPECT_EQ(window.DeepestInputChange(), 0);
  EXPECT_EQ(window.FieldColour(22), kRed);
  EXPECT_EQ(window.ViewText(), " 00 00");
  EXPECT_EQ(editor.CurrentField(), 22);
  EXPECT_EQ(window.PartCaption(), "Unknown 1");
  EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"focus", "left-arrow"}));
}

TEST_F(FieldEditing, ClickOnTheSelectedFieldCommitsNothing) {
  Select(5, "-280");
  window.SetFieldColour(5, kRed);
  Forget();
  editor.txtF_Click(5);
  EXPECT_EQ(ValidationsSinceForget(), 0);
  EXPECT_EQ(window.FieldColour(5), kRed);
  EXPECT_EQ(editor.CurrentField(), 5);
  EXPECT_EQ(editor.SwitchingField(), 0);
  EXPECT_EQ(window.InputText(), "-280");
  EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"focus", "left-arrow"}));
}

TEST_F(FieldEditing, ClickOnAFieldOutsideTheCatalogueChangesNothing) {
  const Snapshot before = Snap(window, editor);
  EXPECT_THROW(editor.txtF_Click(33), std::out_of_range);
  EXPECT_THROW(editor.txtF_Click(-1), std::out_of_range);
  EXPECT_EQ(Snap(window, editor), before);
}

struct ButtonCase {
  const char* name;
  int field;
  const char* start;
  bool up;
  const char* text;
  Colour colour;
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class Buttons : public EditorTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, StepByTheFieldsStepAndLetTheCommitJudge) {
  const ButtonCase& c = GetParam();
  Select(c.field, c.start);
  Forget();
  c.up ? editor.cmdUp_Click() : editor.cmdDown_Click();
  EXPECT_EQ(window.InputText(), c.text);
  EXPECT_EQ(window.FieldText(c.field), c.text);
  EXPECT_EQ(window.FieldColour(c.field), c.colour);
  EXPECT_TRUE(toolkit.calls.empty()) << "the buttons do not move the focus";
}

INSTANTIATE_TEST_SUITE_P(
    PlusAndMinus, Buttons,
    ::testing::Values(ButtonCase{"UpCrossWeight", 14, "10", true, "15", kWhite},
                      ButtonCase{"DownCrossWeightBelowRange", 14, "-300", false, "-305", kRed},
                      // No stop at the range.
                      ButtonCase{"UpTurboPastRange", 21, "9", true, "10", kRed},
                      // Past a storage limit: the opposite extreme.
                      ButtonCase{"UpPastFourByteLimit", 0, "2147483647", true, "-2147483648", kRed},
                      ButtonCase{"DownPastZeroTwoBytes", 28, "0", false, "65535", kRed},
                      ButtonCase{"UpPastTwoByteLimit", 28, "65535", true, "0", kDarkGrey},
                      // Rear spoiler steps by 100, a lone "-" reads 0.
                      ButtonCase{"UpRearSpoiler", 24, "4000", true, "4100", kWhite},
                      ButtonCase{"UpFromLoneMinus", 21, "-", true, "1", kDarkGrey}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

struct HexCase {
  int field;
  const char* text;
  const char* hex;
  friend void PrintTo(const HexCase& c, std::ostream* os) { *os << "field " << c.field << " holding " << c.text; }
};

class HexView : public EditorTest, public ::testing::WithParamInterface<HexCase> {};

TEST_P(HexView, ShowsTheStoredBytes) {
  const HexCase& c = GetParam();
  Select(c.field, c.text);
  EXPECT_EQ(window.ViewText(), c.hex);
}

INSTANTIATE_TEST_SUITE_P(Fields, HexView,
                         ::testing::Values(HexCase{28, "1", " 00 01"}, HexCase{29, "65535", " FF FF"},
                                           HexCase{0, "-1", " FF FF FF FF"}, HexCase{0, "1000", " 00 00 03 E8"},
                                           HexCase{0, "-2147483648", " 80 00 00 00"},
                                           HexCase{0, "2147483647", " 7F FF FF FF"},
                                           HexCase{32, "-1500", " FF FF FA 24"}),
                         [](const ::testing::TestParamInfo<HexCase>& info) {
                           std::string name = "Field" + std::to_string(info.param.field) + "_";
                           for (const char* c = info.param.text; *c; ++c) name += *c == '-' ? 'm' : *c;
                           return name;
                         });

TEST_F(FieldEditing, HexItWritesTwosComplementInFourGroups) {
  const std::pair<double, const char*> cases[] = {
      {1000, " 00 00 03 E8"},       {-1, " FF FF FF FF"},         {0, " 00 00 00 00"},
      {65535, " 00 00 FF FF"},      {-2147483648.0, " 80 00 00 00"}, {2147483647, " 7F FF FF FF"},
      {-256, " FF FF FF 00"},
  };
  for (const auto& [value, hex] : cases) EXPECT_EQ(editor.HexIt(value), hex) << value;
}

// Beyond what a storage holds, and for fractions and values that are no
// number, HexIt shows the low 32 bits of the nearest whole number.
TEST_F(FieldEditing, HexItShowsTheLow32BitsOfTheNearestWholeNumber) {
  const std::pair<double, const char*> cases[] = {
      {-0.0, " 00 00 00 00"},         {15, " 00 00 00 0F"},           {16, " 00 00 00 10"},
      {-16, " FF FF FF F0"},          {-17, " FF FF FF EF"},          {2147483648.0, " 80 00 00 00"},
      {-2147483649.0, " 7F FF FF FF"}, {4294967295.0, " FF FF FF FF"}, {4294967296.0, " 00 00 00 00"},
      {4294967297.0, " 00 00 00 01"}, {-4294967295.0, " 00 00 00 01"}, {-4294967296.0, " 00 00 00 00"},
      {-4294967297.0, " FF FF FF FF"}, {1e15, " A4 C6 80 00"},         {-1e15, " 5B 39 80 00"},
      {1e20, " 63 10 00 00"},         {0.5, " 00 00 00 00"},          {-0.5, " 00 00 00 00"},
      {2.5, " 00 00 00 02"},          {2.7, " 00 00 00 03"},          {-2.5, " FF FF FF FE"},
      {65535.5, " 00 01 00 00"},      {1e-9, " 00 00 00 00"},         {-1e-9, " 00 00 00 00"},
      {NAN, " 00 00 00 00"},          {INFINITY, " 00 00 00 00"},      {-INFINITY, " 00 00 00 00"},
  };
  for (const auto& [value, hex] : cases) EXPECT_EQ(editor.HexIt(value), hex) << value;
}

// A full validation leaves field 32 selected, touches neither the focus nor
// the switching flag, and validates each field once plus once inside the
// edit box's change when its text differs from the previous one.
TEST_F(FieldEditing, FullValidationLeavesTheStaggerSelected) {
  Select(5, "-280");
  const long cost = FullValidationCost(window, window.InputText());
  Forget();
  editor.TotalValidCheck();
  EXPECT_EQ(ValidationsSinceForget(), cost);
  EXPECT_EQ(editor.CurrentField(), 32);
  EXPECT_EQ(editor.SwitchingField(), 0);
  EXPECT_EQ(window.InputText(), "1000");
  EXPECT_EQ(window.PartCaption(), "Stagger      (3 decimal places not shown)");
  EXPECT_EQ(window.ViewText(), " 00 00 03 E8");
  EXPECT_EQ(window.FieldText(5), "-280");
  EXPECT_TRUE(toolkit.calls.empty());
}

// With two neighbouring fields of equal text the second one's change runs
// nothing: 33 validations plus one per change of text along the way.
TEST_F(FieldEditing, FullValidationCountsOnlyTheChangesOfText) {
  for (int i = 0; i < kFieldCount; ++i) Select(i, "7");
  Forget();
  editor.TotalValidCheck();
  EXPECT_EQ(ValidationsSinceForget(), 33);  // the edit box held "7" already
}

}  // namespace
}  // namespace gridvane::testing
