#include "editor/field_tooltip.h"

#include <cmath>
#include <cstdint>

#include "common/number_text.h"
#include "model/field_table.h"
#include "model/real_value.h"

namespace gridvane {
namespace {

// Doubles hold every whole number up to 2^53 exactly.
constexpr double kExactWholeLimit = 9007199254740992.0;

// A whole value with its decimal point put back.
std::string Real(double value, int places) { return ScaledText(static_cast<std::int64_t>(value), places); }

}  // namespace

std::string FieldTooltip(int field, std::string_view text, std::string_view marks) {
  const FieldRow& row = kFieldRows.at(field < 0 ? kFieldRows.size() : static_cast<std::size_t>(field));
  const int places = row.decimals;

  std::string tip(row.label);
  tip += "\nRange: " + NumberText(row.min) + " to " + NumberText(row.max);
  if (places > 0) tip += " (" + Real(row.min, places) + " to " + Real(row.max, places) + ")";
  tip += "\nStep: " + NumberText(row.step);
  if (places > 0) tip += " (" + Real(row.step, places) + ")";
  // The front spoiler's and the stagger's colours come from the track box.
  if (IsTrackChecked(row.rule)) tip += "\nChecked against the track's value, not the range";
  tip += marks;
  if (places > 0) {
    // What a save would store: the Number reading of the text.
    const double value = NumberReading(text);
    if (std::trunc(value) == value && std::fabs(value) <= kExactWholeLimit) {
      tip += "\nReal value: " + Real(value, places);
    }
  }
  return tip;
}

}  // namespace gridvane
