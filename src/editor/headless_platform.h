#pragma once
// The platform for running the editor without a window (the scripted driver
// and the reliability runs): message boxes are answered OK at once and
// recorded, questions are recorded and answered as told beforehand, and the
// file dialog answers with a path given beforehand.

#include <optional>
#include <string>
#include <vector>

#include "editor/platform.h"

namespace gridvane {

class RecordingToolkit final : public Toolkit {
 public:
  std::vector<Notice> messages;  // every message box and question shown, oldest first
  bool nextAnswer = true;        // the answer to the next question only; later ones are Yes again
  bool ended = false;

  void ShowMessage(const Notice& notice) override { messages.push_back(notice); }
  bool AskYesNo(const Notice& question) override {
    messages.push_back(question);
    const bool answer = nextAnswer;
    nextAnswer = true;
    return answer;
  }
  void EndProgram() override { ended = true; }
  void SetWindowTop(int) override {}
  void SetWindowLeft(int) override {}
  void FocusInput() override {}
  void QueueLeftArrow() override {}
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
