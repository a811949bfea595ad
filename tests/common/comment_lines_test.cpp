#include "common/comment_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace gridvane {
namespace {

TEST(CommentShown, EachLineEndIsOneLineFeed) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\r\na\r\n", "a\na\n"},
      {"", ""},
      // A stored CR LF reads back as CR LF LF: one line end.
      {"x\r\n\ny", "x\ny"},
      {"x\ny", "xy"},
      {"x\ry", "x\ny"},
      {"x\ty\nz\r\n\nw", "x\tyz\nw"},
      {"\r\n\r\n", "\n\n"},
      {"caf\xC3\xA9\r\n\xC2\xA0", "caf\xC3\xA9\n\xC2\xA0"},
  };
  for (const auto& [memo, shown] : cases) EXPECT_EQ(CommentShown(memo), shown) << memo;
}

TEST(CommentFromShown, EveryLineEndIsOneCrLf) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\nb\n", "a\r\nb\r\n"}, {"", ""}, {"\n\n", "\r\n\r\n"}, {"a\xC2\xA0" "b", "a\xC2\xA0" "b"},
      // Windows line ends, and old Mac ones: one line end each, never two.
      {"a\r\nb\r\n", "a\r\nb\r\n"}, {"a\rb\r", "a\r\nb\r\n"}, {"\r\n\r\n", "\r\n\r\n"},
      {"a\r\rb", "a\r\n\r\nb"}, {"a\n\rb", "a\r\n\r\nb"},
  };
  for (const auto& [shown, memo] : cases) EXPECT_EQ(CommentFromShown(shown), memo) << shown;
}

TEST(CommentLines, CrLfLinesSurviveTheRoundTrip) {
  const std::string memo = "first line\r\nsecond\r\n\r\nlast";
  EXPECT_EQ(CommentFromShown(CommentShown(memo)), memo);
}

}  // namespace
}  // namespace gridvane
