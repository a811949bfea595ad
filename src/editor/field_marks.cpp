#include "editor/field_marks.h"

#include "common/colour_name.h"
#include "common/translation.h"
#include "editor/field_tooltip.h"
#include "editor/file_messages.h"
#include "validation/setup_comparison.h"

namespace gridvane {
namespace {

// The lines of one mark: its value, then the difference from `from` to
// `to` (to minus from), each in real units too where the field is scaled.
std::string MarkLines(int field, std::string_view from, std::string_view to, std::string_view markValue,
                      std::string (*valueLine)(std::string_view), std::string (*differenceLine)(std::string_view)) {
  const ParameterComparison comparison = CompareParameter(field, BoxValue(from), BoxValue(to));
  std::string lines(1, '\n');
  lines += valueLine(WithRealValue(markValue, ShownRealValue(field, BoxValue(markValue))));
  lines += '\n';
  lines += differenceLine(WithRealValue(DifferenceText(comparison), ShownRealDifference(comparison)));
  return lines;
}

}  // namespace

std::string MarkedFieldTooltip(int field, std::string_view text, FieldMarks marks) {
  std::string lines;
  // The change runs from the opened value to the box's; the difference, as
  // everywhere, from the box's to the compared value (other minus this).
  if (marks.opened) lines += MarkLines(field, *marks.opened, text, *marks.opened, OpenedValueLine, ChangedByLine);
  if (marks.other) lines += MarkLines(field, text, *marks.other, *marks.other, ComparedValueLine, DifferenceLine);
  return FieldTooltip(field, text, lines);
}

std::string FieldDescription(std::string_view text, Colour colour, FieldMarks marks) {
  std::string description = ValueDescription(text, Tr("ColourNames", ColourName(colour).c_str()));
  if (marks.opened) description += OpenedValueDescription(*marks.opened);
  if (marks.other) description += ComparedValueDescription(*marks.other);
  return description;
}

}  // namespace gridvane
