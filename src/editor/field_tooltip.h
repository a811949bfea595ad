#pragma once
// The text a field box shows when the pointer rests on it: what the
// parameter is, its valid range and step, and for a parameter stored in
// hundredths or thousandths the value as the simulation means it. The box,
// the edit box and the file keep the whole number.

#include <string>
#include <string_view>

namespace gridvane {

// `text` is the field box's text; `marks` (lines, each after a line end)
// go before the real value, which stays last. Throws std::out_of_range for
// a field index outside 0 to 32.
std::string FieldTooltip(int field, std::string_view text, std::string_view marks = {});

}  // namespace gridvane
