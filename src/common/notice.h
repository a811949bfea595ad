#pragma once
// A modal notice the program shows the user: text, title, icon, and one OK
// button, or Yes and No buttons when it asks a question.

#include <string>

namespace gridvane {

enum class NoticeIcon { None, Information, Exclamation, Question };

struct Notice {
  std::string text;
  std::string title;  // empty: the application's title
  NoticeIcon icon = NoticeIcon::None;

  friend bool operator==(const Notice&, const Notice&) = default;
};

inline constexpr const char* kApplicationTitle = "Gridvane";

}  // namespace gridvane
