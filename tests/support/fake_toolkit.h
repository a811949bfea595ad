#pragma once
// The one toolkit double for the editor core: records every request in
// order; message boxes are answered at once, and questions with the next
// queued answer.

#include <deque>
#include <string>
#include <vector>

#include "editor/platform.h"

namespace gridvane::testing {

class FakeToolkit final : public Toolkit {
 public:
  std::vector<Notice> messages;    // message boxes and questions, oldest first
  std::vector<std::string> calls;  // "top 10", "left 10", "focus", "left-arrow", "message", "question", "end"
  // The answers, oldest first (true: Yes). With none left a question is a
  // surprise (support/surprise.h) and answered No.
  std::deque<bool> answers;
  // The answers to Save, Discard and Cancel questions, oldest first; with
  // none left such a question is a surprise too, answered Cancel.
  std::deque<Answer> saveDiscardCancelAnswers;
  // Off, nothing is recorded: for benchmarks, which time the editor alone.
  bool recording = true;

  void ShowMessage(const Notice& notice) override;
  bool AskYesNo(const Notice& question) override;
  Answer AskSaveDiscardCancel(const Notice& question) override;
  void EndProgram() override { Record("end"); }
  void SetWindowTop(int twips) override { Record("top " + std::to_string(twips)); }
  void SetWindowLeft(int twips) override { Record("left " + std::to_string(twips)); }
  void FocusInput() override { Record("focus"); }
  void QueueLeftArrow() override { Record("left-arrow"); }

 private:
  void Record(std::string call);
};

}  // namespace gridvane::testing
