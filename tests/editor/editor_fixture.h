#pragma once
// A started editor for the editor's tests, with the test kit's doubles.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/editor.h"
#include "editor/platform.h"
#include "editor/window_state.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/fake_toolkit.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane::testing {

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
