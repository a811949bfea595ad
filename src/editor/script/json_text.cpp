#include "editor/script/json_text.h"

#include <cstdint>

namespace gridvane {
namespace {

// The lead byte carries the length and the top bits, and each following byte six more bits. For
// example 0x20AC takes the three-byte branch and gives E2 82 AC. The caller must already have
// combined surrogate pairs.
void AppendUtf8(std::string& out, std::uint32_t code) {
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

// Length of the valid UTF-8 sequence at text[pos], 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF are invalid).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only begin overlong forms, so two-byte sequences
  // need no range check further down.
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
  else return 0;
  // This must come before the loop, which would otherwise read past the end of a text cut off in
  // mid-character.
  if (pos + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, which is overlong, and ED A0
  // 80 to 0xD800, a surrogate.
  if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
  if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
  return length;
}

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

std::string JsonString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char c = utf8[pos];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceLength(utf8, pos);
      if (length == 0) {
        out += "\xEF\xBF\xBD";  // U+FFFD
        // Only the one bad byte is skipped, so a valid character right after it survives: C3
        // followed by "A" gives U+FFFD and then "A".
        ++pos;
      } else {
        out.append(utf8, pos, length);
        pos += length;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
    ++pos;
  }
  out += '"';
  return out;
}

std::optional<std::string> ParseJsonString(std::string_view literal) {
  while (!literal.empty() && IsBlank(literal.front())) literal.remove_prefix(1);
  while (!literal.empty() && IsBlank(literal.back())) literal.remove_suffix(1);
  // The size check refuses a lone quote, which would otherwise count as both the opening and the
  // closing one.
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
    // JSON allows control characters only as escapes. The cast matters where char is signed, since
    // bytes from 0x80 up would be negative there and be refused too.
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
        // ReadHex4 has found four digits, so pos is at most the literal's size and the substr
        // below cannot throw.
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
