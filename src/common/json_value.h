#pragma once
// A JSON document read whole into a small tree (common/json_reading.h reads
// it): the setups brought in from JSON are a few kilobytes, so nothing
// streams.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridvane {

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  // Defined where JsonValue is complete: clang cannot make the implicit
  // one, whose vector of pairs holds a JsonValue.
  JsonValue();

  Kind kind = Kind::Null;
  bool boolean = false;
  // A number's literal (so that a whole number is never rounded through a
  // double and a message can quote what the file says; a whole number is
  // written plainly, so "-0" is "0"), or a string's UTF-8 text.
  std::string text;
  std::vector<JsonValue> items;                            // an array's
  std::vector<std::pair<std::string, JsonValue>> members;  // an object's, in order

  // The member named `key` of an object; nullptr when there is none.
  const JsonValue* Find(std::string_view key) const;
};

// The kind's name for a message ("a number", "an object").
const char* JsonKindName(JsonValue::Kind kind);

}  // namespace gridvane
