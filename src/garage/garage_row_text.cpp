#include "garage/garage_row_text.h"

#include <chrono>

#include "common/json_text.h"
#include "common/translation.h"
#include "common/utc_time.h"

namespace gridvane {

std::string ModifiedText(std::int64_t sinceEpoch) {
  using namespace std::chrono;
  return UtcTimeText(floor<seconds>(sys_time<nanoseconds>(nanoseconds(sinceEpoch))));
}

std::string CountsText(const GarageRow& row) {
  if (row.red == 0 && row.darkGrey == 0) return Tr("GarageMessages", "OK");
  //: The counts of red and dark grey fields. Keep the ", " between the two: the Garage colours each part.
  return Placed(Tr("GarageMessages", "%1 red, %2 dark grey"), {std::to_string(row.red), std::to_string(row.darkGrey)});
}

std::string VerdictText(const GarageRow& row) {
  //: The open's message and, in brackets, why the file is no setup.
  if (row.error) return Placed(Tr("GarageMessages", "%1 (%2)"), {Tr("FileMessages", *row.error), row.reason.Shown()});
  return CountsText(row);
}

std::string GarageRowMembers(const GarageRow& row, const Catalogue& catalogue) {
  const std::string_view track = catalogue.TrackName(row.track);
  std::string json = "\"file\": " + JsonString(row.file);
  json += ", \"track\": " + (track.empty() ? std::string("null") : JsonString(track));
  json += ", \"name_field\": " + JsonString(row.nameField);
  json += ", \"comment\": " + JsonString(row.comment);
  json += ", \"size\": " + std::to_string(row.size);
  json += ", \"modified\": " + JsonString(ModifiedText(row.modified));
  json += ", \"red\": " + std::to_string(row.red);
  json += ", \"dark_grey\": " + std::to_string(row.darkGrey);
  json += ", \"error\": " + (row.error ? JsonString(*row.error) : std::string("null"));
  json += ", \"reason\": ";
  if (row.reason.kind == UnreadableKind::None) {
    json += "null";
  } else {
    json += "{\"kind\": " + JsonString(UnreadableKindKey(row.reason.kind)) +
            ", \"text\": " + JsonString(row.reason.text) + '}';
  }
  json += ", \"values\": [";
  for (std::size_t field = 0; field < row.values.size(); ++field) {
    if (field > 0) json += ", ";
    json += std::to_string(static_cast<std::int64_t>(row.values[field]));
  }
  json += ']';
  return json;
}

std::string GarageRowJson(const GarageRow& row, const Catalogue& catalogue) {
  std::string json = "{";
  json += GarageRowMembers(row, catalogue);
  json += '}';
  return json;
}

}  // namespace gridvane
