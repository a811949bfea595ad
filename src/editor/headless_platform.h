#pragma once
// The platform for running the editor without a window (the scripted driver
// and the reliability runs): message boxes are answered OK at once and
// recorded, questions are recorded and answered as told beforehand, and the
// file dialog answers with a path given beforehand.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/platform.h"

namespace gridvane {

// A message box or a question as it was shown: a question keeps the
// answers it offered, first to last, and the one it got.
struct ShownNotice : Notice {
  std::vector<Answer> answers;     // none for a message box, which has OK alone
  std::optional<Answer> answered;  // nothing for a message box
};

class RecordingToolkit final : public Toolkit {
 public:
  std::vector<ShownNotice> messages;  // every message box and question shown, oldest first
  // The answer to the next question only. Untold, or told an answer that
  // question does not offer, a question gets its first answer (Yes, Save).
  std::optional<Answer> nextAnswer;
  bool ended = false;

  void ShowMessage(const Notice& notice) override { messages.push_back({notice, {}, std::nullopt}); }
  bool AskYesNo(const Notice& question) override { return Ask(question, {Answer::Yes, Answer::No}) == Answer::Yes; }
  Answer AskSaveDiscardCancel(const Notice& question) override {
    return Ask(question, {Answer::Save, Answer::Discard, Answer::Cancel});
  }
  void EndProgram() override { ended = true; }
  void SetWindowTop(int) override {}
  void SetWindowLeft(int) override {}
  void FocusInput() override {}
  void QueueLeftArrow() override {}

 private:
  Answer Ask(const Notice& question, std::vector<Answer> answers) {
    const bool offered = nextAnswer && std::find(answers.begin(), answers.end(), *nextAnswer) != answers.end();
    const Answer answer = offered ? *nextAnswer : answers.front();
    nextAnswer.reset();
    messages.push_back({question, std::move(answers), answer});
    return answer;
  }
};

// Chooses `answer` when asked, or cancels when it holds nothing.
class ScriptedDialog final : public FileDialog {
 public:
  std::optional<std::string> answer;
  // The last request asked, for the scripted driver's state; nothing
  // before the first.
  std::optional<FileRequest> lastRequest;

  std::optional<std::string> Ask(const FileRequest& request) override {
    lastRequest = request;
    return answer;
  }
};

}  // namespace gridvane
