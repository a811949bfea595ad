#pragma once
// The fixed description of the 33 setup parameters, as constants. The
// window's catalogue is filled from these rows by InitConst.

#include <array>
#include <string_view>

namespace gridvane {

inline constexpr int kFieldCount = 33;

struct FieldRow {
  std::string_view label;        // shown in the part label while the field is selected
  double min;                    // lowest valid value, inclusive
  double max;                    // highest valid value, inclusive
  float step;                    // what "+" adds and "-" subtracts
  double limit;                  // the largest value the field's storage holds
  int width;                     // bytes in the setup file: 4 (signed) or 2 (unsigned)
  std::string_view defaultText;  // the field box's text when the window opens
  std::string_view group;        // the captioned area of the window holding the box
};

// Indexed by field index. The runs of blanks inside the labels are part of
// them: they line the labels up in the part label's font.
extern const std::array<FieldRow, kFieldCount> kFieldRows;

// True for the 2-byte fields 28 to 31.
constexpr bool IsTwoByteField(int field) { return field >= 28 && field <= 31; }

}  // namespace gridvane
