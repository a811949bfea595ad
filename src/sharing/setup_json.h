#pragma once
// A setup as JSON: what `gridvane-cli dump --json` prints, and what an
// export writes and an import reads.

#include <ostream>
#include <string>

#include "setupfile/setup_content.h"

namespace gridvane {

// The form's number in an exported file; a later form that reads
// differently gets the next number.
inline constexpr int kSetupJsonSchema = 1;

// Writes the setup read from `file` as one JSON object: "file", the 33
// "parameters" (field, name, value, decimals, real), "name_field",
// "name_field_hex" and "comment". With `withSchema` the object starts with
// "schema": kSetupJsonSchema.
void WriteSetupJson(std::ostream& out, const std::string& file, const SetupContent& setup, bool withSchema);

}  // namespace gridvane
