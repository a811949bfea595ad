#pragma once
// JSON read from outside: an imported setup, a comment typed into the
// scripted driver. The library (nlohmann-json) reads the text and checks its
// grammar, its numbers and its UTF-8; this adds the limits a stranger's file
// must keep. Writing JSON is common/json_text.h.

#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "common/json_value.h"

namespace gridvane {

// The document that makes up the whole of `text` (blanks around it and a
// UTF-8 byte-order mark in front allowed). Fails with a short message naming
// the offset of the byte where reading stopped ("at offset 16: ..."); an
// object naming one key twice, a value inside more than 64 arrays and
// objects, and a string that is not valid UTF-8 are faults too.
Expected<JsonValue, std::string> ParseJson(std::string_view text);

// The UTF-8 text of a JSON string literal that makes up the whole of
// `literal` (blanks around it allowed); nothing when it is not one, or when
// it names a lone surrogate.
std::optional<std::string> ParseJsonString(std::string_view literal);

}  // namespace gridvane
