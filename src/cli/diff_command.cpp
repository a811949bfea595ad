#include "cli/diff_command.h"

#include <cstdint>
#include <iomanip>

#include "model/field_table.h"
#include "model/real_value.h"

namespace gridvane::cli {

int RunDiff(const CliContext& context, const std::string& pathA, const std::string& pathB) {
  // Both are read, so that both unreadable files are reported at once.
  const auto a = ReadSetup(context, pathA);
  const auto b = ReadSetup(context, pathB);
  if (!a || !b) return kExitTrouble;

  std::ostream& out = context.out;
  bool differ = false;
  for (int field = 0; field < kFieldCount; ++field) {
    const auto index = static_cast<std::size_t>(field);
    const auto valueA = static_cast<std::int64_t>(a->values[index]);
    const auto valueB = static_cast<std::int64_t>(b->values[index]);
    if (valueA == valueB) continue;
    if (!differ) {
      out << "  " << std::left << std::setw(15) << "Parameter" << std::right << std::setw(11) << "A"
          << std::setw(12) << "B" << std::setw(12) << "B - A" << '\n';
      differ = true;
    }
    const FieldRow& row = kFieldRows[index];
    const int places = row.decimals;
    out << "  " << std::left << std::setw(15) << row.name << std::right << std::setw(11) << valueA
        << std::setw(12) << valueB << std::setw(12) << SignedScaledText(valueB - valueA, 0);
    if (places > 0) {
      out << "  real " << ScaledText(valueA, places) << " -> " << ScaledText(valueB, places) << ", "
          << SignedScaledText(valueB - valueA, places);
    }
    out << '\n';
  }
  if (!differ) out << "No parameter differs\n";

  const bool commentsDiffer = a->comment != b->comment;
  out << (commentsDiffer ? "Comments differ\n" : "Comments are the same\n");
  return differ || commentsDiffer ? kExitFindings : kExitSuccess;
}

}  // namespace gridvane::cli
