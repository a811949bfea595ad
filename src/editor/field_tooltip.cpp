#include "editor/field_tooltip.h"

#include <cmath>
#include <cstdint>

#include "common/number_text.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "model/field_table.h"
#include "model/field_texts.h"
#include "model/real_value.h"

namespace gridvane {
namespace {

// Doubles hold every whole number up to 2^53 exactly.
constexpr double kExactWholeLimit = 9007199254740992.0;

// A whole value with its decimal point put back.
std::string Real(double value, int places) { return ShownNumber(ScaledText(static_cast<std::int64_t>(value), places)); }

}  // namespace

std::string FieldTooltip(int field, std::string_view text, std::string_view marks) {
  const FieldRow& row = kFieldRows.at(field < 0 ? kFieldRows.size() : static_cast<std::size_t>(field));
  const int places = row.decimals;

  const bool scaled = places > 0;
  std::string tip = FieldLabelText(field);
  tip += '\n';
  tip += RangeLine(NumberText(row.min), NumberText(row.max), scaled ? Real(row.min, places) : "",
                   scaled ? Real(row.max, places) : "");
  tip += '\n';
  tip += StepLine(NumberText(row.step), scaled ? Real(row.step, places) : "");
  // The front spoiler's and the stagger's colours come from the track box.
  if (IsTrackChecked(row.rule)) {
    tip += '\n';
    tip += Tr("FileMessages", kTrackCheckedLine);
  }
  tip += marks;
  if (scaled) {
    // What a save would store: the Number reading of the text.
    const double value = NumberReading(text);
    if (std::trunc(value) == value && std::fabs(value) <= kExactWholeLimit) {
      tip += '\n';
      tip += RealValueLine(Real(value, places));
    }
  }
  return tip;
}

}  // namespace gridvane
