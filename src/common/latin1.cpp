#include "common/latin1.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/utf8.h"

namespace gridvane {
namespace {

// The code of the UTF-8 character at text[i], advancing i past it; -1 for
// a byte that starts no valid sequence (advancing i by one byte).
long DecodeOne(std::string_view text, std::size_t& i) {
  const Utf8Character character = DecodeUtf8(text, i);
  i += character.length;
  return character.valid ? static_cast<long>(character.code) : -1;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// How many of the eight bytes at p, from the first on, are ASCII and not
// `special` (when kSpecial): 8 when all are. Comments are mostly such runs,
// which are then copied a word at a time. `word` receives the eight bytes.
template <bool kSpecial>
std::size_t PlainPrefix(const char* p, char special, std::uint64_t& word) {
  std::memcpy(&word, p, 8);
  std::uint64_t ending = word & kHighBits;
  if constexpr (kSpecial) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(special));  // zero where `special` is
    ending |= (x - kOnes) & ~x & kHighBits;  // exact up to the first such zero
  }
  if (ending == 0) return 8;
  // The lowest flag marks the first byte that ends the run, in memory order
  // on a little-endian machine; elsewhere the caller goes byte by byte.
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(ending)) / 8;
  }
  return 0;
}

// The conversions write into a buffer on the stack and append it to `out`
// a chunk at a time, one append per chunk instead of one per character.
constexpr std::size_t kChunk = 256;

// Bytes to UTF-8; with kWidenCr a line feed follows every carriage return.
template <bool kWidenCr>
void AppendLatin1(std::string& out, std::string_view bytes) {
  char buffer[2 * kChunk];  // a byte becomes at most two
  while (!bytes.empty()) {
    const std::size_t size = std::min(bytes.size(), kChunk);
    char* p = buffer;
    for (std::size_t i = 0; i < size;) {
      if (i + 8 <= size) {
        // The whole word is copied (the buffer has room); the plain part counts.
        std::uint64_t word;
        const std::size_t plain = PlainPrefix<kWidenCr>(bytes.data() + i, '\r', word);
        std::memcpy(p, &word, 8);
        p += plain;
        i += plain;
        if (plain == 8) continue;
      }
      const auto c = static_cast<unsigned char>(bytes[i++]);
      if (c < 0x80) {
        *p++ = static_cast<char>(c);
        if (kWidenCr && c == '\r') *p++ = '\n';
      } else {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    out.append(buffer, static_cast<std::size_t>(p - buffer));
    bytes.remove_prefix(size);
  }
}

// UTF-8 to bytes; with kDropLf every line feed is left out. False on a
// character above 255 or an invalid sequence.
template <bool kDropLf>
bool AppendUtf8(std::string& out, std::string_view text) {
  char buffer[kChunk];
  std::size_t i = 0;
  while (i < text.size()) {
    char* p = buffer;
    // Each step below writes at most eight bytes.
    while (i < text.size() && static_cast<std::size_t>(p - buffer) + 8 <= kChunk) {
      if (i + 8 <= text.size()) {
        // The whole word is copied (the buffer has room); the plain part counts.
        std::uint64_t word;
        const std::size_t plain = PlainPrefix<kDropLf>(text.data() + i, '\n', word);
        std::memcpy(p, &word, 8);
        p += plain;
        i += plain;
        if (plain == 8) continue;
      }
      if (IsAscii(text[i])) {
        if (!(kDropLf && text[i] == '\n')) *p++ = text[i];
        ++i;
        continue;
      }
      const long code = DecodeOne(text, i);
      if (code < 0 || code > 0xFF) return false;
      *p++ = static_cast<char>(code);
    }
    out.append(buffer, static_cast<std::size_t>(p - buffer));
  }
  return true;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  AppendLatin1AsUtf8(out, bytes);
  return out;
}

void AppendLatin1AsUtf8(std::string& out, std::string_view bytes) { AppendLatin1<false>(out, bytes); }

void AppendLatin1AsUtf8WideningCr(std::string& out, std::string_view bytes) { AppendLatin1<true>(out, bytes); }

std::optional<std::string> Utf8ToLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  if (!AppendUtf8AsLatin1(out, text)) return std::nullopt;
  return out;
}

bool AppendUtf8AsLatin1(std::string& out, std::string_view text) { return AppendUtf8<false>(out, text); }

bool AppendUtf8AsLatin1DroppingLf(std::string& out, std::string_view text) { return AppendUtf8<true>(out, text); }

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

std::u32string PathCharacters(std::string_view path) {
  std::u32string characters;
  characters.reserve(path.size());
  std::size_t i = 0;
  while (i < path.size()) {
    const std::size_t start = i;
    const long code = DecodeOne(path, i);
    characters.push_back(code >= 0 ? static_cast<char32_t>(code)
                                   : static_cast<char32_t>(static_cast<unsigned char>(path[start])));
  }
  return characters;
}

}  // namespace gridvane
