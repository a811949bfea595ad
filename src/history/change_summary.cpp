#include "history/change_summary.h"

#include "validation/setup_comparison.h"
#include "model/field_table.h"

namespace gridvane {

std::string ChangeSummary(const std::optional<SetupContent>& earlier, const SetupContent& later) {
  if (!earlier) return "first version";
  // The later version is the other setup, so each difference is new minus old.
  const SetupComparison comparison =
      CompareSetups(StoredValues(earlier->values), earlier->comment, StoredValues(later.values), later.comment);
  std::string summary;
  auto add = [&summary](const std::string& part) {
    if (!summary.empty()) summary += ", ";
    summary += part;
  };
  for (const ParameterComparison& parameter : comparison.parameters) {
    if (!parameter.differs) continue;
    const std::string real = RealDifferenceText(parameter);
    add(std::string(kFieldRows[static_cast<std::size_t>(parameter.field)].name) + " " +
        (real.empty() ? DifferenceText(parameter) : real));
  }
  if (later.nameField != earlier->nameField) add("name field changed");
  if (comparison.commentsDiffer) add("comment changed");
  return summary.empty() ? "no parameter changed" : summary;
}

}  // namespace gridvane
