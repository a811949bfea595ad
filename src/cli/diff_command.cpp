#include "cli/diff_command.h"

#include <iomanip>

#include "cli/cli_messages.h"
#include "common/translation.h"
#include "editor/file_messages.h"
#include "validation/setup_comparison.h"
#include "model/field_table.h"

namespace gridvane::cli {

int RunDiff(const CliContext& context, const std::string& pathA, const std::string& pathB) {
  // Both are read, so that both unreadable files are reported at once.
  const auto a = ReadSetup(context, pathA);
  const auto b = ReadSetup(context, pathB);
  if (!a || !b) return kExitTrouble;

  // A is "this" and B "the other", so each difference is B - A.
  const SetupComparison comparison =
      CompareSetups(StoredValues(a->values), a->comment, StoredValues(b->values), b->comment);
  std::ostream& out = context.out;
  bool differ = false;
  for (const ParameterComparison& parameter : comparison.parameters) {
    if (!parameter.differs) continue;
    if (!differ) {
      out << "  " << std::left << std::setw(15) << "Parameter" << std::right << std::setw(11) << "A" << std::setw(12)
          << "B" << std::setw(12) << "B - A" << '\n';
      differ = true;
    }
    out << "  " << std::left << std::setw(15) << kFieldRows[static_cast<std::size_t>(parameter.field)].name
        << std::right << std::setw(11) << parameter.thisValue << std::setw(12) << parameter.otherValue << std::setw(12)
        << DifferenceText(parameter);
    const std::string realDifference = RealDifferenceText(parameter);
    if (!realDifference.empty()) {
      out << "  real " << RealValueText(parameter.field, parameter.thisValue) << " -> "
          << RealValueText(parameter.field, parameter.otherValue) << ", " << realDifference;
    }
    out << '\n';
  }
  if (!differ) out << kNoParameterDiffers << '\n';

  out << Tr("FileMessages", comparison.commentsDiffer ? kCommentsDiffer : kCommentsSame) << '\n';
  return comparison.Differs() ? kExitFindings : kExitSuccess;
}

}  // namespace gridvane::cli
