#include "editor/field_marks.h"

#include "common/colour_name.h"
#include "editor/field_tooltip.h"
#include "editor/setup_comparison.h"

namespace gridvane {
namespace {

std::string WithReal(std::string_view text, const std::string& real) {
  std::string shown(text);
  if (!real.empty()) shown += " (real " + real + ")";
  return shown;
}

// `from` and `to` are the values the difference runs between: to minus from.
void AddMark(std::string& tip, int field, std::string_view from, std::string_view to, std::string_view markValue,
             const char* valueCaption, const char* differenceCaption) {
  const ParameterComparison comparison = CompareParameter(field, BoxValue(from), BoxValue(to));
  tip += "\n";
  tip += valueCaption;
  tip += ": " + WithReal(markValue, RealValueText(field, BoxValue(markValue)));
  tip += "\n";
  tip += differenceCaption;
  tip += ": " + WithReal(DifferenceText(comparison), RealDifferenceText(comparison));
}

}  // namespace

std::string MarkedFieldTooltip(int field, std::string_view text, FieldMarks marks) {
  std::string lines;
  // The change runs from the opened value to the box's; the difference, as
  // everywhere, from the box's to the compared value (other minus this).
  if (marks.opened) AddMark(lines, field, *marks.opened, text, *marks.opened, "Opened value", "Changed by");
  if (marks.other) AddMark(lines, field, text, *marks.other, *marks.other, "Compared value", "Difference");
  return FieldTooltip(field, text, lines);
}

std::string FieldDescription(std::string_view text, Colour colour, FieldMarks marks) {
  std::string description = "Value " + std::string(text) + ", " + ColourName(colour);
  if (marks.opened) description += "; opened value " + *marks.opened;
  if (marks.other) description += "; compared value " + *marks.other;
  return description;
}

}  // namespace gridvane
