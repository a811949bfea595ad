#pragma once
// The colours the window shows for a setup it has just opened, for those
// who judge setups without a window (gridvane-cli check): the editor
// itself shows the setup and validates every field, headless.

#include <array>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "model/field_table.h"
#include "setupfile/setup_content.h"

namespace gridvane {

struct SetupJudgement {
  std::array<std::string, kFieldCount> texts;  // the field boxes' texts
  std::array<Colour, kFieldCount> colours;     // and their back colours
};

// The field boxes once the started window has shown `setup` with the track
// box holding `trackText` ("" for none) and validated every field, as
// after "&Open" found that track in the path.
SetupJudgement JudgeOpenedSetup(const SetupContent& setup, std::string_view trackText);

}  // namespace gridvane
