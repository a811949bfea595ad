#include "cli/diff_command.h"

#include <iomanip>

#include "cli/cli_messages.h"
#include "common/translation.h"
#include "common/utf8.h"
#include "editor/file_messages.h"
#include "model/field_table.h"
#include "model/field_texts.h"
#include "validation/setup_comparison.h"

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
      out << "  " << LeftAligned(Tr("CliOutput", "Parameter"), 15) << std::setw(11) << "A"
          << std::setw(12) << "B" << std::setw(12) << "B - A" << '\n';
      differ = true;
    }
    out << "  " << LeftAligned(FieldNameText(parameter.field), 15) << std::setw(11)
        << parameter.thisValue << std::setw(12) << parameter.otherValue << std::setw(12) << DifferenceText(parameter);
    const std::string realDifference = ShownRealDifference(parameter);
    if (!realDifference.empty()) {
      //: The real values of A and B, then B - A: "real -2.70 -> -2.50, +0.20".
      out << "  "
          << Placed(Tr("CliOutput", "real %1 -> %2, %3"),
                    {ShownRealValue(parameter.field, parameter.thisValue),
                     ShownRealValue(parameter.field, parameter.otherValue), realDifference});
    }
    out << '\n';
  }
  if (!differ) out << NoParameterDiffersMessage() << '\n';

  out << Tr("FileMessages", comparison.commentsDiffer ? kCommentsDiffer : kCommentsSame) << '\n';
  return comparison.Differs() ? kExitFindings : kExitSuccess;
}

}  // namespace gridvane::cli
