#include "common/latin1.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gridvane {
namespace {

TEST(Latin1ToUtf8, EveryByteRoundTrips) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::string text = Latin1ToUtf8(all);
  EXPECT_EQ(text.size(), 128u + 2u * 128u);  // bytes 128 to 255 take two
  EXPECT_EQ(Utf8CharacterCount(text), 256u);
  EXPECT_EQ(Utf8ToLatin1(text), all);
}

struct Latin1Case {
  std::string bytes;
  std::string utf8;
};

class Latin1ToUtf8Test : public ::testing::TestWithParam<Latin1Case> {};

TEST_P(Latin1ToUtf8Test, EachByteIsTheCharacterOfThatCode) {
  EXPECT_EQ(Latin1ToUtf8(GetParam().bytes), GetParam().utf8);
  EXPECT_EQ(Utf8ToLatin1(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, Latin1ToUtf8Test,
                         ::testing::Values(Latin1Case{"", ""}, Latin1Case{"Fast 1\r", "Fast 1\r"},
                                           Latin1Case{std::string("\0\x7F", 2), std::string("\0\x7F", 2)},
                                           Latin1Case{"\x80", "\xC2\x80"}, Latin1Case{"\xE9", "\xC3\xA9"},
                                           Latin1Case{"\xFF", "\xC3\xBF"},
                                           Latin1Case{"caf\xE9!", "caf\xC3\xA9!"}));

struct Utf8Case {
  std::string text;
  std::optional<std::string> bytes;
  std::size_t characters;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, ConvertsOrRefusesAndCounts) {
  EXPECT_EQ(Utf8ToLatin1(GetParam().text), GetParam().bytes);
  EXPECT_EQ(Utf8CharacterCount(GetParam().text), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Test,
    ::testing::Values(
        Utf8Case{"", std::string(), 0}, Utf8Case{"abc", std::string("abc"), 3},
        Utf8Case{"\xC3\xA9", std::string("\xE9"), 1},
        Utf8Case{"\xC4\x80", std::nullopt, 1},          // U+0100, above 255
        Utf8Case{"\xE2\x82\xAC", std::nullopt, 1},      // the euro sign
        Utf8Case{"\xF0\x9F\x98\x80", std::nullopt, 2},  // outside the BMP: two UTF-16 units
        Utf8Case{"\xC3", std::nullopt, 1},              // cut short
        Utf8Case{"\xE9", std::nullopt, 1},              // a bare Latin-1 byte is no UTF-8
        Utf8Case{"\x80", std::nullopt, 1},              // a lone continuation byte
        Utf8Case{"\xC1\xA9", std::nullopt, 2},          // overlong form of 'i'
        Utf8Case{"\xC0\x80", std::nullopt, 2},          // overlong NUL
        Utf8Case{"\xED\xA0\x80", std::nullopt, 3},      // a surrogate
        Utf8Case{"\xF4\x90\x80\x80", std::nullopt, 4},  // beyond U+10FFFF
        Utf8Case{"a\xC3(b", std::nullopt, 4}));

// Runs of ASCII are copied eight bytes at a time: a character beyond ASCII
// at any place of a longer text, on either side of an eight-byte boundary,
// is still converted where it stands.
TEST(Latin1ToUtf8, CharacterBeyondAsciiAtEveryPlace) {
  for (std::size_t at = 0; at < 20; ++at) {
    std::string bytes(20, 'a');
    bytes[at] = '\xE9';
    std::string text(20, 'a');
    text.replace(at, 1, "\xC3\xA9");
    EXPECT_EQ(Latin1ToUtf8(bytes), text) << "at " << at;
    EXPECT_EQ(Utf8ToLatin1(text), bytes) << "at " << at;
    std::string refused(20, 'a');
    refused.replace(at, 1, "\xE2\x82\xAC");  // the euro sign
    EXPECT_EQ(Utf8ToLatin1(refused), std::nullopt) << "at " << at;
  }
}

TEST(AppendUtf8AsLatin1, AppendsAndReportsARefusal) {
  std::string out = "x";
  EXPECT_TRUE(AppendUtf8AsLatin1(out, "caf\xC3\xA9"));
  EXPECT_EQ(out, "xcaf\xE9");
  EXPECT_FALSE(AppendUtf8AsLatin1(out, "\xE2\x82\xAC"));
  std::string widened = "x";
  AppendLatin1AsUtf8(widened, "caf\xE9");
  EXPECT_EQ(widened, "xcaf\xC3\xA9");
}

// The conversions work a word and a chunk at a time. Texts of every length
// around the chunk and word sizes, mixing ASCII, Latin-1 letters and line
// ends at shifting places, convert as a character-by-character reference
// does, in both directions and with both line-end rules.
TEST(Latin1Conversion, AgreesWithACharacterByCharacterReference) {
  const std::string pieces[] = {"a", "Lap 12 ", "\r", "\n", "\xE9", "\xFF", "\r\n", "xyz", "\x80", "0123456789"};
  for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 63u, 255u, 256u, 257u, 300u, 511u, 512u, 513u, 1000u}) {
    for (std::size_t shift = 0; shift < 5; ++shift) {
      std::string bytes;
      for (std::size_t k = shift; bytes.size() < length; k += 3) bytes += pieces[k % std::size(pieces)];
      bytes.resize(length);

      std::string text, widenedText, storedBytes;
      for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const std::string utf8 = c < 0x80 ? std::string(1, ch)
                                          : std::string{static_cast<char>(0xC0 | (c >> 6)),
                                                        static_cast<char>(0x80 | (c & 0x3F))};
        text += utf8;
        widenedText += utf8;
        if (ch == '\r') widenedText += '\n';
        if (ch != '\n') storedBytes += ch;
      }
      const std::string where = "length " + std::to_string(length) + ", shift " + std::to_string(shift);

      std::string out = "<";
      AppendLatin1AsUtf8(out, bytes);
      EXPECT_EQ(out, "<" + text) << where;
      out = "<";
      AppendLatin1AsUtf8WideningCr(out, bytes);
      EXPECT_EQ(out, "<" + widenedText) << where;
      out = "<";
      EXPECT_TRUE(AppendUtf8AsLatin1(out, text)) << where;
      EXPECT_EQ(out, "<" + bytes) << where;
      out = "<";
      EXPECT_TRUE(AppendUtf8AsLatin1DroppingLf(out, text)) << where;
      EXPECT_EQ(out, "<" + storedBytes) << where;
      // A character above 255 at the end is refused after any amount of text.
      EXPECT_FALSE(AppendUtf8AsLatin1DroppingLf(out, text + "\xE2\x82\xAC")) << where;
    }
  }
}

TEST(AppendUtf8AsLatin1DroppingLf, ACharacterCutByALineFeedIsRefused) {
  std::string out;
  EXPECT_FALSE(AppendUtf8AsLatin1DroppingLf(out, "A\xC3\nB"));
}

}  // namespace
}  // namespace gridvane
