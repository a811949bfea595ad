#include "support/fake_toolkit.h"

#include <utility>

#include "support/surprise.h"

namespace gridvane::testing {

void FakeToolkit::Record(std::string call) {
  if (recording) calls.push_back(std::move(call));
}

void FakeToolkit::ShowMessage(const Notice& notice) {
  if (recording) messages.push_back(notice);
  Record("message");
}

bool FakeToolkit::AskYesNo(const Notice& question) {
  if (recording) messages.push_back(question);
  Record("question");
  if (answers.empty()) {
    Surprise("a question was asked that the test did not expect: " + question.text);
    return false;
  }
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

Answer FakeToolkit::AskSaveDiscardCancel(const Notice& question) {
  if (recording) messages.push_back(question);
  Record("question");
  if (saveDiscardCancelAnswers.empty()) {
    Surprise("a question was asked that the test did not expect: " + question.text);
    return Answer::Cancel;
  }
  const Answer answer = saveDiscardCancelAnswers.front();
  saveDiscardCancelAnswers.pop_front();
  return answer;
}

}  // namespace gridvane::testing
