#pragma once
// A garage row as text, the same wherever it is shown: in the list of
// `gridvane-cli list`, the script's state and the Garage window.

#include <cstdint>
#include <string>

#include "garage/garage_row.h"
#include "model/catalogue.h"

namespace gridvane {

// The modification time in UTC, to the second: "2024-05-01T12:34:56Z".
std::string ModifiedText(std::int64_t sinceEpoch);

// "OK" for a row with no field red or dark grey, else the counts:
// "2 red, 1 dark grey".
std::string CountsText(const GarageRow& row);

// The counts, or for a row that could not be read the open's message and
// why: "Error in opening file! (empty)".
std::string VerdictText(const GarageRow& row);

// The row as one JSON object on one line, as `gridvane-cli list --json`
// writes each row: {"file": ..., "track": ... or null, "name_field": ...,
// "comment": ..., "size": ..., "modified": ..., "red": ..., "dark_grey": ...,
// "error": ... or null, "reason": {"kind": ..., "text": ...} or null,
// "values": [...]}.
std::string GarageRowJson(const GarageRow& row, const Catalogue& catalogue = kCatalogue);

// The same object's members without its braces, for a writer that adds
// members of its own.
std::string GarageRowMembers(const GarageRow& row, const Catalogue& catalogue = kCatalogue);

}  // namespace gridvane
