#pragma once
// A JSON document read whole into a small tree: the setups brought in from
// JSON are a few kilobytes, so nothing streams.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/expected.h"

namespace gridvane {

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  // Defined where JsonValue is complete: clang cannot make the implicit
  // one, whose vector of pairs holds a JsonValue.
  JsonValue();

  Kind kind = Kind::Null;
  bool boolean = false;
  // A number's literal as written (so that a whole number is never rounded
  // through a double), or a string's UTF-8 text.
  std::string text;
  std::vector<JsonValue> items;                            // an array's
  std::vector<std::pair<std::string, JsonValue>> members;  // an object's, in order

  // The member named `key` of an object; nullptr when there is none.
  const JsonValue* Find(std::string_view key) const;
};

// The document that makes up the whole of `text` (blanks around it
// allowed). Fails with a short message naming the offset of the first fault;
// an object naming one key twice and nesting deeper than 64 are faults too.
Expected<JsonValue, std::string> ParseJson(std::string_view text);

// The kind's name for a message ("a number", "an object").
const char* JsonKindName(JsonValue::Kind kind);

}  // namespace gridvane
