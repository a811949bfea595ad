#include "editor/setup_judgement.h"

#include "common/number_text.h"
#include "editor/input_rule.h"
#include "validation/field_rule.h"

namespace gridvane {

SetupJudge::SetupJudge() : editor_(window_, toolkit_, dialog_) { editor_.Form_Load(); }

SetupJudgement SetupJudge::Judge(const SetupContent& setup, std::string_view trackText) {
  // The whole validation puts each box's text in the edit box and judges
  // it. A text the edit box keeps whole and the rule does not correct comes
  // out as it went in, judged against itself, whatever the edit box held
  // before; so a setup of such texts, as every setup a file can hold, is
  // judged here box by box without the work panel. Any other text (a
  // fraction, a value past its storage) is left to the window.
  SetupJudgement judgement;
  for (int i = 0; i < kFieldCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    std::string& text = judgement.texts[at];
    text = NumberText(setup.values[at]);
    if (text.empty() || KeptLength(text) != text.size()) return JudgeInWindow(setup, trackText);
    const FieldVerdict verdict = JudgeField(editor_.Constants(), i, text, text, trackText);
    if (verdict.corrected) return JudgeInWindow(setup, trackText);
    judgement.colours[at] = verdict.colour;
  }
  return judgement;
}

SetupJudgement SetupJudge::JudgeInWindow(const SetupContent& setup, std::string_view trackText) {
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
