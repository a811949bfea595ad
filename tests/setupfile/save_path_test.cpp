#include "setupfile/save_path.h"

#include <gtest/gtest.h>

namespace gridvane {
namespace {

const FileError kExtensionRefused{FileErrorKind::ExtensionRefused, ""};
const FileError kNameRefused{FileErrorKind::NameRefused, ""};

struct NameCase {
  const char* path;
  std::string nameField;  // 8 bytes, or empty when refused
  const FileError* refusal;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class SaveNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveNameRule, GivesTheNameFieldOrRefuses) {
  const NameCase& c = GetParam();
  auto name = SaveNameField(c.path);
  if (c.refusal) {
    ASSERT_FALSE(name.has_value()) << name.value();
    EXPECT_EQ(name.error(), *c.refusal);
  } else {
    ASSERT_TRUE(name.has_value()) << name.error().description;
    EXPECT_EQ(*name, c.nameField);
  }
}

INSTANTIATE_TEST_SUITE_P(Backslash, SaveNameRule, ::testing::Values(
    NameCase{"C:\\GAME\\ABCDEFGH.STG", "ABCDEFGH", nullptr},
    NameCase{"C:\\GAME\\SETUPS\\ATLANTA.STG", "ATLANTA.", nullptr},
    NameCase{"C:\\GAME\\SETUPS\\AB.STG", std::string("AB.STG\0\0", 8), nullptr},
    NameCase{"C:\\GAME\\S\\AB.STG", "S\\AB.STG", nullptr},
    NameCase{"C:\\ABCDEF.ST", "\\ABCDEF.", nullptr},
    NameCase{"C:\\GAME\\ABCDEFGHI.STG", "", &kNameRefused},
    NameCase{"C:\\GAME\\SETUPS\\ATLANTA.TXT", "", &kExtensionRefused},
    NameCase{"C:\\GAME\\SETUPS\\ATLANTA.STGX", "", &kExtensionRefused}));

INSTANTIATE_TEST_SUITE_P(Slash, SaveNameRule, ::testing::Values(
    NameCase{"/home/me/ABCDEFGH.STG", "ABCDEFGH", nullptr},
    NameCase{"/home/me/SETUPS/ATLANTA.STG", "ATLANTA.", nullptr},
    NameCase{"/home/me/setups/atlanta.stg", "ATLANTA.", nullptr},
    NameCase{"/home/me/setups/Atlanta.St1", "ATLANTA.", nullptr},
    NameCase{"/home/me/SETUPS/AB.STG", std::string("AB.STG\0\0", 8), nullptr},
    NameCase{"/home/me/GAME/S/AB.STG", "S/AB.STG", nullptr},
    NameCase{"/a/ABCDEF.ST", "/A/ABCDE", nullptr},  // the first separator of the tail counts
    NameCase{"/home/me/ABCDEFGHI.STG", "", &kNameRefused},
    NameCase{"/home/me/x.txt", "", &kExtensionRefused}));

// Characters are counted as a person reads them; the name field holds each
// as its Latin-1 byte, "?" beyond 255; every letter with an upper-case form
// in Latin-1 is upper-cased, the sharp s and y with diaeresis have none.
INSTANTIATE_TEST_SUITE_P(NonAscii, SaveNameRule, ::testing::Values(
    NameCase{"/home/me/\xC3\x84" "BCDEFGH.STG", "\xC4" "BCDEFGH", nullptr},
    NameCase{"/home/me/\xC3\xA4" "bcdefgh.stg", "\xC4" "BCDEFGH", nullptr},
    NameCase{"/home/me/setups/caf\xC3\xA9.stg", "CAF\xC9.STG", nullptr},
    NameCase{"/home/me/setups/se\xC3\xB1or.stg", "SE\xD1OR.ST", nullptr},
    NameCase{"/home/me/setups/\xC3\x9F\xC3\xBF\xC3\xB7\xC2\xB5" "ab.st1", "\xDF\xFF\xF7\xB5" "AB.S", nullptr},
    NameCase{"/home/me/setups/caf\xE9.stg", "CAF\xC9.STG", nullptr},  // a Latin-1 file name
    NameCase{"/home/me/\xC4" "BCDEFGH.STG", "\xC4" "BCDEFGH", nullptr},  // a Latin-1 file name
    NameCase{"/home/me/\xE6\x97\xA5\xE6\x9C\xAC" "ABCDEF.STG", "??ABCDEF", nullptr},
    NameCase{"/home/me/\xC3\x84" "BCDEFGHI.STG", "", &kNameRefused},
    NameCase{"/home/my setups/race 1.stg", "RACE 1.S", nullptr}));

INSTANTIATE_TEST_SUITE_P(ShortPaths, SaveNameRule, ::testing::Values(
    NameCase{"C:\\ABCDEF.STG", "ABCDEF.S", nullptr},   // 13 characters
    NameCase{"C:ABCDEFG.ST", "", &kNameRefused},       // 12, passes the extension test, no separator
    NameCase{"C:\\ABCD.STG", "", &kExtensionRefused},  // 11: never passes
    NameCase{"", "", &kExtensionRefused}));

}  // namespace
}  // namespace gridvane
