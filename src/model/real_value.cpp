#include "model/real_value.h"

namespace gridvane {

int DecimalPlaces(std::string_view label) {
  if (label.find("(2 decimal places not shown)") != std::string_view::npos) return 2;
  if (label.find("(3 decimal places not shown)") != std::string_view::npos) return 3;
  return 0;
}

std::string ScaledText(std::int64_t value, int places) {
  // Whole numbers only, so that no rounding of a double can creep in.
  const bool negative = value < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (places > 0) {
    const auto width = static_cast<std::size_t>(places);
    if (digits.size() <= width) digits.insert(0, width + 1 - digits.size(), '0');
    digits.insert(digits.size() - width, 1, '.');
  }
  return negative ? "-" + digits : digits;
}

std::string SignedScaledText(std::int64_t value, int places) {
  // Appending to a one-character string, not `"+" + text`: GCC 12 at -O3
  // warns falsely about that operator's overlapping copy (-Wrestrict).
  std::string text = value > 0 ? "+" : "";
  text += ScaledText(value, places);
  return text;
}

}  // namespace gridvane
