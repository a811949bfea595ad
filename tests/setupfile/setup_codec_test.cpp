/*
 * Pins the byte layout of a setup and the rules for converting its values and comment, by
 * encoding, decoding and comparing with one shared fixture. Many cases change a single stretch of
 * the fixture, so a failure points at one rule. The two directions do not mirror each other:
 * decoding adds a line feed after each carriage return and turns Latin-1 into UTF-8, while
 * encoding drops line feeds and refuses what it cannot store. Faults come back as errors whose
 * exact texts are part of what is checked.
 */
#include "setupfile/setup_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "setup_fixture.h"
#include "setupfile/file_layout.h"

namespace gridvane {
namespace {

using testing::DistinctFieldTexts;
using testing::DistinctFileBytes;

// Lowest byte first: 300, or 0x12C, becomes 2C 01 00 00. The braces build the string from four
// characters, so zero bytes are kept.
std::string Length4(std::size_t n) {
  return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF), static_cast<char>((n >> 16) & 0xFF),
          static_cast<char>((n >> 24) & 0xFF)};
}

// The distinct fixture's fixed part followed by a comment of the given bytes.
std::string WithComment(const std::string& stored) {
  // The fixture's own length and comment are cut off and written anew, so the announced length
  // agrees with the bytes that follow.
  return DistinctFileBytes().substr(0, kCommentLengthOffset) + Length4(stored.size()) + stored;
}

// Overwrites only the four length bytes, leaving the comment and file size alone, so that the
// announced length and the real one can disagree.
std::string WithCommentLength(std::string bytes, const std::string& length4) {
  bytes.replace(kCommentLengthOffset, 4, length4);
  return bytes;
}

// Comparing the whole string catches a field at a wrong offset as well as a stray byte between
// fields.
TEST(SetupLayout, EncodePinsEveryOffset) {
  auto bytes = EncodeSetup(DistinctFieldTexts(), "A\r\nB", "ATLANTA.");
  ASSERT_TRUE(bytes.has_value()) << bytes.error().description;
  EXPECT_EQ(*bytes, DistinctFileBytes());
}

TEST(SetupLayout, DecodeReadsEveryOffset) {
  auto content = DecodeSetup(DistinctFileBytes());
  ASSERT_TRUE(content.has_value()) << content.error().description;
  const auto texts = DistinctFieldTexts();
  // The index is the field's number, not its place in the file: field 15 lies at offset 4 and
  // field 0 at offset 48.
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(content->values[static_cast<std::size_t>(i)], std::stod(texts[static_cast<std::size_t>(i)])) << "field " << i;
  }
  EXPECT_EQ(content->comment, "A\r\nB");
  EXPECT_EQ(content->nameField, "ATLANTA.");
}

TEST(SetupLayout, HeaderNameAndZeroBlockAreNeverRead) {
  std::string bytes = DistinctFileBytes();
  // The length of 4 is given because a plain literal would end at its first zero byte.
  bytes.replace(0, 4, std::string("\0\0\0\0", 4));
  bytes.replace(kZeroBlockOffset, 4, "WXYZ");
  auto content = DecodeSetup(bytes);
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(content->values, DecodeSetup(DistinctFileBytes())->values);
  EXPECT_EQ(content->comment, "A\r\nB");
}

// A save in place can leave older bytes behind a shorter comment; the announced length alone says
// where the comment ends.
TEST(SetupLayout, BytesPastTheCommentAreIgnored) {
  auto content = DecodeSetup(DistinctFileBytes() + "trailing old comment");
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(content->comment, "A\r\nB");
}

struct CommentCase {
  const char* name;
  std::string stored;  // comment bytes in the file
  std::string shown;   // the comments box's text
};

void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.name; }

class StoredComment : public ::testing::TestWithParam<CommentCase> {};

TEST_P(StoredComment, ReadsIntoTheCommentsBox) {
  const CommentCase& c = GetParam();
  auto content = DecodeSetup(WithComment(c.stored));
  ASSERT_TRUE(content.has_value()) << content.error().description;
  EXPECT_EQ(content->comment, c.shown);
}

// The line feed is added after each carriage return without a look at what follows, so a stored
// "A\r\nB" shows as "A\r\n\nB". Strings holding a zero byte are built with a length, or they would
// stop at it.
INSTANTIATE_TEST_SUITE_P(Cases, StoredComment, ::testing::Values(
    CommentCase{"Empty", "", ""},
    CommentCase{"CarriageReturnGainsLineFeed", "A\rB", "A\r\nB"},
    CommentCase{"StoredCrLfGainsASecondLineFeed", "A\r\nB", "A\r\n\nB"},
    CommentCase{"LoneLineFeedStays", "A\nB", "A\nB"},
    CommentCase{"HighBytesAreLatin1", "\xE9t\xE9\xFF", "\xC3\xA9t\xC3\xA9\xC3\xBF"},
    CommentCase{"ZeroByteKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// Six characters go in and three bytes come out, so the stored length has to be counted after the
// line feeds are dropped. The expected literal is split because the A would otherwise join the
// \x00 escape.
TEST(SetupComment, WritingDropsLineFeedsAndKeepsCarriageReturns) {
  auto bytes = EncodeSetup(DistinctFieldTexts(), "A\r\n\nB\n", "");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(kCommentLengthOffset), std::string("\x03\x00\x00\x00" "A\rB", 7));
}

// The length field is written even for no comment, so the smallest file is the fixed part of 144
// bytes.
TEST(SetupComment, EmptyCommentWritesLengthZeroAndNoBytes) {
  auto bytes = EncodeSetup(DistinctFieldTexts(), "", "");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), 144u);
  EXPECT_EQ(bytes->substr(kCommentLengthOffset), std::string(4, '\0'));
}

TEST(SetupComment, Latin1CharactersRoundTrip) {
  std::string all;
  for (int c = 1; c < 256; ++c) {
    // Carriage return and line feed are left out because the conversions treat them specially;
    // zero is not in the loop. That leaves 253 characters.
    if (c != '\r' && c != '\n') all.push_back(static_cast<char>(c));
  }
  auto shown = DecodeSetup(WithComment(all));
  ASSERT_TRUE(shown.has_value());
  auto bytes = EncodeSetup(DistinctFieldTexts(), shown->comment, "");
  ASSERT_TRUE(bytes.has_value()) << bytes.error().description;
  EXPECT_EQ(bytes->substr(kCommentOffset), all);
}

// The limit applies to the text as given: 32768 characters are refused although only 16384 bytes
// would be stored.
TEST(SetupComment, LimitCountsCharactersBeforeLineFeedsAreDropped) {
  std::string lines;
  for (int i = 0; i < 16384; ++i) lines += "\r\n";  // 32768 characters, 16384 once written
  auto refused = EncodeSetup(DistinctFieldTexts(), lines, "");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().description, "Comment longer than 32767 characters");

  auto accepted = EncodeSetup(DistinctFieldTexts(), std::string(32767, 'x'), "");
  ASSERT_TRUE(accepted.has_value());
  EXPECT_EQ(accepted->size(), 144u + 32767u);
}

// Each accented letter is two bytes in UTF-8 but one character and one stored byte. 32767 of them
// pass at 65534 bytes, and a single one more is refused.
TEST(SetupComment, LimitCountsCharactersNotBytes) {
  std::string accents;
  for (int i = 0; i < 32767; ++i) accents += "\xC3\xA9";  // 32767 characters in 65534 bytes
  auto accepted = EncodeSetup(DistinctFieldTexts(), accents, "");
  ASSERT_TRUE(accepted.has_value()) << accepted.error().description;
  EXPECT_EQ(accepted->substr(kCommentOffset), std::string(32767, '\xE9'));

  auto refused = EncodeSetup(DistinctFieldTexts(), accents + "\xC3\xA9", "");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().description, "Comment longer than 32767 characters");
}

TEST(SetupComment, LineFeedsAreDroppedAmongLatin1Characters) {
  auto bytes = EncodeSetup(DistinctFieldTexts(), "\xC3\xA9\n\xC3\xBC\r\n", "");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(kCommentLengthOffset), std::string("\x03\x00\x00\x00" "\xE9\xFC\r", 7));
}

// \xC3 opens a two-byte character and needs a continuation byte next, which a line feed is not.
// The text is refused instead of being stored with a guessed letter.
TEST(SetupComment, CharacterCutByALineFeedCannotBeStored) {
  auto refused = EncodeSetup(DistinctFieldTexts(), "A\xC3\nB", "");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().description, "Comment holds a character that a setup file cannot store");
}

// The euro sign is U+20AC, or 8364, beyond what one Latin-1 byte holds. The save rule for file
// names puts "?" in such a place, but a comment is refused.
TEST(SetupComment, CharacterAbove255CannotBeStored) {
  auto refused = EncodeSetup(DistinctFieldTexts(), "Lap \xE2\x82\xAC", "");  // a euro sign
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().description, "Comment holds a character that a setup file cannot store");
}

// The value read back is compared only when writing succeeds; rows with a failure leave it at 0.
struct ValueCase {
  int field;
  const char* text;
  const char* failure;  // nullptr: written
  double readBack;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << "field " << c.field << " \"" << c.text << '"'; }

class FieldValueRoundTrip : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FieldValueRoundTrip, WritesAndReadsBack) {
  const ValueCase& c = GetParam();
  auto texts = DistinctFieldTexts();
  texts[static_cast<std::size_t>(c.field)] = c.text;
  auto bytes = EncodeSetup(texts, "", "");
  if (c.failure) {
    // A refusal gives no bytes to decode, so the case ends here.
    ASSERT_FALSE(bytes.has_value());
    EXPECT_EQ(bytes.error().description, c.failure);
    return;
  }
  ASSERT_TRUE(bytes.has_value()) << bytes.error().description;
  EXPECT_EQ(DecodeSetup(*bytes)->values[static_cast<std::size_t>(c.field)], c.readBack);
}

// Fractions are cut toward zero, and some values outside the field's range wrap: in field 0,
// 4294967295 reads back as -1, and in field 31, -1 reads back as 65535. The sides differ:
// -4294967296 is written as 0, while 4294967296 is refused. Larger values change the error: field
// 29 gives "Invalid argument" for 65536 and "Overflow" for 8388608. An empty text or a lone "-"
// counts as 0.
INSTANTIATE_TEST_SUITE_P(Boundaries, FieldValueRoundTrip, ::testing::Values(
    ValueCase{0, "-1", nullptr, -1},
    ValueCase{0, "-2147483648", nullptr, -2147483648.0},
    ValueCase{0, "2147483647", nullptr, 2147483647},
    ValueCase{32, "-1500", nullptr, -1500},
    ValueCase{28, "0", nullptr, 0},
    ValueCase{28, "65535", nullptr, 65535},
    ValueCase{31, "-1", nullptr, 65535},
    ValueCase{5, "", nullptr, 0},
    ValueCase{5, "-", nullptr, 0},
    ValueCase{0, "2.5", nullptr, 2},
    ValueCase{0, "-2.5", nullptr, -2},
    ValueCase{0, "4294967295", nullptr, -1},
    ValueCase{0, "-4294967296", nullptr, 0},
    ValueCase{28, "-65536", nullptr, 0},
    ValueCase{28, "65535.9", nullptr, 65535},
    ValueCase{0, "-0.5", "Invalid argument", 0},
    ValueCase{0, "4294967296", "Invalid argument", 0},
    ValueCase{0, "549755813888", "Overflow", 0},
    ValueCase{29, "65536", "Invalid argument", 0},
    ValueCase{29, "8388608", "Overflow", 0}));

// Numbers and texts are two ways into the encoder and must give the same bytes, both for whole
// values and when one has a fraction.
TEST(SetupEncoding, ValuesEncodeAsTheirFieldTextsDo) {
  auto content = DecodeSetup(DistinctFileBytes());
  ASSERT_TRUE(content.has_value());
  auto fromValues = EncodeSetup(content->values, content->comment, content->nameField);
  ASSERT_TRUE(fromValues.has_value()) << fromValues.error().description;
  EXPECT_EQ(*fromValues, DistinctFileBytes());

  std::array<double, kFieldCount> values = content->values;
  values[0] = 2.5;  // a fraction sends every value the long way
  auto texts = DistinctFieldTexts();
  texts[0] = "2.5";
  EXPECT_EQ(EncodeSetup(values, "", "").value(), EncodeSetup(texts, "", "").value());
}

// The first value in file order that a writer refuses names the failure,
// and a refused value is reported before any fault of the comment.
TEST(SetupEncoding, FailuresComeInFileOrderThenTheComment) {
  // Field 0 has the lower number but field 15 comes first in the file, so its overflow is the one
  // reported. The comment of 40000 characters is also too long and goes unmentioned.
  auto texts = DistinctFieldTexts();
  texts[0] = "4294967296";    // offset 48: invalid argument
  texts[15] = "549755813888";  // offset 4: overflow
  auto refused = EncodeSetup(texts, std::string(40000, 'x'), "");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().description, "Overflow");

  // With field 15 acceptable again, field 0 is the first refusal, still ahead of the euro sign in
  // the comment.
  texts[15] = "31";
  refused = EncodeSetup(texts, "\xE2\x82\xAC", "");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().description, "Invalid argument");
}

struct BrokenCase {
  const char* name;
  std::string bytes;
  const char* description;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, IsRefused) {
  auto content = DecodeSetup(GetParam().bytes);
  ASSERT_FALSE(content.has_value());
  EXPECT_EQ(content.error().description, GetParam().description);
}

// The sizes sit next to the limits: 143 bytes is one short of the fixed part, and 146 holds two of
// the three announced comment bytes. The bytes 00 80 00 00 announce 32768, and 40000 more bytes
// follow, so the limit is what refuses that file, not a lack of data.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenFile, ::testing::Values(
    BrokenCase{"Empty", "", "File shorter than 144 bytes"},
    BrokenCase{"ShortFixedPart", DistinctFileBytes().substr(0, 143), "File shorter than 144 bytes"},
    BrokenCase{"ShortComment", DistinctFileBytes().substr(0, 146), "File shorter than its comment length"},
    BrokenCase{"NegativeLength", WithCommentLength(DistinctFileBytes(), std::string("\xFF\xFF\xFF\xFF", 4)),
               "Comment length outside 0 to 32767"},
    BrokenCase{"LengthPastLimit", WithCommentLength(DistinctFileBytes() + std::string(40000, 'x'),
                                                    std::string("\x00\x80\x00\x00", 4)),
               "Comment length outside 0 to 32767"}),
    [](const auto& info) { return std::string(info.param.name); });

// The upper limit is inclusive: 32767 is read, 32768 is refused above.
TEST(BrokenFile, LengthAtTheLimitIsRead) {
  auto content = DecodeSetup(WithComment(std::string(32767, 'x')));
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(content->comment.size(), 32767u);
}

}  // namespace
}  // namespace gridvane
