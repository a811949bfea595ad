#pragma once
// JSON string literals read: a comment typed into the scripted driver, the
// strings of an imported setup. Writing them is common/json_text.h.

#include <optional>
#include <string>
#include <string_view>

namespace gridvane {

// The UTF-8 text of a JSON string literal that makes up the whole of
// `literal` (blanks around it allowed); nothing when it is not one, or when
// it names a lone surrogate.
std::optional<std::string> ParseJsonString(std::string_view literal);

}  // namespace gridvane
