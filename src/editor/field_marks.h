#pragma once
// What a field box tells beyond its text: the tooltip with the opened and
// the compared value when the box is marked for them, and the description
// a screen reader reads.

#include <string>
#include <string_view>

#include "common/colour.h"

namespace gridvane {

// The values a field box is marked against: null where it is not marked
// (its text equals its opened value, or no comparison differs).
struct FieldMarks {
  const std::string* opened = nullptr;
  const std::string* other = nullptr;
};

// FieldTooltip with, before its real value, each mark's value and the
// difference, in real units too where the field is scaled. "Changed by" is
// this value minus the opened one; "Difference" is the compared value minus
// this one (other minus this), the sign of the Differences window:
//   Opened value: -270 (real -2.70)
//   Changed by: +20 (real +0.20)
//   Compared value: -230 (real -2.30)
//   Difference: -20 (real -0.20)
std::string MarkedFieldTooltip(int field, std::string_view text, FieldMarks marks);

// "Value 50, white", then "; opened value 45" and "; compared value 55"
// for the marks it has.
std::string FieldDescription(std::string_view text, Colour colour, FieldMarks marks);

}  // namespace gridvane
