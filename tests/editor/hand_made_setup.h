#pragma once
// A setup made by hand from the file layout, for the tests of another
// program's changes: small differences in it are easy to tell apart.

#include <string>

namespace gridvane::testing {

// The header, every value 0 but the LF tire (4 bytes at offset 48), the
// name field "RACE.STG", the zero block, the comment's length and the
// comment, then `after`, bytes past the setup that no reader looks at.
inline std::string SetupBytes(int lfTire, const std::string& comment, const std::string& after = "") {
  std::string bytes("\x02\x00\xEF\xCD", 4);
  bytes.resize(144, '\0');
  bytes[48] = static_cast<char>(lfTire);
  bytes.replace(128, 8, "RACE.STG");
  bytes[140] = static_cast<char>(comment.size());
  return bytes + comment + after;
}

}  // namespace gridvane::testing
