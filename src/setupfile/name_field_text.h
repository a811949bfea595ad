#pragma once
// The 8-byte name field as people, the command line and JSON see it, and
// the way back.

#include <optional>
#include <string>
#include <string_view>

namespace gridvane {

// The name field as text: its trailing zero bytes (the padding of a short
// name) dropped, each byte the character of the same code.
std::string NameFieldText(std::string_view nameField);

// The name field's bytes in hex, as "41 54 4C ...".
std::string NameFieldHex(const std::string& nameField);

// The 8 bytes of a name field given as NameFieldText gives it: each
// character the byte of its code, zero-padded. Nothing for a text of more
// than 8 characters or with a character above 255.
std::optional<std::string> NameFieldFromText(std::string_view text);

// The same from NameFieldHex's form; nothing unless it is 8 such pairs.
std::optional<std::string> NameFieldFromHex(std::string_view hex);

}  // namespace gridvane
