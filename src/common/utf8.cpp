#include "common/utf8.h"

namespace gridvane {

Utf8Character DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
  const unsigned char lead = byte(0);
  const Utf8Character invalid{lead, 1, false};
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t lowest = 0;  // below it the sequence is an overlong form
  if (lead >= 0xC0 && lead <= 0xDF) { length = 2; code = lead & 0x1Fu; lowest = 0x80; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0Fu; lowest = 0x800; }
  else if (lead >= 0xF0 && lead <= 0xF7) { length = 4; code = lead & 0x07u; lowest = 0x10000; }
  else return invalid;
  if (pos + length > text.size()) return invalid;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return invalid;
    code = (code << 6) | (byte(k) & 0x3Fu);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return invalid;
  return {code, length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += DecodeUtf8(text, pos).length) ++count;
  return count;
}

std::string LeftAligned(std::string_view text, std::size_t width) {
  const std::size_t length = Utf8Length(text);
  return std::string(text) + std::string(length < width ? width - length : 0, ' ');
}

std::string RightAligned(std::string_view text, std::size_t width) {
  const std::size_t length = Utf8Length(text);
  return std::string(length < width ? width - length : 0, ' ') + std::string(text);
}

}  // namespace gridvane
