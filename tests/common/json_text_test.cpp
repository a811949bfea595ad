// JSON string literals as gridvane-cli and gridvane-script write them.

#include "common/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace gridvane {
namespace {

TEST(JsonString, EscapesWhatJsonRequires) {
  // Valid UTF-8: the same literal whatever is asked for invalid bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"a\r\na\r\n", R"("a\r\na\r\n")"},
      {"say \"hi\" \\ /", R"("say \"hi\" \\ /")"},
      {std::string("\t\b\f\x01\x1f\x7f", 6), "\"\\t\\b\\f\\u0001\\u001f\x7f\""},
      {std::string("nul\0end", 7), R"("nul\u0000end")"},
      {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(JsonString(text), json) << text;
  }
}

TEST(JsonString, InvalidUtf8IsReplaced) {
  struct Case {
    std::string text;
    std::string replaced;
  };
  const Case cases[] = {
      // A lone Latin-1 byte, a cut sequence, an overlong "/", a surrogate.
      {"\xE9", "\"\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      // A sequence cut by a control character, which is still escaped.
      {"/tmp/caf\xC3\n.stg", "\"/tmp/caf\xEF\xBF\xBD\\n.stg\""},
  };
  for (const auto& [text, replaced] : cases) EXPECT_EQ(JsonString(text), replaced) << text;
}

}  // namespace
}  // namespace gridvane
