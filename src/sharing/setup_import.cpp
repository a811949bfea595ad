#include "sharing/setup_import.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/comment_lines.h"
#include "common/json_reading.h"
#include "common/translation.h"
#include "editor/input_rule.h"
#include "model/field_table.h"
#include "model/real_value.h"
#include "setupfile/name_field_text.h"
#include "setupfile/setup_codec.h"
#include "sharing/setup_json.h"
#include "sharing/whole_file.h"

namespace gridvane {
namespace {

using Kind = JsonValue::Kind;
using Failure = Unexpected<std::string>;

// A kind of JSON value as a message names it: "a string".
std::string KindName(Kind kind) { return Tr("SetupImport", JsonKindName(kind)); }

std::string Quoted(std::string_view text) {
  // Built up in place: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
  // added to a temporary string.
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// A number literal as the edit box would hold it: every character one it
// keeps (digits, a leading minus), so no fraction and no exponent.
bool TypedAsWholeNumber(std::string_view literal) {
  for (std::size_t k = 0; k < literal.size(); ++k) {
    if (!KeptInInput(static_cast<unsigned char>(literal[k]), k)) return false;
  }
  return true;
}

// A number literal's value, read the same under every locale (strtod would
// take a decimal comma under some); nothing when it is not one.
std::optional<double> RealNumber(std::string_view literal) {
  double value = 0;
  const char* const end = literal.data() + literal.size();
  const auto [stop, error] = std::from_chars(literal.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The lowest and highest value the field's storage holds: 4 bytes signed,
// 2 bytes unsigned.
std::int64_t StorageLow(const FieldRow& row) {
  return row.width == 2 ? 0 : -static_cast<std::int64_t>(StorageLimit(row.width)) - 1;
}

std::optional<std::string> CheckMember(const JsonValue& object, std::string_view key, Kind kind,
                                       std::string_view where) {
  const JsonValue* member = object.Find(key);
  if (member && member->kind != kind) {
    //: %1 says where ("parameter \"LF Tire\": "), %2 is a key, %3 and %4 kinds of value ("a string", "a number").
    return Placed(Tr("SetupImport", "%1%2 is %3, not %4"),
                  {where, Quoted(key), KindName(member->kind), KindName(kind)});
  }
  return std::nullopt;
}

// The stored value of one parameter object, or why it cannot be stored.
Expected<std::int64_t, std::string> ParameterValue(const JsonValue& parameter, int field) {
  const FieldRow& row = kFieldRows[static_cast<std::size_t>(field)];
  const std::string where = Placed(Tr("SetupImport", "parameter %1: "), {Quoted(row.name)});
  for (const auto& [key, member] : parameter.members) {
    if (key != "field" && key != "name" && key != "value" && key != "decimals" && key != "real") {
      return Failure{where + Placed(Tr("SetupImport", "unknown key %1"), {Quoted(key)})};
    }
  }
  for (const char* key : {"field", "value", "decimals", "real"}) {
    if (auto fault = CheckMember(parameter, key, Kind::Number, where)) return Failure{*fault};
  }
  const JsonValue* value = parameter.Find("value");
  if (!value) return Failure{where + Tr("SetupImport", "\"value\" is missing")};
  if (!TypedAsWholeNumber(value->text)) {
    return Failure{where + Placed(Tr("SetupImport", "the value %1 is not a whole number"), {value->text})};
  }
  std::int64_t stored = 0;
  const auto [end, error] = std::from_chars(value->text.data(), value->text.data() + value->text.size(), stored);
  const std::int64_t low = StorageLow(row);
  const auto high = static_cast<std::int64_t>(StorageLimit(row.width));
  if (error != std::errc() || stored < low || stored > high) {
    return Failure{where + Placed(Tr("SetupImport", "the value %1 is outside what the file can store (%2 to %3)"),
                                  {value->text, std::to_string(low), std::to_string(high)})};
  }
  if (const JsonValue* index = parameter.Find("field"); index && index->text != std::to_string(field)) {
    return Failure{where + Placed(Tr("SetupImport", "\"field\" is %1, but this parameter is field %2"),
                                  {index->text, std::to_string(field)})};
  }
  if (const JsonValue* decimals = parameter.Find("decimals");
      decimals && decimals->text != std::to_string(row.decimals)) {
    return Failure{where + Placed(Tr("SetupImport", "\"decimals\" is %1, but this parameter has %2"),
                                  {decimals->text, std::to_string(row.decimals)})};
  }
  // The real value is only a reading aid, but one that disagrees with the
  // stored value means someone changed one and not the other.
  if (const JsonValue* real = parameter.Find("real")) {
    const auto given = RealNumber(real->text);
    const auto expected = RealNumber(ScaledText(stored, row.decimals));
    if (!given || !expected || std::fabs(*given - *expected) >= 0.5 * std::pow(10.0, -row.decimals)) {
      return Failure{where + Placed(Tr("SetupImport", "\"real\" is %1, but the value %2 is %3"),
                                    {real->text, value->text, ScaledText(stored, row.decimals)})};
    }
  }
  return stored;
}

Expected<std::array<double, kFieldCount>, std::string> Values(const JsonValue& parameters) {
  std::array<double, kFieldCount> values{};
  std::array<bool, kFieldCount> given{};
  for (const JsonValue& parameter : parameters.items) {
    if (parameter.kind != Kind::Object) {
      return Failure{Placed(Tr("SetupImport", "each parameter must be an object, not %1"), {KindName(parameter.kind)})};
    }
    if (auto fault = CheckMember(parameter, "name", Kind::String, Tr("SetupImport", "a parameter's ")))
      return Failure{*fault};
    const JsonValue* name = parameter.Find("name");
    if (!name) return Failure{Tr("SetupImport", "a parameter has no \"name\"")};
    const auto field = FieldNamed(name->text);
    if (!field) return Failure{Placed(Tr("SetupImport", "unknown parameter %1"), {Quoted(name->text)})};
    const auto index = static_cast<std::size_t>(*field);
    if (given[index]) return Failure{Placed(Tr("SetupImport", "parameter %1 is given twice"), {Quoted(name->text)})};
    auto value = ParameterValue(parameter, *field);
    if (!value) return Failure{value.error()};
    values[index] = static_cast<double>(*value);
    given[index] = true;
  }
  for (int field = 0; field < kFieldCount; ++field) {
    if (!given[static_cast<std::size_t>(field)]) {
      return Failure{Placed(Tr("SetupImport", "parameter %1 is missing"),
                            {Quoted(kFieldRows[static_cast<std::size_t>(field)].name)})};
    }
  }
  return values;
}

Expected<std::string, std::string> NameField(const JsonValue& setup) {
  const JsonValue* text = setup.Find("name_field");
  if (!text) return Failure{Tr("SetupImport", "\"name_field\" is missing")};
  auto bytes = NameFieldFromText(text->text);
  if (!bytes) return Failure{Tr("SetupImport", "\"name_field\" holds more than 8 characters or one above U+00FF")};
  if (const JsonValue* hex = setup.Find("name_field_hex")) {
    const auto hexBytes = NameFieldFromHex(hex->text);
    if (!hexBytes) return Failure{Tr("SetupImport", "\"name_field_hex\" is not 8 hex pairs (\"41 54 4C ...\")")};
    if (*hexBytes != *bytes) {
      return Failure{Tr("SetupImport", "\"name_field\" and \"name_field_hex\" give different name fields")};
    }
  }
  return std::move(*bytes);
}

}  // namespace

Expected<std::string, std::string> ImportSetupJson(std::string_view json) {
  auto document = ParseJson(json);
  if (!document) return Failure{Placed(Tr("SetupImport", "not a JSON setup: %1"), {document.error()})};
  const JsonValue& setup = *document;
  if (setup.kind != Kind::Object) return Failure{Tr("SetupImport", "not a JSON setup: the document is not an object")};
  for (const auto& [key, member] : setup.members) {
    if (key != "schema" && key != "file" && key != "parameters" && key != "name_field" && key != "name_field_hex" &&
        key != "comment") {
      return Failure{Placed(Tr("SetupImport", "unknown key %1"), {Quoted(key)})};
    }
  }
  if (auto fault = CheckMember(setup, "schema", Kind::Number, "")) return Failure{*fault};
  if (const JsonValue* schema = setup.Find("schema"); schema && schema->text != std::to_string(kSetupJsonSchema)) {
    return Failure{Placed(Tr("SetupImport", "\"schema\" %1 is not one this program reads (it reads %2)"),
                          {schema->text, std::to_string(kSetupJsonSchema)})};
  }
  for (const auto& [key, kind] :
       {std::pair{"file", Kind::String}, std::pair{"parameters", Kind::Array}, std::pair{"name_field", Kind::String},
        std::pair{"name_field_hex", Kind::String}, std::pair{"comment", Kind::String}}) {
    if (auto fault = CheckMember(setup, key, kind, "")) return Failure{*fault};
  }
  const JsonValue* parameters = setup.Find("parameters");
  if (!parameters) return Failure{Tr("SetupImport", "not a JSON setup: \"parameters\" is missing")};
  auto values = Values(*parameters);
  if (!values) return Failure{values.error()};
  auto nameField = NameField(setup);
  if (!nameField) return Failure{nameField.error()};
  const JsonValue* comment = setup.Find("comment");
  if (!comment) return Failure{Tr("SetupImport", "\"comment\" is missing")};

  auto bytes = EncodeSetup(*values, CommentFromShown(comment->text), *nameField);
  if (!bytes) return Failure{Placed(Tr("SetupImport", "the setup cannot be stored: %1"), {bytes.error().description})};
  return std::move(*bytes);
}

std::string JsonTooLargeText() {
  return Placed(Tr("SetupImport", "too large (a setup's JSON is at most %1 bytes)"),
                {std::to_string(kMostSetupJsonBytes)});
}

Expected<std::string, FileError> ReadSetupJson(FileSystem& files, const std::string& path) {
  return ReadWholeFile(files, path, kMostSetupJsonBytes);
}

Expected<SetupContent, std::string> ImportSetupFile(FileSystem& files, const std::string& path) {
  const auto json = ReadSetupJson(files, path);
  if (!json && json.error() == LongerThan(kMostSetupJsonBytes))
    return Failure{Placed(Tr("SetupImport", "the file is %1"), {JsonTooLargeText()})};
  if (!json) return Failure{Placed(Tr("SetupImport", "the file cannot be read (%1)"), {json.error().description})};
  const auto bytes = ImportSetupJson(*json);
  if (!bytes) return Failure{bytes.error()};
  auto setup = DecodeSetup(*bytes);
  if (!setup) return Failure{setup.error().description};
  return std::move(*setup);
}

}  // namespace gridvane
