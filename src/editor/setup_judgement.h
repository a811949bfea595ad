#pragma once
// The colours the window shows for a setup it has just opened, for those
// who judge setups without a window (gridvane-cli check, the garage): what
// the editor shows once it has shown the setup and validated every field.

#include <array>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "editor/editor.h"
#include "editor/headless_platform.h"
#include "model/field_table.h"
#include "setupfile/setup_content.h"

namespace gridvane {

struct SetupJudgement {
  std::array<std::string, kFieldCount> texts;  // the field boxes' texts
  std::array<Colour, kFieldCount> colours;     // and their back colours
};

// A started window without a screen, for judging one setup after another.
class SetupJudge {
 public:
  SetupJudge();
  SetupJudge(const SetupJudge&) = delete;
  SetupJudge& operator=(const SetupJudge&) = delete;

  // The field boxes once the window has shown `setup` with the track box
  // holding `trackText` ("" for none) and validated every field, as after
  // "&Open" found that track in the path. What the window showed before
  // makes no difference: every field text is replaced and every field judged.
  SetupJudgement Judge(const SetupContent& setup, std::string_view trackText);

  // The same judgement, always by the window's whole validation, each box
  // through the edit box. Judge takes this way only for a setup whose texts
  // the validation would change; the tests hold the two to each other.
  SetupJudgement JudgeInWindow(const SetupContent& setup, std::string_view trackText);

 private:
  WindowState window_;
  RecordingToolkit toolkit_;
  ScriptedDialog dialog_;  // never shown
  Editor editor_;
};

}  // namespace gridvane
