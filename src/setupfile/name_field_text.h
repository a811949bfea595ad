#pragma once
// The name field of a setup as people read it.

#include <string>
#include <string_view>

namespace gridvane {

// The 8-byte name field as text: its trailing zero bytes (the padding of a
// short name) dropped, each byte the character of the same code.
std::string NameFieldText(std::string_view nameField);

}  // namespace gridvane
