#include "script/garage_json.h"

#include "common/json_text.h"
#include "garage/garage_row_text.h"

namespace gridvane {

std::string GarageJson(const GarageBrowser* garage) {
  if (!garage) return "null";
  std::string json = "{\"folder\":";
  json += JsonString(garage->Held().Folder());
  json += ",\"rows\":[";
  bool first = true;
  for (const std::size_t k : garage->Shown()) {
    if (!first) json += ',';
    first = false;
    json += GarageRowJson(garage->Rows()[k]);
  }
  json += "]}";
  return json;
}

}  // namespace gridvane
