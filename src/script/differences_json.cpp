#include "script/differences_json.h"

#include "common/json_text.h"
#include "editor/setup_comparison.h"

namespace gridvane {

std::string DifferencesJson(const WindowState& window, const EditSession& session) {
  const auto& compared = session.Compared();
  if (!compared) return "null";
  std::string json = "{\"header\":" + JsonString(kOtherMinusThis) + ",\"parameters\":[";
  bool first = true;
  for (int field = 0; field < kFieldCount; ++field) {
    if (!session.FieldDiffers(field)) continue;
    const ParameterComparison parameter = CompareParameter(field, BoxValue(window.FieldText(field)),
                                                           BoxValue(compared->texts[static_cast<std::size_t>(field)]));
    if (!first) json += ',';
    first = false;
    json += "{\"name\":" + JsonString(kFieldRows[static_cast<std::size_t>(field)].name);
    json += ",\"this\":" + std::to_string(parameter.thisValue) + ",\"other\":" + std::to_string(parameter.otherValue);
    json += ",\"difference\":" + JsonString(DifferenceText(parameter));
    json += ",\"real\":" + JsonString(RealDifferenceText(parameter)) + '}';
  }
  json += std::string("],\"commentsDiffer\":") + (session.MemoDiffers() ? "true" : "false") + '}';
  return json;
}

}  // namespace gridvane
