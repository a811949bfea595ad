#include "validation/field_rule.h"

#include "common/number_text.h"
#include "model/field_table.h"
#include "model/track_lookup.h"

namespace gridvane {
namespace {

bool EndsIn(std::string_view t, char c) { return !t.empty() && t.back() == c; }
// A one-character text is compared whole, so "0" does not end in "00".
bool EndsInDoubleZero(std::string_view t) { return t.size() >= 2 && t.substr(t.size() - 2) == "00"; }

// Light grey when the text reads strictly as `expected`, dark grey when it
// reads as another number or is no number at all (a lone "-").
Colour GreyForStrict(std::string_view t, double expected) {
  const auto value = StrictNumberReading(t);
  return value && *value == expected ? kLightGrey : kDarkGrey;
}

Colour FinalColour(const Catalogue& catalogue, int field, Colour range, std::string_view t,
                   std::string_view trackText) {
  const bool inRange = range == kWhite;
  const FieldRow& row = kFieldRows.at(static_cast<std::size_t>(field));
  switch (row.rule) {
    case FieldRule::kRange: return range;
    case FieldRule::kEndsInZero: return EndsIn(t, '0') ? range : kRed;
    case FieldRule::kEndsInZeroOrFive: return EndsIn(t, '0') || EndsIn(t, '5') ? range : kRed;
    case FieldRule::kEndsInDoubleZero: return EndsInDoubleZero(t) ? range : kRed;
    case FieldRule::kIndycarFixed: return inRange ? kLightGrey : kDarkGrey;
    case FieldRule::kIndycarGear:
      if (!EndsIn(t, '0')) return kDarkGrey;
      return inRange ? kLightGrey : kRed;
    case FieldRule::kIndycarValue: return inRange ? GreyForStrict(t, row.expected) : kRed;
    case FieldRule::kFixedValue: return GreyForStrict(t, row.expected);
    case FieldRule::kTrackSpoiler: return NumberReading(t) == SpoilerCheck(catalogue, trackText) ? kWhite : kRed;
    case FieldRule::kTrackStagger:
      return NumberReading(t) == StaggerCheck(catalogue, trackText) ? kLightGrey : kDarkGrey;
  }
  return kRed;  // not reached: every rule is handled above
}

}  // namespace

FieldVerdict JudgeField(const Catalogue& catalogue, int field, std::string_view inputText,
                        std::string_view fieldText, std::string_view trackText) {
  const double v = NumberReading(inputText);
  const Colour range = catalogue.FieldMin(field) <= v && v <= catalogue.FieldMax(field) ? kWhite : kRed;

  // Past a storage limit the value wraps to the opposite extreme. A digit
  // string beyond a double reads as an infinity and wraps the same way.
  FieldVerdict verdict;
  const double limit = catalogue.FieldLimit(field);
  if (IsTwoByteField(field)) {
    if (v > limit) verdict.correction = "0";
    else if (v < 0) verdict.correction = "65535";
  } else {
    if (v > limit) verdict.correction = "-2147483648";
    else if (v < -limit - 1) verdict.correction = "2147483647";
  }
  verdict.corrected = !verdict.correction.empty();
  const std::string_view t = verdict.corrected ? verdict.correction : fieldText;
  verdict.colour = FinalColour(catalogue, field, range, t, trackText);
  return verdict;
}

}  // namespace gridvane
