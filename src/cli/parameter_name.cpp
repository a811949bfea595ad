#include "cli/parameter_name.h"

namespace gridvane::cli {

std::string ParameterName(std::string_view label) {
  std::size_t end = label.size();
  if (const std::size_t blanks = label.find("  "); blanks != std::string_view::npos) end = blanks;
  if (const std::size_t parenthesis = label.find('('); parenthesis < end) end = parenthesis;
  while (end > 0 && label[end - 1] == ' ') --end;
  return std::string(label.substr(0, end));
}

std::string SignedScaledText(std::int64_t value, int places) {
  // Appending to a one-character string, not `"+" + text`: GCC 12 at -O3
  // warns falsely about that operator's overlapping copy (-Wrestrict).
  std::string text = value > 0 ? "+" : "";
  text += ScaledText(value, places);
  return text;
}

}  // namespace gridvane::cli
