#include "sharing/setup_json.h"

#include <cstdint>

#include "common/comment_lines.h"
#include "common/json_text.h"
#include "model/field_table.h"
#include "model/real_value.h"
#include "setupfile/name_field_text.h"

namespace gridvane {

void WriteSetupJson(std::ostream& out, const std::string& file, const SetupContent& setup, bool withSchema) {
  out << "{\n";
  if (withSchema) out << "  \"schema\": " << kSetupJsonSchema << ",\n";
  // A path is bytes and is written byte for byte, even where it is not UTF-8;
  // every other text here is UTF-8 made from the file's Latin-1 or is ASCII.
  out << "  \"file\": " << JsonString(file) << ",\n  \"parameters\": [\n";
  for (int field = 0; field < kFieldCount; ++field) {
    const FieldRow& row = kFieldRows[static_cast<std::size_t>(field)];
    const auto value = static_cast<std::int64_t>(setup.values[static_cast<std::size_t>(field)]);
    out << "    {\"field\": " << field << ", \"name\": " << JsonString(row.name) << ", \"value\": " << value
        << ", \"decimals\": " << row.decimals << ", \"real\": " << ScaledText(value, row.decimals) << '}'
        << (field + 1 < kFieldCount ? ",\n" : "\n");
  }
  out << "  ],\n  \"name_field\": " << JsonString(NameFieldText(setup.nameField))
      << ",\n  \"name_field_hex\": " << JsonString(NameFieldHex(setup.nameField))
      << ",\n  \"comment\": " << JsonString(CommentShown(setup.comment)) << "\n}\n";
}

}  // namespace gridvane
