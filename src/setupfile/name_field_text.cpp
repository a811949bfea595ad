/*
 * Converts the name field between its raw bytes and two readable forms, UTF-8 text and spaced hex.
 * The text form drops trailing zeros and its inverse pads them back; both parsers return nothing
 * for malformed input.
 */
#include "setupfile/name_field_text.h"

#include <cstdio>

#include "common/latin1.h"
#include "setupfile/file_layout.h"

namespace gridvane {

std::string NameFieldText(std::string_view nameField) {
  // Only zeros at the end go; one between other characters stays in the text.
  std::size_t end = nameField.size();
  while (end > 0 && nameField[end - 1] == '\0') --end;
  return Latin1ToUtf8(nameField.substr(0, end));
}

std::string NameFieldHex(const std::string& nameField) {
  std::string hex;
  for (const char byte : nameField) {
    char pair[4];
    // Without the unsigned cast, a byte such as 0xE9 could be sign-extended and print as FFFFFFE9.
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(byte));
    if (!hex.empty()) hex += ' ';
    hex += pair;
  }
  return hex;
}

std::optional<std::string> NameFieldFromText(std::string_view text) {
  auto bytes = Utf8ToLatin1(text);
  // Length is checked after conversion, so a character of two UTF-8 bytes counts once.
  if (!bytes || bytes->size() > static_cast<std::size_t>(kNameLength)) return std::nullopt;
  bytes->resize(kNameLength, '\0');
  return bytes;
}

std::optional<std::string> NameFieldFromHex(std::string_view hex) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  // Eight pairs with one blank between them.
  if (hex.size() != 3 * kNameLength - 1) return std::nullopt;
  std::string bytes;
  for (std::size_t k = 0; k < static_cast<std::size_t>(kNameLength); ++k) {
    const int high = digit(hex[3 * k]);
    const int low = digit(hex[3 * k + 1]);
    // The last pair has no blank after it: for k = 7, index 23 would lie past the 23 characters.
    if (high < 0 || low < 0 || (k + 1 < static_cast<std::size_t>(kNameLength) && hex[3 * k + 2] != ' ')) {
      return std::nullopt;
    }
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

}  // namespace gridvane
