#include "cli/dump_command.h"

#include <cstdint>
#include <cstdio>
#include <iomanip>

#include "cli/terminal_text.h"
#include "common/comment_lines.h"
#include "common/json_text.h"
#include "model/field_table.h"
#include "model/real_value.h"
#include "setupfile/name_field_text.h"

namespace gridvane::cli {
namespace {

// The name field's bytes in hex, as "41 54 4C ...".
std::string NameFieldHex(const std::string& nameField) {
  std::string hex;
  for (const char byte : nameField) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(byte));
    if (!hex.empty()) hex += ' ';
    hex += pair;
  }
  return hex;
}

struct Parameter {
  int field;
  std::string name;
  std::int64_t value;
  int places;
};

Parameter ParameterOf(const SetupContent& setup, int field) {
  const FieldRow& row = kFieldRows[static_cast<std::size_t>(field)];
  return {field, std::string(row.name), static_cast<std::int64_t>(setup.values[static_cast<std::size_t>(field)]),
          row.decimals};
}

void WriteText(const CliContext& context, const std::string& path, const SetupContent& setup) {
  std::ostream& out = context.out;
  out << "File: " << path << '\n';
  for (int field = 0; field < kFieldCount; ++field) {
    const Parameter p = ParameterOf(setup, field);
    out << "  " << std::left << std::setw(15) << p.name << std::right << std::setw(11) << p.value;
    if (p.places > 0) out << "  real " << ScaledText(p.value, p.places);
    out << '\n';
  }
  out << "Name field: " << Printable(NameFieldText(setup.nameField)) << "  (" << NameFieldHex(setup.nameField)
      << ")\n";
  const std::string comment = CommentShown(setup.comment);
  if (comment.empty()) {
    out << "Comment: none\n";
  } else {
    out << "Comment:\n" << comment;
    if (comment.back() != '\n') out << '\n';
  }
}

void WriteJson(const CliContext& context, const std::string& path, const SetupContent& setup) {
  std::ostream& out = context.out;
  // A path is bytes and is written byte for byte, even where it is not UTF-8;
  // every other text here is UTF-8 made from the file's Latin-1 or is ASCII.
  out << "{\n  \"file\": " << JsonString(path) << ",\n  \"parameters\": [\n";
  for (int field = 0; field < kFieldCount; ++field) {
    const Parameter p = ParameterOf(setup, field);
    out << "    {\"field\": " << p.field << ", \"name\": " << JsonString(p.name) << ", \"value\": " << p.value
        << ", \"decimals\": " << p.places << ", \"real\": " << ScaledText(p.value, p.places) << '}'
        << (field + 1 < kFieldCount ? ",\n" : "\n");
  }
  out << "  ],\n  \"name_field\": " << JsonString(NameFieldText(setup.nameField))
      << ",\n  \"name_field_hex\": " << JsonString(NameFieldHex(setup.nameField))
      << ",\n  \"comment\": " << JsonString(CommentShown(setup.comment)) << "\n}\n";
}

}  // namespace

int RunDump(const CliContext& context, const std::string& path, bool json) {
  const auto setup = ReadSetup(context, path);
  if (!setup) return kExitTrouble;
  if (json) {
    WriteJson(context, path, *setup);
  } else {
    WriteText(context, path, *setup);
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
