#include "common/json_text.h"

#include "common/utf8.h"

namespace gridvane {

std::string JsonString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char c = utf8[pos];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      const Utf8Character character = DecodeUtf8(utf8, pos);
      if (character.valid) {
        out.append(utf8, pos, character.length);
        pos += character.length;
      } else {
        out += "\xEF\xBF\xBD";  // U+FFFD
        ++pos;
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

}  // namespace gridvane
