#include "common/json_value.h"

#include "common/translation.h"

namespace gridvane {

JsonValue::JsonValue() = default;

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [name, member] : members) {
    if (name == key) return &member;
  }
  return nullptr;
}

const char* JsonKindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Null: return TrNoop("SetupImport", "null");
    case JsonValue::Kind::Bool: return TrNoop("SetupImport", "true or false");
    case JsonValue::Kind::Number: return TrNoop("SetupImport", "a number");
    case JsonValue::Kind::String: return TrNoop("SetupImport", "a string");
    case JsonValue::Kind::Array: return TrNoop("SetupImport", "an array");
    case JsonValue::Kind::Object: return TrNoop("SetupImport", "an object");
  }
  return "";
}

}  // namespace gridvane
