// The scripted driver's JSON: string literals out and in, colours and icons.

#include <gtest/gtest.h>

#include "editor/script/json_text.h"
#include "editor/script/state_json.h"

namespace gridvane {
namespace {

TEST(JsonString, EscapesWhatJsonRequires) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"a\r\na\r\n", R"("a\r\na\r\n")"},
      {"say \"hi\" \\ /", R"("say \"hi\" \\ /")"},
      {std::string("\t\b\f\x01\x1f\x7f", 6), "\"\\t\\b\\f\\u0001\\u001f\x7f\""},
      {std::string("nul\0end", 7), R"("nul\u0000end")"},
      {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      // Not UTF-8: a lone Latin-1 byte, a cut sequence, an overlong "/", a surrogate.
      {"\xE9", "\"\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << text;
}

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
    // Must stop the test here, since reading an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(parsed.has_value()) << literal;
    EXPECT_EQ(*parsed, text) << literal;
  }
}

// A surrogate is refused when its partner is missing or is no low surrogate, and a tab must be
// escaped inside a literal. Text after the closing quote is refused as well.
TEST(ParseJsonString, RefusesWhatIsNoLiteral) {
  const char* cases[] = {
      "",          "A",          R"("open)",      R"("a" "b")", R"("a"x)",        R"("\x")",
      R"("\u12")", R"("\u12g4")", R"("\ud83d")",  R"("\ude00")", R"("\ud83d\u0041")", "\"tab\there\"",
  };
  for (const char* literal : cases) EXPECT_FALSE(ParseJsonString(literal).has_value()) << literal;
}

// The text is the number's six hex digits, so red, held in the lowest byte, reads "0000FF". The
// default colour is no such number and gets a word.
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

}  // namespace
}  // namespace gridvane
