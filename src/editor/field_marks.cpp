#include "editor/field_marks.h"

#include "common/colour_name.h"
#include "editor/comparison.h"
#include "editor/field_tooltip.h"

namespace gridvane {
namespace {

std::string WithReal(std::string_view text, const std::string& real) {
  std::string shown(text);
  if (!real.empty()) shown += " (real " + real + ")";
  return shown;
}

void AddMark(std::string& tip, int field, std::string_view text, const std::string& markValue,
             const char* valueCaption, const char* differenceCaption) {
  const FieldDifference difference = DifferenceOf(field, text, markValue);
  tip += "\n";
  tip += valueCaption;
  tip += ": " + WithReal(markValue, RealText(field, markValue));
  tip += "\n";
  tip += differenceCaption;
  tip += ": " + WithReal(difference.difference, difference.realDifference);
}

}  // namespace

std::string MarkedFieldTooltip(int field, std::string_view text, FieldMarks marks) {
  std::string lines;
  if (marks.opened) AddMark(lines, field, text, *marks.opened, "Opened value", "Changed by");
  if (marks.other) AddMark(lines, field, text, *marks.other, "Compared value", "Difference");
  return FieldTooltip(field, text, lines);
}

std::string FieldDescription(std::string_view text, Colour colour, FieldMarks marks) {
  std::string description = "Value " + std::string(text) + ", " + ColourName(colour);
  if (marks.opened) description += "; opened value " + *marks.opened;
  if (marks.other) description += "; compared value " + *marks.other;
  return description;
}

}  // namespace gridvane
