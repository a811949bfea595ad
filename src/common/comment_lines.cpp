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
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '\r' || shown[i] == '\n') {
      memo += "\r\n";
      if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') ++i;
    } else {
      memo += shown[i];
    }
  }
  return memo;
}

}  // namespace gridvane
