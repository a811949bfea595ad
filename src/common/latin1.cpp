#include "common/latin1.h"

#include <cstdint>
#include <cstring>

namespace gridvane {
namespace {

// Decodes one UTF-8 sequence at text[i]; returns its code point and advances
// i, or returns -1 for an invalid sequence (advancing i by one byte).
long DecodeOne(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) { ++i; return lead; }
  int extra = 0;
  long code = 0;
  long minimum = 0;
  if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; minimum = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; minimum = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; minimum = 0x10000; }
  else { ++i; return -1; }
  if (i + static_cast<std::size_t>(extra) >= text.size()) { ++i; return -1; }
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) { ++i; return -1; }
    code = (code << 6) | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) { ++i; return -1; }
  i += static_cast<std::size_t>(extra) + 1;
  return code;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Number of ASCII characters from text[i] on.
std::size_t AsciiRun(std::string_view text, std::size_t i) {
  std::size_t end = i;
  // Eight bytes at a time while none of them has its high bit set.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  for (std::uint64_t word; end + 8 <= text.size(); end += 8) {
    std::memcpy(&word, text.data() + end, 8);
    if (word & kHighBits) break;
  }
  while (end < text.size() && IsAscii(text[end])) ++end;
  return end - i;
}

}  // namespace

// Both directions copy runs of ASCII, the usual content, as blocks.

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  AppendLatin1AsUtf8(out, bytes);
  return out;
}

void AppendLatin1AsUtf8(std::string& out, std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t run = AsciiRun(bytes, i);
    out.append(bytes.data() + i, run);
    for (i += run; i < bytes.size() && !IsAscii(bytes[i]); ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

std::optional<std::string> Utf8ToLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  if (!AppendUtf8AsLatin1(out, text)) return std::nullopt;
  return out;
}

bool AppendUtf8AsLatin1(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t run = AsciiRun(text, i);
    out.append(text.data() + i, run);
    i += run;
    if (i == text.size()) break;
    const long code = DecodeOne(text, i);
    if (code < 0 || code > 0xFF) return false;
    out.push_back(static_cast<char>(code));
  }
  return true;
}

std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) { ++i; ++count; continue; }
    long code = DecodeOne(text, i);
    count += code >= 0x10000 ? 2 : 1;
  }
  return count;
}

}  // namespace gridvane
