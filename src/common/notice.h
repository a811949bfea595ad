#pragma once
// A modal notice the program shows the user: text, title, icon, and one OK
// button, or the buttons of a question: Yes and No, or Save, Discard and
// Cancel.

#include <string>

namespace gridvane {

enum class NoticeIcon { None, Information, Exclamation, Question };

// The answers a question offers.
enum class Answer { Yes, No, Save, Discard, Cancel };

struct Notice {
  std::string text;
  std::string title;  // empty: the application's title
  NoticeIcon icon = NoticeIcon::None;
  // A question's default button, the answer Enter gives: for a question
  // that would lose work, the answer that keeps it. A message box has OK
  // alone and no use for it.
  Answer defaultAnswer = Answer::Yes;

  friend bool operator==(const Notice&, const Notice&) = default;
};

inline constexpr const char* kApplicationTitle = "Gridvane";

}  // namespace gridvane
