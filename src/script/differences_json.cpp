#include "script/differences_json.h"

#include "common/json_text.h"
#include "validation/setup_comparison.h"

namespace gridvane {

std::string DifferencesJson(const EditSession& session) {
  const std::optional<SetupComparison> comparison = session.Comparison();
  if (!comparison) return "null";
  std::string json = "{\"header\":" + JsonString(kOtherMinusThis) + ",\"parameters\":[";
  bool first = true;
  for (const ParameterComparison& parameter : comparison->parameters) {
    if (!parameter.differs) continue;
    if (!first) json += ',';
    first = false;
    json += "{\"name\":" + JsonString(kFieldRows[static_cast<std::size_t>(parameter.field)].name);
    json += ",\"this\":" + std::to_string(parameter.thisValue) + ",\"other\":" + std::to_string(parameter.otherValue);
    json += ",\"difference\":" + JsonString(DifferenceText(parameter));
    json += ",\"real\":" + JsonString(RealDifferenceText(parameter)) + '}';
  }
  json += std::string("],\"commentsDiffer\":") + (comparison->commentsDiffer ? "true" : "false") + '}';
  return json;
}

}  // namespace gridvane
