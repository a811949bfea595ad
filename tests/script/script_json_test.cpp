// The scripted driver's JSON: string literals read in, colours and icons.
// Writing string literals is tested in tests/common/json_text_test.cpp.

#include <gtest/gtest.h>

#include <sstream>

#include "common/json_reading.h"
#include "script/script_driver.h"
#include "script/state_json.h"

namespace gridvane {
namespace {

TEST(ParseJsonString, ReadsLiterals) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("")", ""},
      {R"("A\r\nB")", "A\r\nB"},
      {R"(  "x"  )", "x"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u00e9\u20AC")", "\xC3\xA9\xE2\x82\xAC"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {"\"\xC3\xA9\"", "\xC3\xA9"},
  };
  for (const auto& [literal, text] : cases) {
    const auto parsed = ParseJsonString(literal);
    ASSERT_TRUE(parsed.has_value()) << literal;
    EXPECT_EQ(*parsed, text) << literal;
  }
}

TEST(ParseJsonString, RefusesWhatIsNoLiteral) {
  const char* cases[] = {
      "",          "A",          R"("open)",      R"("a" "b")", R"("a"x)",        R"("\x")",
      R"("\u12")", R"("\u12g4")", R"("\ud83d")",  R"("\ude00")", R"("\ud83d\u0041")", "\"tab\there\"",
  };
  for (const char* literal : cases) EXPECT_FALSE(ParseJsonString(literal).has_value()) << literal;
}

TEST(StateJson, ColoursAndIcons) {
  EXPECT_EQ(ColourText(kWhite), "FFFFFF");
  EXPECT_EQ(ColourText(kRed), "0000FF");
  EXPECT_EQ(ColourText(kLightGrey), "C0C0C0");
  EXPECT_EQ(ColourText(kDarkGrey), "808080");
  EXPECT_EQ(ColourText(0x00FFFF), "00FFFF");
  EXPECT_EQ(ColourText(kDefaultColour), "default");
  EXPECT_EQ(IconText(NoticeIcon::Information), "information");
  EXPECT_EQ(IconText(NoticeIcon::Exclamation), "exclamation");
  EXPECT_EQ(IconText(NoticeIcon::None), "none");
}

TEST(StateJson, TextThatIsNotUtf8IsShownAsReplacementCharacters) {
  // A Latin-1 byte typed into the track box: the state line stays JSON.
  ScriptDriver driver;
  std::ostringstream out;
  EXPECT_EQ(driver.Execute("track Caf\xE9", out), std::nullopt);
  EXPECT_EQ(driver.Execute("state", out), std::nullopt);
  EXPECT_NE(out.str().find("\"track\":\"Caf\xEF\xBF\xBD\","), std::string::npos) << out.str();
}

}  // namespace
}  // namespace gridvane
