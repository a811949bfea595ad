#include "script/garage_json.h"

#include "common/json_text.h"
#include "garage/garage_row_text.h"

namespace gridvane {

std::string GarageJson(const GarageBrowser* garage, const std::vector<PathVersions>* versions) {
  if (!garage) return "null";
  std::string json = "{\"folder\":";
  json += JsonString(garage->Folder());
  json += ",\"rows\":[";
  bool first = true;
  for (const std::size_t k : garage->Shown()) {
    if (!first) json += ',';
    first = false;
    json += '{';
    json += GarageRowMembers(garage->Rows()[k]);
    if (versions && k < versions->size()) {
      // In the row's own layout.
      const PathVersions& kept = (*versions)[k];
      json += ", \"versions\": ";
      json += std::to_string(kept.count);
      json += ", \"best_ms\": ";
      json += kept.bestMs > 0 ? std::to_string(kept.bestMs) : std::string("null");
      json += ", \"label\": ";
      json += kept.label.empty() ? std::string("null") : JsonString(kept.label);
    }
    json += '}';
  }
  json += ']';
  // Only when there are any, as the fields below: a garage whose every
  // folder was listed reads as before.
  if (const std::vector<FolderProblem>& unlisted = garage->UnlistedFolders(); !unlisted.empty()) {
    json += ",\"unlisted\":[";
    for (std::size_t k = 0; k < unlisted.size(); ++k) {
      if (k > 0) json += ',';
      json += JsonString(unlisted[k].relative);
    }
    json += ']';
  }
  // Only when asked for: a garage with no parameter column reads as before.
  if (const std::vector<int> fields = garage->ShownFields(); !fields.empty()) {
    json += ",\"fields\":[";
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (k > 0) json += ',';
      json += std::to_string(fields[k]);
    }
    json += ']';
  }
  json += '}';
  return json;
}

}  // namespace gridvane
