// JSON read from outside: what the library checks, and the limits this
// program adds (keys given twice, nesting), each refusal naming the offset of
// the byte where reading stopped. String literals read alone are tested in
// tests/script/script_json_test.cpp.

#include "common/json_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridvane {
namespace {

// `levels` arrays, one inside the other, around `inner`.
std::string Nested(int levels, const std::string& inner) {
  const auto count = static_cast<std::size_t>(levels);
  return std::string(count, '[') + inner + std::string(count, ']');
}

TEST(ParseJson, ReadsTheDocument) {
  const auto document = ParseJson(" {\"name\": \"caf\\u00e9 \\ud83d\\ude00\",\r\n \"on\": true, \"none\": null}\n");
  ASSERT_TRUE(document) << document.error();
  ASSERT_EQ(document->kind, JsonValue::Kind::Object);
  ASSERT_EQ(document->members.size(), 3u);
  EXPECT_EQ(document->members[0].first, "name");
  EXPECT_EQ(document->Find("name")->text, "caf\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(document->Find("on")->kind, JsonValue::Kind::Bool);
  EXPECT_TRUE(document->Find("on")->boolean);
  EXPECT_EQ(document->Find("none")->kind, JsonValue::Kind::Null);
  EXPECT_EQ(document->Find("missing"), nullptr);
}

TEST(ParseJson, KeepsNumbersAsWritten) {
  // A fraction or an exponent as the file writes it, whole numbers past
  // 64 bits too; other whole numbers in their plain form.
  const auto document = ParseJson("[-2.50, 5e1, 0.0, 99999999999999999999999, 2147483648, -7, -0]");
  ASSERT_TRUE(document) << document.error();
  std::vector<std::string> texts;
  for (const JsonValue& item : document->items) {
    EXPECT_EQ(item.kind, JsonValue::Kind::Number);
    texts.push_back(item.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"-2.50", "5e1", "0.0", "99999999999999999999999", "2147483648", "-7", "0"}));
}

TEST(ParseJson, AcceptsWhatTheLimitsAllow) {
  const std::string cases[] = {
      // A file saved with a UTF-8 byte-order mark.
      "\xEF\xBB\xBF{\"a\": 1}",
      // One key in two objects.
      "[{\"a\": 1}, {\"a\": 2}]",
      "{\"a\": {\"a\": 1}}",
      // A value inside 64 arrays; an empty array may be the 65th.
      Nested(64, "\"x\""),
      Nested(65, ""),
  };
  for (const std::string& text : cases) {
    const auto document = ParseJson(text);
    EXPECT_TRUE(document) << text << ": " << document.error();
  }
}

TEST(ParseJson, RefusesWithTheOffsetWhereReadingStopped) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"", "at offset 0: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"{\"parameters\": [}",
       "at offset 16: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
      {"{\"a\" 1}", "at offset 5: syntax error while parsing object separator - unexpected number literal; expected ':'"},
      {"{\"a\": 1,}", "at offset 8: syntax error while parsing object key - unexpected '}'; expected string literal"},
      {"{\"a\":1", "at offset 6: syntax error while parsing object - unexpected end of input; expected '}'"},
      {"{} x", "at offset 3: syntax error while parsing value - invalid literal; expected end of input"},
      {"[1e400]", "at offset 5: number overflow parsing '1e400'"},
      // A key given twice, at the second one's closing quote; escapes that
      // spell the same key are the same key.
      {"{\"a\": 1, \"a\": 2}", "at offset 11: the key \"a\" is given twice"},
      {"{\"a\\n\": 1, \"a\\u000a\": 2}", "at offset 19: the key \"a\\n\" is given twice"},
      // Too deep: the 66th array's bracket, a value inside 65 arrays.
      {Nested(66, ""), "at offset 65: nested too deeply"},
      {Nested(65, "\"x\""), "at offset 67: nested too deeply"},
      // Strings that are not UTF-8: a lone Latin-1 letter (found at the byte
      // that should have continued it), a stray continuation byte, an
      // overlong "/", an encoded surrogate.
      {"\"Caf\xE9\"", "at offset 5: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {"\"Caf\x80\"", "at offset 4: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {"\"\xC0\xAF\"", "at offset 1: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {"\"\xED\xA0\x80\"", "at offset 2: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {"\"\\ud83d\"",
       "at offset 7: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by "
       "U+DC00..U+DFFF"},
      {"\"a\tb\"",
       "at offset 2: syntax error while parsing value - invalid string: control character U+0009 (HT) must be "
       "escaped to \\u0009 or \\t"},
      // A byte-order mark with nothing after it, and a broken one.
      {"\xEF\xBB\xBF",
       "at offset 3: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"\xEF\xBB{}", "at offset 2: syntax error while parsing value - invalid BOM; must be 0xEF 0xBB 0xBF if given"},
  };
  for (const Case& c : cases) {
    const auto document = ParseJson(c.text);
    ASSERT_FALSE(document) << c.message;
    EXPECT_EQ(document.error(), c.message);
  }
}

}  // namespace
}  // namespace gridvane
