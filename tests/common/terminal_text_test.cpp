#include "common/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace gridvane {
namespace {

TEST(TerminalText, WritesOutEveryControlCharacterAndNothingElse) {
  const struct {
    const char* what;
    std::string text, printable, lines;
  } cases[] = {
      {"plain text", "Bristol P3", "Bristol P3", "Bristol P3"},
      {"a retitling sequence", "\x1B]0;owned\x07", "\\x1B]0;owned\\x07", "\\x1B]0;owned\\x07"},
      {"a line end", "one\ntwo\r\n", "one\\x0Atwo\\x0D\\x0A", "one\ntwo\\x0D\n"},
      {"a tab, a zero byte and DEL", std::string("a\tb\0c\x7F", 6), "a\\x09b\\x00c\\x7F", "a\\x09b\\x00c\\x7F"},
      // U+009B, the one-character CSI, as UTF-8 holds it; U+00A0 and U+00E9 are text.
      {"C1 controls", "\xC2\x80\xC2\x9B[2J\xC2\x9F", "\\u0080\\u009B[2J\\u009F", "\\u0080\\u009B[2J\\u009F"},
      {"letters above ASCII", "\xC2\xA0\xC3\xA9t\xC3\xA9", "\xC2\xA0\xC3\xA9t\xC3\xA9", "\xC2\xA0\xC3\xA9t\xC3\xA9"},
      {"a lone lead byte at the end", "x\xC2", "x\xC2", "x\xC2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Printable(c.text), c.printable) << c.what;
    EXPECT_EQ(PrintableLines(c.text), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace gridvane
