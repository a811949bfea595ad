#pragma once
// JSON string literals for the scripted driver: writing window text out,
// reading a comment in.

#include <optional>
#include <string>
#include <string_view>

namespace gridvane {

// The text as a JSON string literal, quotes included. Quotes, backslashes
// and control characters are escaped; other UTF-8 passes unchanged, and a
// byte that is not valid UTF-8 becomes U+FFFD so the output stays JSON.
std::string JsonString(std::string_view utf8);

// The UTF-8 text of a JSON string literal that makes up the whole of
// `literal` (blanks around it allowed); nothing when it is not one, or when
// it names a lone surrogate.
std::optional<std::string> ParseJsonString(std::string_view literal);

}  // namespace gridvane
