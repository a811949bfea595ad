#pragma once
// Two setups side by side, parameter by parameter, as numbers: what the
// Differences window, the field tooltips and `gridvane-cli diff` show, and
// what a view can sort or draw. Every difference is the other value minus
// this one ("the other setup has 20 more"), as `diff A B` gives B - A.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/translation.h"
#include "model/field_table.h"

namespace gridvane {

// The column header that names the sign in the window ("Other - This").
inline constexpr const char* kOtherMinusThis = TrNoop("SetupComparison", "Other - This");

// One value per field, by field index, in stored units (unscaled).
using FieldValues = std::array<std::int64_t, kFieldCount>;

struct ParameterComparison {
  int field = 0;
  std::int64_t thisValue = 0;
  std::int64_t otherValue = 0;
  std::int64_t difference = 0;  // otherValue - thisValue, in stored units
  double realDifference = 0;    // the same in real units: hundredths or thousandths scaled by the field's decimals
  bool differs = false;

  bool operator==(const ParameterComparison&) const = default;
};

struct SetupComparison {
  std::array<ParameterComparison, kFieldCount> parameters;
  bool commentsDiffer = false;

  // Whether any parameter or the comment differs.
  bool Differs() const;
};

// Throws std::out_of_range for a field index outside 0 to 32.
ParameterComparison CompareParameter(int field, std::int64_t thisValue, std::int64_t otherValue);

SetupComparison CompareSetups(const FieldValues& thisValues, std::string_view thisComment,
                              const FieldValues& otherValues, std::string_view otherComment);
// Two setups as their boxes hold them: the values are the texts' BoxValue,
// but a parameter differs whenever its texts do, as the box's marker shows
// ("-" counts as 0 and still differs from "0").
SetupComparison CompareBoxTexts(const std::array<std::string, kFieldCount>& thisTexts, std::string_view thisComment,
                                const std::array<std::string, kFieldCount>& otherTexts, std::string_view otherComment);
// One parameter of CompareBoxTexts: what a view renews when one box changes.
// Throws std::out_of_range for a field index outside 0 to 32.
ParameterComparison CompareBoxText(int field, std::string_view thisText, std::string_view otherText);

// The value a field box text counts as: its Number reading, as a save would
// store it.
std::int64_t BoxValue(std::string_view text);
FieldValues BoxValues(const std::array<std::string, kFieldCount>& texts);
// The values a setup file holds, which are always whole.
FieldValues StoredValues(const std::array<double, kFieldCount>& values);

// The difference signed as people read it: "+20", "-5", "0".
std::string DifferenceText(const ParameterComparison& comparison);
// The same in real units ("+0.20"), empty for an unscaled field: with a
// ".", for what programs read (CSV, JSON, the version store).
std::string RealDifferenceText(const ParameterComparison& comparison);
// A value in real units ("-2.70"), empty for an unscaled field, with a "."
// as RealDifferenceText. Throws std::out_of_range for a field index
// outside 0 to 32.
std::string RealValueText(int field, std::int64_t value);
// The same two for a person: with the language's decimal point ("-2,70").
std::string ShownRealDifference(const ParameterComparison& comparison);
std::string ShownRealValue(int field, std::int64_t value);

}  // namespace gridvane
