#include "editor/setup_judgement.h"

namespace gridvane {

SetupJudge::SetupJudge() : editor_(window_, toolkit_, dialog_) { editor_.Form_Load(); }

SetupJudgement SetupJudge::Judge(const SetupContent& setup, std::string_view trackText) {
  // Set as a pick from the list, which runs nothing: the full validation
  // below is the one that follows an open.
  window_.PickTrack(trackText);
  editor_.ShowSetup(setup);
  editor_.TotalValidCheck();

  SetupJudgement judgement;
  for (int i = 0; i < kFieldCount; ++i) {
    judgement.texts[static_cast<std::size_t>(i)] = window_.FieldText(i);
    judgement.colours[static_cast<std::size_t>(i)] = window_.FieldColour(i);
  }
  return judgement;
}

}  // namespace gridvane
