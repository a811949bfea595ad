// Setup codes: every generated setup comes back byte for byte, a code is
// short, and a code changed, cut, of another version or too long is
// refused, saying which. A code is found inside a chat message.

#include "sharing/setup_code.h"

#include <gtest/gtest.h>

#include <string>

#include "common/base62.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"
#include "sharing/sharing_messages.h"
#include "support/code_setups.h"

namespace gridvane::testing {
namespace {

TEST(SetupCode, GivesEverySetupBackByteForByte) {
  for (const CodeSetup& setup : CodeSetups()) {
    const std::string code = SetupCode(setup.bytes);
    const auto back = ReadSetupCode(code);
    ASSERT_TRUE(back) << setup.what << ": fault " << static_cast<int>(back.error().fault);
    EXPECT_EQ(*back, setup.bytes) << setup.what;
    EXPECT_LE(code.size(), MostSetupCodeCharacters()) << setup.what;
    for (const char c : code) ASSERT_TRUE(IsBase62Digit(c)) << setup.what << ": " << code;
  }
}

TEST(SetupCode, IsShortWithoutAComment) {
  std::size_t longest = 0;
  for (const CodeSetup& setup : CodeSetups(false)) {
    if (setup.bytes.size() == kFixedPartSize) longest = std::max(longest, SetupCode(setup.bytes).size());
  }
  EXPECT_LE(longest, 196u);
  const std::string plain = SetupCode(DefaultSetupBytes());
  EXPECT_EQ(plain.substr(0, 3), "GV1");
  EXPECT_LE(plain.size(), 40u) << plain;
}

TEST(SetupCode, CarriesTheFileBytesNotTheHeaderOrWhatFollowsTheComment) {
  std::string bytes = WithNameAndComment(DefaultSetupBytes(), "RACE.STG", "soft");
  std::string odd = bytes;
  odd.replace(0, 4, std::string(4, '\0'));  // a header the reader ignores
  odd.replace(kZeroBlockOffset, 4, "ZZZZ");
  odd += "left over from a longer comment";
  EXPECT_EQ(SetupCode(odd), SetupCode(bytes));
  EXPECT_EQ(ReadSetupCode(SetupCode(odd)).value(), bytes);
}

TEST(SetupCode, OfTheBoxesIsTheCodeOfWhatASaveWrites) {
  const std::string bytes = WithNameAndComment(DefaultSetupBytes(), "RACE.STG", "A\rB");
  const SetupContent content = DecodeSetup(bytes).value();
  EXPECT_EQ(SetupCodeOf(content), SetupCode(bytes));
  // A stored lone line feed is kept when the file's own bytes are given.
  const std::string withLf = WithNameAndComment(DefaultSetupBytes(), "RACE.STG", "A\nB");
  EXPECT_EQ(ReadSetupCode(SetupCodeOf(DecodeSetup(withLf).value(), withLf)).value(), withLf);
}

// Every character replaced by another digit, one position at a time.
TEST(SetupCode, ChangedInAnyOneCharacterIsRefusedAsDamaged) {
  const std::string code =
      SetupCode(WithNameAndComment(WithStoredValue(DefaultSetupBytes(), 4, 1500), "RACE.STG", "Stiff rear, 2 psi"));
  for (std::size_t at = 3; at < code.size(); ++at) {
    for (const char other : {'0', 'Z', 'a', 'q'}) {
      if (code[at] == other) continue;
      std::string changed = code;
      changed[at] = other;
      const auto read = ReadSetupCode(changed);
      ASSERT_FALSE(read) << "position " << at << " as " << other;
      // A change in the first group may read as a length longer or shorter than the code.
      if (at >= 3 + Base62Length(8)) {
        EXPECT_EQ(read.error().fault, CodeFault::Damaged) << at;
      }
    }
  }
}

TEST(SetupCode, CutShortIsRefusedAsCutWithItsLength) {
  const std::string code = SetupCode(WithNameAndComment(DefaultSetupBytes(), "RACE.STG", "sixty characters of comment to make it a longer code here"));
  for (std::size_t keep = 3; keep < code.size(); ++keep) {
    const auto read = ReadSetupCode(code.substr(0, keep));
    ASSERT_FALSE(read) << keep;
    EXPECT_EQ(read.error().fault, CodeFault::Cut) << keep;
    EXPECT_EQ(read.error().had, keep);
    if (keep >= 3 + Base62Length(8)) {
      EXPECT_EQ(read.error().needed, code.size());
    }
  }
  EXPECT_EQ(CodeRefusalText(ReadSetupCode(code.substr(0, 50)).error()),
            "holds a setup code that is cut short: 50 of its " + std::to_string(code.size()) + " characters");
}

TEST(SetupCode, RefusalsSayWhich) {
  const std::string code = SetupCode(DefaultSetupBytes());
  struct Case {
    std::string text;
    CodeFault fault;
    std::string message;
  };
  const Case cases[] = {
      {"GV2" + code.substr(3), CodeFault::UnknownVersion,
       "holds a setup code of version 2, and this Gridvane reads version 1 only"},
      {code + "0", CodeFault::Damaged, "holds a setup code that is damaged: a character in it was changed, added or lost"},
      {"GV1" + std::string(MostSetupCodeCharacters(), 'a'), CodeFault::TooLong,
       "holds a setup code longer than any setup's (at most " + std::to_string(MostSetupCodeCharacters()) +
           " characters)"},
      {"Track: Bristol, no code here", CodeFault::None, "holds no setup code (a word that begins with GV1)"},
  };
  for (const Case& c : cases) {
    const auto read = ReadSetupCodeIn(c.text);
    ASSERT_FALSE(read) << c.text.substr(0, 40);
    EXPECT_EQ(read.error().fault, c.fault) << c.text.substr(0, 40);
    EXPECT_EQ(CodeRefusalText(read.error()), c.message);
  }
}

TEST(SetupCode, TheLongestSetupsCodeIsTheLongestThereIs) {
  std::size_t longest = 0;
  for (const CodeSetup& setup : CodeSetups()) longest = std::max(longest, SetupCode(setup.bytes).size());
  // "every value at its highest" with a full name field and 32,767 bytes.
  EXPECT_EQ(longest, MostSetupCodeCharacters());
}

TEST(FindSetupCode, TakesTheLastCodeOfAMessage) {
  const std::string first = SetupCode(WithStoredValue(DefaultSetupBytes(), 0, 123));
  const std::string last = SetupCode(WithStoredValue(DefaultSetupBytes(), 0, 456));
  struct Case {
    std::string text;
    std::string found;
  };
  const Case cases[] = {
      {last, last},
      {"Here you go: " + last + ". Have fun", last},
      {"gridvane:" + last, last},
      {"gridvane://" + last + "/", last},
      {"Comment: try " + first + "\nSetup code: " + last + "\n", last},
      {"**" + last + "**", last},
      {"a GV1 word, GV12 and GV1short come before " + last, last},
  };
  for (const Case& c : cases) {
    const auto found = FindSetupCode(c.text);
    ASSERT_TRUE(found) << c.text;
    EXPECT_EQ(*found, c.found) << c.text;
    EXPECT_TRUE(ReadSetupCodeIn(c.text)) << c.text;
  }
  // Letters glued before the mark make another word.
  EXPECT_FALSE(FindSetupCode("x" + last));
  EXPECT_FALSE(FindSetupCode("GV1short and GVX0123456789"));
}

}  // namespace
}  // namespace gridvane::testing
