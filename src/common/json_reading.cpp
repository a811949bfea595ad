#include "common/json_reading.h"

#include <cstdint>

#include "common/utf8.h"

namespace gridvane {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits of a \u escape at text[pos]; nothing when malformed.
std::optional<std::uint32_t> ReadHex4(std::string_view text, std::size_t pos) {
  if (pos + 4 > text.size()) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int digit = HexValue(text[pos + k]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::string> ParseJsonString(std::string_view literal) {
  while (!literal.empty() && IsBlank(literal.front())) literal.remove_prefix(1);
  while (!literal.empty() && IsBlank(literal.back())) literal.remove_suffix(1);
  if (literal.size() < 2 || literal.front() != '"') return std::nullopt;

  std::string out;
  std::size_t pos = 1;
  while (pos < literal.size()) {
    const char c = literal[pos];
    if (c == '"') {
      // The closing quote must end the literal.
      if (pos + 1 != literal.size()) return std::nullopt;
      return out;
    }
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    if (c != '\\') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 >= literal.size()) return std::nullopt;
    const char escape = literal[pos + 1];
    pos += 2;
    switch (escape) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto code = ReadHex4(literal, pos);
        if (!code) return std::nullopt;
        pos += 4;
        if (*code >= 0xDC00 && *code <= 0xDFFF) return std::nullopt;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
          // A high surrogate must be followed by the escape of a low one.
          if (literal.substr(pos, 2) != "\\u") return std::nullopt;
          auto low = ReadHex4(literal, pos + 2);
          if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
          pos += 6;
          *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(out, *code);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;  // no closing quote
}

}  // namespace gridvane
