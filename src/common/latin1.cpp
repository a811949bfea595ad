#include "common/latin1.h"

#include "common/utf8.h"

namespace gridvane {
namespace {

// Bytes to UTF-8; with `widenCr` a line feed follows every carriage return.
void AppendLatin1(std::string& out, std::string_view bytes, bool widenCr) {
  out.reserve(out.size() + bytes.size() + bytes.size() / 4);  // one growth for most texts
  for (const char byte : bytes) {
    AppendUtf8(out, static_cast<unsigned char>(byte));
    if (widenCr && byte == '\r') out += '\n';
  }
}

// UTF-8 to bytes; with `dropLf` every line feed is left out. False on a
// character above 255 or an invalid sequence.
bool AppendUtf8(std::string& out, std::string_view text, bool dropLf) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = DecodeUtf8(text, i);
    if (!character.valid || character.code > 0xFF) return false;
    i += character.length;
    if (!(dropLf && character.code == U'\n')) out += static_cast<char>(character.code);
  }
  return true;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  AppendLatin1AsUtf8(out, bytes);
  return out;
}

void AppendLatin1AsUtf8(std::string& out, std::string_view bytes) { AppendLatin1(out, bytes, false); }

void AppendLatin1AsUtf8WideningCr(std::string& out, std::string_view bytes) { AppendLatin1(out, bytes, true); }

std::optional<std::string> Utf8ToLatin1(std::string_view text) {
  std::string out;
  if (!AppendUtf8AsLatin1(out, text)) return std::nullopt;
  return out;
}

bool AppendUtf8AsLatin1(std::string& out, std::string_view text) { return AppendUtf8(out, text, false); }

bool AppendUtf8AsLatin1DroppingLf(std::string& out, std::string_view text) { return AppendUtf8(out, text, true); }

std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = DecodeUtf8(text, i);
    i += character.length;
    count += character.valid && character.code >= 0x10000 ? 2 : 1;
  }
  return count;
}

std::u32string PathCharacters(std::string_view path) {
  std::u32string characters;
  for (std::size_t i = 0; i < path.size();) {
    // An invalid byte comes back as its own value: its Latin-1 character.
    const Utf8Character character = DecodeUtf8(path, i);
    i += character.length;
    characters.push_back(character.code);
  }
  return characters;
}

}  // namespace gridvane
