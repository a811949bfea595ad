#pragma once
// Fakes of the platform and a started editor for the editor's tests.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/platform.h"
#include "editor/window_state.h"
#include "setupfile/system_file_system.h"
#include "support/unique_folder.h"

namespace gridvane::testing {

// Records every request in order; message boxes are answered at once, and
// questions with the next queued answer.
class FakeToolkit final : public Toolkit {
 public:
  std::vector<Notice> messages;    // message boxes and questions, oldest first
  std::vector<std::string> calls;  // "top 10", "left 10", "focus", "left-arrow", "message", "question", "end"
  std::deque<bool> answers;        // true: Yes

  void ShowMessage(const Notice& notice) override {
    messages.push_back(notice);
    calls.push_back("message");
  }
  bool AskYesNo(const Notice& question) override {
    messages.push_back(question);
    calls.push_back("question");
    EXPECT_FALSE(answers.empty()) << "a question was asked that the test did not expect: " << question.text;
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void EndProgram() override { calls.push_back("end"); }
  void SetWindowTop(int twips) override { calls.push_back("top " + std::to_string(twips)); }
  void SetWindowLeft(int twips) override { calls.push_back("left " + std::to_string(twips)); }
  void FocusInput() override { calls.push_back("focus"); }
  void QueueLeftArrow() override { calls.push_back("left-arrow"); }
};

// Answers each ShowOpen/ShowSave with the next queued answer: a path, or
// nothing for a cancel. Records the properties each dialog was shown with.
class FakeDialog final : public FileDialog {
 public:
  struct Shown {
    bool open;
    bool cancelError;
    long flags;
    std::string filter;
    int filterIndex;
    std::string proposed;  // FileName as the dialog opened
  };
  std::deque<std::optional<std::string>> answers;
  std::vector<Shown> shown;

  bool ShowOpen() override { return Show(true); }
  bool ShowSave() override { return Show(false); }

 private:
  bool Show(bool open) {
    shown.push_back({open, CancelError, Flags, Filter, FilterIndex, FileName});
    EXPECT_FALSE(answers.empty()) << "a dialog was shown that the test did not expect";
    if (answers.empty()) return false;
    const std::optional<std::string> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    FileName = *answer;
    return true;
  }
};

// Everything the user can see, plus the editor's selection, for comparing
// a whole window before and after.
struct Snapshot {
  std::array<std::string, kFieldCount> texts;
  std::array<Colour, kFieldCount> colours;
  std::string input, view, part, track, memo;
  int current, switching;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline Snapshot Snap(const WindowState& window, const Editor& editor) {
  Snapshot s;
  for (int i = 0; i < kFieldCount; ++i) {
    s.texts[static_cast<std::size_t>(i)] = window.FieldText(i);
    s.colours[static_cast<std::size_t>(i)] = window.FieldColour(i);
  }
  s.input = window.InputText();
  s.view = window.ViewText();
  s.part = window.PartCaption();
  s.track = window.TrackText();
  s.memo = window.MemoText();
  s.current = editor.CurrentField();
  s.switching = editor.SwitchingField();
  return s;
}

// How many validations one full validation makes when no field needs a
// correction: each field once, and once more inside the edit box's change
// when its text differs from the text the edit box held before it.
inline long FullValidationCost(const WindowState& window, std::string input) {
  long cost = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    cost += window.FieldText(i) == input ? 1 : 2;
    input = window.FieldText(i);
  }
  return cost;
}

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() : path_(testing_support::MakeUniqueFolder("gridvane-editor-")) {}
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // A path inside the folder; the folders on the way are made.
  std::string File(const std::string& relative) const {
    const std::filesystem::path full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    return full.string();
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The editor after its load notification, with counters reset.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : editor(window, toolkit, dialog, files) {}

  void SetUp() override {
    editor.Form_Load();
    Forget();
  }

  // Drops what start-up or an arrangement recorded, so that a test sees
  // only what its own action did.
  void Forget() {
    toolkit.messages.clear();
    toolkit.calls.clear();
    dialog.shown.clear();
    window.ResetDeepestInputChange();
    validationsBefore = editor.ValidationCount();
  }

  long ValidationsSinceForget() const { return editor.ValidationCount() - validationsBefore; }

  // The user clicks field `field` and, when it holds another text, types
  // `text` so that the edit box holds it.
  void Select(int field, const std::string& text) {
    editor.txtF_Click(static_cast<std::int16_t>(field));
    window.SetInputText(text);
  }

  WindowState window;
  FakeToolkit toolkit;
  FakeDialog dialog;
  SystemFileSystem files;
  Editor editor;
  long validationsBefore = 0;
};

}  // namespace gridvane::testing
