/*
 * Cuts a field's label at whichever note mark comes first, then drops the blanks left before it.
 */
#include "model/parameter_name.h"

namespace gridvane {

std::string ParameterName(std::string_view label) {
  std::size_t end = label.size();
  if (const std::size_t blanks = label.find("  "); blanks != std::string_view::npos) end = blanks;
  // npos is the largest size_t, so a missing parenthesis fails this test and leaves end alone.
  if (const std::size_t parenthesis = label.find('('); parenthesis < end) end = parenthesis;
  while (end > 0 && label[end - 1] == ' ') --end;
  return std::string(label.substr(0, end));
}

}  // namespace gridvane
