#include "history/change_summary.h"

#include <cstdint>

#include "model/field_table.h"
#include "model/real_value.h"

namespace gridvane {

std::string ChangeSummary(const std::optional<SetupContent>& earlier, const SetupContent& later) {
  if (!earlier) return "first version";
  std::string summary;
  auto add = [&summary](const std::string& part) {
    if (!summary.empty()) summary += ", ";
    summary += part;
  };
  for (int field = 0; field < kFieldCount; ++field) {
    const auto index = static_cast<std::size_t>(field);
    const auto change =
        static_cast<std::int64_t>(later.values[index]) - static_cast<std::int64_t>(earlier->values[index]);
    if (change == 0) continue;
    add(std::string(kFieldRows[index].name) + " " + SignedScaledText(change, kFieldRows[index].decimals));
  }
  if (later.nameField != earlier->nameField) add("name field changed");
  if (later.comment != earlier->comment) add("comment changed");
  return summary.empty() ? "no parameter changed" : summary;
}

}  // namespace gridvane
