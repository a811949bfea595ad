#include "validation/setup_comparison.h"

#include <cmath>

#include "common/number_text.h"
#include "common/translation.h"
#include "model/real_value.h"

namespace gridvane {
namespace {

const FieldRow& Row(int field) {
  return kFieldRows.at(field < 0 ? kFieldRows.size() : static_cast<std::size_t>(field));
}

}  // namespace

bool SetupComparison::Differs() const {
  if (commentsDiffer) return true;
  for (const ParameterComparison& parameter : parameters) {
    if (parameter.differs) return true;
  }
  return false;
}

ParameterComparison CompareParameter(int field, std::int64_t thisValue, std::int64_t otherValue) {
  const int places = Row(field).decimals;
  ParameterComparison comparison;
  comparison.field = field;
  comparison.thisValue = thisValue;
  comparison.otherValue = otherValue;
  // Wrapping subtraction: two box values near the ends of 64 bits must not
  // be undefined behaviour, and no real field comes near them.
  comparison.difference =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(otherValue) - static_cast<std::uint64_t>(thisValue));
  comparison.realDifference = static_cast<double>(comparison.difference) / std::pow(10.0, places);
  comparison.differs = thisValue != otherValue;
  return comparison;
}

SetupComparison CompareSetups(const FieldValues& thisValues, std::string_view thisComment,
                              const FieldValues& otherValues, std::string_view otherComment) {
  SetupComparison comparison;
  for (int field = 0; field < kFieldCount; ++field) {
    const auto index = static_cast<std::size_t>(field);
    comparison.parameters[index] = CompareParameter(field, thisValues[index], otherValues[index]);
  }
  comparison.commentsDiffer = thisComment != otherComment;
  return comparison;
}

SetupComparison CompareBoxTexts(const std::array<std::string, kFieldCount>& thisTexts, std::string_view thisComment,
                                const std::array<std::string, kFieldCount>& otherTexts, std::string_view otherComment) {
  SetupComparison comparison;
  for (int field = 0; field < kFieldCount; ++field) {
    const auto index = static_cast<std::size_t>(field);
    comparison.parameters[index] = CompareBoxText(field, thisTexts[index], otherTexts[index]);
  }
  comparison.commentsDiffer = thisComment != otherComment;
  return comparison;
}

ParameterComparison CompareBoxText(int field, std::string_view thisText, std::string_view otherText) {
  ParameterComparison comparison = CompareParameter(field, BoxValue(thisText), BoxValue(otherText));
  comparison.differs = thisText != otherText;
  return comparison;
}

std::int64_t BoxValue(std::string_view text) {
  // Field box texts are digits with an optional leading "-", so their values
  // are whole; anything past 64 bits cannot come from a box and counts as 0.
  const double value = NumberReading(text);
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
  return static_cast<std::int64_t>(value);
}

FieldValues BoxValues(const std::array<std::string, kFieldCount>& texts) {
  FieldValues values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = BoxValue(texts[i]);
  return values;
}

FieldValues StoredValues(const std::array<double, kFieldCount>& values) {
  FieldValues whole{};
  for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<std::int64_t>(values[i]);
  return whole;
}

std::string DifferenceText(const ParameterComparison& comparison) { return SignedScaledText(comparison.difference, 0); }

std::string RealDifferenceText(const ParameterComparison& comparison) {
  const int places = Row(comparison.field).decimals;
  return places > 0 ? SignedScaledText(comparison.difference, places) : std::string();
}

std::string RealValueText(int field, std::int64_t value) {
  const int places = Row(field).decimals;
  return places > 0 ? ScaledText(value, places) : std::string();
}

std::string ShownRealDifference(const ParameterComparison& comparison) {
  return ShownNumber(RealDifferenceText(comparison));
}

std::string ShownRealValue(int field, std::int64_t value) { return ShownNumber(RealValueText(field, value)); }

}  // namespace gridvane
