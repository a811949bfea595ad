#include "common/comment_lines.h"

namespace gridvane {

std::string CommentShown(std::string_view memo) {
  std::string shown;
  shown.reserve(memo.size());
  for (std::size_t i = 0; i < memo.size(); ++i) {
    if (memo[i] == '\r') {
      shown += '\n';
      if (i + 1 < memo.size() && memo[i + 1] == '\n') ++i;
    } else if (memo[i] != '\n') {
      shown += memo[i];
    }
  }
  return shown;
}

std::string CommentFromShown(std::string_view shown) {
  std::string memo;
  memo.reserve(shown.size() + shown.size() / 8);
  for (const char c : shown) {
    if (c == '\n') {
      memo += "\r\n";
    } else {
      memo += c;
    }
  }
  return memo;
}

}  // namespace gridvane
