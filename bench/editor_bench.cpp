// The editor core without a window: one typed character, one "+" and one
// full validation, over the headless window state.

#include <cstdint>
#include <string>
#include <vector>

#include "bench_support.h"
#include "editor/editor.h"
#include "editor/platform.h"
#include "editor/window_state.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/fake_toolkit.h"

namespace gridvane::bench {
namespace {

// An editor after its load notification, as the user first sees it.
struct StartedEditor {
  WindowState window;
  testing::FakeToolkit toolkit;
  testing::FakeDialog dialog;
  SystemFileSystem files;
  Editor editor{window, toolkit, dialog, files};

  // The toolkit records nothing: only the editor's own work is measured.
  StartedEditor() {
    toolkit.recording = false;
    editor.Form_Load();
  }
};

// One typed character in the edit box of the selected field: a digit is
// appended, and the next iteration deletes it again, so that every
// iteration is a real change with its filter, commit, validation and hex view.
void Keystroke(benchmark::State& state) {
  const int field = static_cast<int>(state.range(0));
  StartedEditor s;
  s.editor.txtF_Click(static_cast<std::int16_t>(field));
  const std::string shorter = s.window.InputText();
  const std::string longer = shorter + "5";
  bool appended = false;
  AllocationCounter allocations(state);
  for (auto _ : state) {
    appended = !appended;
    s.window.SetInputText(appended ? longer : shorter);
  }
  if (s.window.FieldText(field) != (appended ? longer : shorter)) state.SkipWithError("the keystroke was not committed");
}

// One press of "+", the next iteration one press of "-", on the selected field.
void PlusMinus(benchmark::State& state) {
  const int field = static_cast<int>(state.range(0));
  StartedEditor s;
  s.editor.txtF_Click(static_cast<std::int16_t>(field));
  const std::string before = s.window.FieldText(field);
  bool up = false;
  AllocationCounter allocations(state);
  for (auto _ : state) {
    up = !up;
    if (up) {
      s.editor.cmdUp_Click();
    } else {
      s.editor.cmdDown_Click();
    }
  }
  if (!up && s.window.FieldText(field) != before) state.SkipWithError("\"+\" and \"-\" did not cancel out");
  if (up && s.window.FieldText(field) == before) state.SkipWithError("\"+\" changed nothing");
}

// One full validation of the 33 fields, as a track change runs it.
void FullValidation(benchmark::State& state) {
  StartedEditor s;
  AllocationCounter allocations(state);
  for (auto _ : state) {
    s.editor.TotalValidCheck();
  }
  if (s.editor.CurrentField() != 32) state.SkipWithError("the full validation did not end on field 32");
}

void Register() {
  // 0: a range rule only; 23 and 32: judged against the track; 28: a 2-byte
  // field with a strict reading.
  WithMinimum(benchmark::RegisterBenchmark("Editor/Keystroke", Keystroke))->ArgName("field")->Arg(0)->Arg(23)->Arg(28)->Arg(32);
  WithMinimum(benchmark::RegisterBenchmark("Editor/PlusMinus", PlusMinus))->ArgName("field")->Arg(12)->Arg(32);
  WithMinimum(benchmark::RegisterBenchmark("Editor/TotalValidCheck", FullValidation));
}

}  // namespace
}  // namespace gridvane::bench

int main(int argc, char** argv) {
  gridvane::bench::Register();
  return gridvane::bench::RunBenchmarks(argc, argv, {});
}
