#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace gridvane {
namespace {

struct DecodeCase {
  std::string text;
  char32_t code;
  std::size_t length;
  bool valid;
};

TEST(DecodeUtf8, OneCharacterAtTheStart) {
  const DecodeCase cases[] = {
      {"A", U'A', 1, true},
      {std::string("\0", 1), 0, 1, true},
      {"\xC3\xA9", 0xE9, 2, true},
      {"\xC2\x80", 0x80, 2, true},
      {"\xE2\x82\xAC", 0x20AC, 3, true},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      // A lone Latin-1 byte, a continuation byte, overlong forms, a
      // surrogate, past U+10FFFF, a cut-off sequence, a broken one.
      {"\xE9", 0xE9, 1, false},
      {"\x80", 0x80, 1, false},
      {"\xC0\xAF", 0xC0, 1, false},
      {"\xE0\x80\xAF", 0xE0, 1, false},
      {"\xED\xA0\x80", 0xED, 1, false},
      {"\xF4\x90\x80\x80", 0xF4, 1, false},
      {"\xF8\x88\x80\x80\x80", 0xF8, 1, false},
      {"\xE2\x82", 0xE2, 1, false},
      {"\xC3\n", 0xC3, 1, false},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.text);
    const Utf8Character character = DecodeUtf8(c.text, 0);
    EXPECT_EQ(character.code, c.code);
    EXPECT_EQ(character.length, c.length);
    EXPECT_EQ(character.valid, c.valid);
  }
}

TEST(DecodeUtf8, ReadsAtTheGivenPosition) {
  const std::string text = "caf\xC3\xA9";
  EXPECT_EQ(DecodeUtf8(text, 3).code, 0xE9u);
  EXPECT_FALSE(DecodeUtf8(text, 4).valid);
}

TEST(AppendUtf8, EncodesEachLength) {
  std::string out = ">";
  for (const char32_t code : {U'A', char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F600}}) AppendUtf8(out, code);
  EXPECT_EQ(out, ">A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

// Columns line up by characters: "é" takes two bytes and one place.
TEST(Utf8Columns, PadByCharactersNotBytes) {
  EXPECT_EQ(Utf8Length("Poids arri\xC3\xA8re"), 13u);
  EXPECT_EQ(Utf8Length("\xE2\x82\xAC\xF0\x9F\x98\x80"), 2u);
  EXPECT_EQ(Utf8Length("a\xFF" "b"), 3u);  // a stray byte takes a place of its own
  EXPECT_EQ(LeftAligned("arri\xC3\xA8re", 9), "arri\xC3\xA8re  ");
  EXPECT_EQ(RightAligned("\xC3\xA9t\xC3\xA9", 5), "  \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(LeftAligned("toolong", 3), "toolong");
  EXPECT_EQ(RightAligned("", 2), "  ");
}

}  // namespace
}  // namespace gridvane
